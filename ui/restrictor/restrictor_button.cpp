// Opening the restrictor length calculator window on the restrictor slot 12 that the main window's
// restrictor button prepared (the translator's liner, 1.4 mL/min, 181.23 kPa gauge, 0.1 min).
#include "restrictor/restrictor_button.h"

#include "main/application_forms.h"
#include "main/phase.h"
#include "restrictor/lengthcalc.h"

namespace restrictor {

void openCalculator(TForm1& main_window) {
    toolkit::FormFactory& forms = application_forms();
    if (auto* closed = forms.last<Tlengthcalculator>())
        forms.destroy(closed);
    Tlengthcalculator* calculator = forms.create<Tlengthcalculator>();
    QObject::connect(&main_window, &QObject::destroyed, calculator,
                     [calculator] { application_forms().destroy(calculator); });
    calculator->FormCreate(main_window);
    calculator->show();
}

} // namespace restrictor
