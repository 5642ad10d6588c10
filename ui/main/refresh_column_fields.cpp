// Refresh of the column fields: length (LC mm, GC m), internal diameter (mm) and particle size or
// film (µm) of the method to be translated, the translation, the third column and the flow calculator;
// flows (mL/min), velocities, pressures in the chosen unit, hold-up times (min or s) and their looks.
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"

#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_state.h"
#include "main/refresh_stretches.h"
#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

#include <QApplication>

using namespace refresh;

namespace {

// Raises the column-change flag when a dimension of slot 1 differs from the one the previous
// refresh showed (a value that is not a number always differs), then remembers it.
void noteDimension(double value, double& shown) {
    if (!(value == shown))
        column_changed = true;
    shown = value;
}

void showDimensions(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    setText(f.Length1, general(cs.lengths[engine::original_slot]));
    noteDimension(cs.lengths[engine::original_slot], shown_length);
    setText(f.Length2, general(cs.lengths[translated_slot]));
    setText(f.length5, cs.lengths[flow_calculator_slot] >= 1
                           ? fixedTrimmed(cs.lengths[flow_calculator_slot], 10, 2)
                           : general(cs.lengths[flow_calculator_slot]));
    setText(f.Diameter1, general(cs.u[engine::original_slot]));
    noteDimension(cs.u[engine::original_slot], shown_diameter);
    setText(f.Diameter2, general(cs.u[translated_slot]));
    setText(f.diameter3, twoDecimalsOrGeneral(cs.u[engine::third_column_slot]));
    setText(f.Diameter5, twoDecimalsOrGeneral(cs.u[flow_calculator_slot]));
    setText(f.Film1, general(cs.df[engine::original_slot]));
    noteDimension(cs.df[engine::original_slot], shown_particle_size);
    setText(f.Film2, general(cs.df[translated_slot]));
    setText(f.film3, fixedTrimmed(cs.df[engine::third_column_slot], 10, 2));
    setText(f.Film5, fixedTrimmed(cs.df[flow_calculator_slot], 10, 2));
    setText(f.PhaseRatio1, fixed(cs.lc_plates[engine::original_slot][1], 6, 0));
    // Phase ratio of the translated column: diameter in mm, film in µm.
    setText(f.PhaseRatio2, fixed(250 * cs.u[translated_slot] / cs.df[translated_slot], 6, 0));
}

void showFlows(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    setText(f.Flow1, fixedTrimmed(cs.flow_initial[engine::original_slot], 10, 2));
    setText(f.FLow2, fixedTrimmed(cs.flow_initial[engine::second_column_slot], 10, 2));
    setText(f.flow3, fixedTrimmed(cs.flow_initial[engine::third_column_slot], 10, 2));
    setText(f.Flow5, fixedTrimmed(cs.flow_initial[flow_calculator_slot], 10, 2));
    // The first column's velocity field shows the velocity set point its own edit stores.
    setText(f.Linear1, fixedTrimmed(cs.linear_initial[engine::original_slot], 10, 2));
    setText(f.Linear2, fixedTrimmed(cs.linear_initial[engine::second_column_slot], 10, 2));
    setText(f.linear3, fixedTrimmed(cs.linear_initial[engine::third_column_slot], 10, 2));
    setText(f.Linear5, fixedTrimmed(cs.linear_initial[flow_calculator_slot], 10, 2));
}

// The first column's dimensions, regulation and outlet are inputs.
void showFirstColumnInputs(Ui::TForm1& f) {
    f.pregulation1->setEnabled(true);
    f.comboregulation1->setColor(palette::white);
    const std::pair<toolkit::Panel*, toolkit::Edit*> fields[] = {
        {f.plength1, f.Length1}, {f.pdiameter1, f.Diameter1}, {f.pfilm1, f.Film1}};
    for (auto [panel, edit] : fields) {
        panel->setEnabled(true);
        paint(edit, palette::white, palette::black);
        panel->setColor(edit->color());
    }
    f.patm1->setEnabled(true);
    f.pvac1->setEnabled(true);
    f.Panel78->setEnabled(true);
    f.pavailablecolumns->show();
    f.cavailablecolumns->setEnabled(true);
    f.cavailablecolumns->setColor(palette::white);

    // Flow, velocity, hold-up and inlet fields in the input look.
    for (toolkit::Panel* p : {f.pflow1, f.plinear1, f.pdead1, f.pinlet1})
        p->setEnabled(true);
    frameEdit(f.Flow1);
    paint(f.Flow1, palette::white, palette::black);
    f.Ppointer1->setColor(f.Flow1->color());
    f.pflow1->setColor(f.Flow1->color());
    f.Image1->copyPicture(*f.arrow1);
    for (auto [panel, edit] : {std::pair{f.pdead1, f.Dead1}, std::pair{f.plinear1, f.Linear1}}) {
        frameEdit(edit);
        paint(edit, palette::white, palette::black);
        panel->setColor(edit->color());
    }
    frameEdit(f.Inlet1);
}

void showPressures(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const int mt = cs.pres_select_mt;
    const int fc = cs.pres_select_fc;
    setText(f.Inlet1,
            fixedTrimmed(engine::pressure_to_display(cs.gauge_pi[engine::original_slot], mt), 10, 0));
    setText(f.emaxpres, fixedTrimmed(engine::pressure_to_display(engine::lc_max_pressure, mt), 10, 0));
    const std::string junction =
        fixedTrimmed(engine::pressure_to_display(cs.gauge_pi[engine::second_column_slot], mt), 10, 0);
    setText(f.Inlet2, junction);
    setText(f.ejunction_pressure, junction);
    setText(f.inlet3,
            fixedTrimmed(engine::pressure_to_display(cs.gauge_pi[engine::third_column_slot], mt), 10, 2));
    const double inlet5 = engine::pressure_to_display(cs.vacuum_inlet ? cs.VACGCIP[flow_calculator_slot] -
                                                                            cs.atm_pres[flow_calculator_slot]
                                                                      : cs.gauge_pi[flow_calculator_slot],
                                                      fc);
    setText(f.Inlet5, fixedTrimmed(inlet5, 10, 2));

    if (cs.gcxgc_temperature && !cs.custom[original_slot]) {
        paint(f.ejunction_pressure, palette::computed_field, palette::computed_text);
        f.pjunction_pressure->setColor(palette::computed_field);
        f.pjunction_pressure->setEnabled(false);
    } else {
        f.pjunction_pressure->setEnabled(true);
        const int window_colour = toolkit::fromQColor(QApplication::palette().color(QPalette::Base));
        paint(f.ejunction_pressure, window_colour, palette::black);
        f.pjunction_pressure->setColor(window_colour);
    }

    // A negative (or unknown) inlet pressure of the flow calculator is shown in red.
    if (cs.gauge_pi[flow_calculator_slot] >= 0)
        f.Inlet5->setFontColor(palette::black);
    else if (cs.vacuum_inlet)
        f.VacGCIP5->setFontColor(palette::red);
    else
        f.Inlet5->setFontColor(palette::red);
}

void showHoldUpAndOutlets(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    // Columns 1 and 2 in the window's time unit; the third column and the flow calculator in minutes,
    // as their edits store them.
    const double per_unit = 60.0 / engine::time_unit_factor;
    setText(f.Dead1, fixedTrimmed(cs.tdf_initial[engine::original_slot] * per_unit, 10, 2));
    setText(f.Dead2, fixedTrimmed(cs.tdf_initial[engine::second_column_slot] * per_unit, 10, 2));
    setText(f.dead3, fixedTrimmed(cs.tdf_initial[engine::third_column_slot], 10, 2));
    setText(f.Dead5, fixedTrimmed(cs.tdf_initial[flow_calculator_slot], 10, 2));

    const int mt = cs.pres_select_mt;
    const int fc = cs.pres_select_fc;
    f.poutlet1->setEnabled(false);
    // In the LC layout the first outlet field shows the column back pressure.
    setText(f.Outlet1,
            fixedTrimmed(engine::pressure_to_display(cs.gauge_pi[engine::original_slot], mt), 10, 0));
    setText(f.Outlet2,
            fixedTrimmed(engine::pressure_to_display(cs.po[engine::second_column_slot], mt), 10, 2));
    setText(f.outlet3,
            fixedTrimmed(engine::pressure_to_display(cs.po[engine::third_column_slot], mt), 10, 2));
    setText(f.Outlet5, fixedTrimmed(engine::pressure_to_display(cs.po[flow_calculator_slot], fc), 10, 2));
}

} // namespace

void refresh_column_fields(TForm1& window) {
    Ui::TForm1& f = *window.form();
    showDimensions(f);
    showFlows(f);
    showFirstColumnInputs(f);
    showPressures(f);
    showHoldUpAndOutlets(f);
}
