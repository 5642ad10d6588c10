// The ln k plot window: a chart prepared for the logarithm of the retention factor (ln k, right axis,
// -5 to 5) against the reciprocal temperature (1/T, bottom axis, 0 to 5). Each request opens a new
// window; closing one hides it.
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    Ui::TForm3* form() const { return ui_.get(); }

    // Prepares the chart: its eight series empty, axes, titles and looks; runs at creation.
    void FormCreate(QObject* sender);

private:
    std::unique_ptr<Ui::TForm3> ui_;
};

namespace results {

// Makes a new ln k plot window through the application's form factory and shows it.
TForm3* show_lnk_plot();

} // namespace results
