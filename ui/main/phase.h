// The main window of the method translator: the LC method to be translated, its translation, the
// validation chart and the peak table. The design (every control, its place and looks) is the
// form ui/main/phase.ui; the controls are reached by name through form().
#pragma once

#include "toolkit/form.h"

#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public toolkit::Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Ui::TForm1* form() const { return ui_.get(); }

private:
    std::unique_ptr<Ui::TForm1> ui_;
};
