// The main window of the method translator and GC flow calculator.
#pragma once

#include <QMainWindow>
#include <memory>

namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Ui::TForm1* form() const { return ui_.get(); }

private:
    std::unique_ptr<Ui::TForm1> ui_;
};
