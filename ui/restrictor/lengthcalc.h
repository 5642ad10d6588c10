// The restrictor length calculator window: the length (m) of an open restrictor in front of a column
// that carries a given carrier-gas flow (mL/min) with a wanted inlet pressure, average linear velocity
// (cm/s) or hold-up time (min), at its temperature (°C) and outlet pressure; with the injector's liner
// flow and splitless time. It works on the restrictor slot fc_slot (12); the design is lengthcalc.ui.
#pragma once

#include "toolkit/form.h"

#include <memory>

class TForm1;

namespace Ui {
class Tlengthcalculator;
}

namespace toolkit {
class Edit;
}

class Tlengthcalculator : public toolkit::Form {
    Q_OBJECT
public:
    explicit Tlengthcalculator(QWidget* parent = nullptr);
    ~Tlengthcalculator() override;

    Ui::Tlengthcalculator* form() const { return ui_.get(); }

    // Creation, once the open button has prepared the restrictor slot: the window's slot fc_slot, the
    // slot's gas (nitrogen), temperature (22 °C) and atmospheric pressure (slot 1's), the lists of
    // gases and pressure units (the unit of the method translator), then the first calculation. The
    // main window's field check (checkreal) checks the edits of this window.
    void FormCreate(TForm1& main_window);
    // Closing: the calculator can be opened again.
    void FormClose(QObject* sender);
    // The window's update: the restrictor length search on fc_slot, then every field from the slot.
    void reset_fc_screen();

    void ComboGas5Change(QObject* sender);
    void combogasfc1Change(QObject* sender);
    // The wanted quantity: 1 inlet pressure, 3 average linear velocity, 4 hold-up time.
    void rinletClick(QObject* sender);
    void rlinearClick(QObject* sender);
    void rdeadClick(QObject* sender);

private:
    void wireHandlers();
    void chooseWanted(int quantity);
    void exitEdit(toolkit::Edit& edit);

    std::unique_ptr<Ui::Tlengthcalculator> ui_;
    TForm1* main_ = nullptr;
    bool refreshing_ = false;
};

namespace restrictor {

// A GC pressure of the restrictor window (kPa in the engine) as shown in the unit of pres_select_lc:
// "Atm" (101.325 kPa), "psi" (6.894757 kPa) or "bar" (100 kPa).
double pressureFactor(int unit_index);

} // namespace restrictor
