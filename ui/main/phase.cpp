// The main window of the method translator and GC flow calculator.
#include "main/phase.h"

#include "ui_phase.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()) {
    ui_->setupUi(this);
}

TForm1::~TForm1() = default;
