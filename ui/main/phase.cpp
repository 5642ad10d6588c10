// The main window of the method translator: builds its controls from the window design.
#include "main/phase.h"

#include "ui_phase.h"

TForm1::TForm1(QWidget* parent) : toolkit::Form(parent), ui_(std::make_unique<Ui::TForm1>()) {
    // The spin arrows and list droppers take their pictures from the resources of the ui library,
    // which a static library must register itself.
    Q_INIT_RESOURCE(pictures);
    ui_->setupUi(this);
}

TForm1::~TForm1() = default;
