// Refresh of the critical-pair labels, the oven-grid headers, the page widths, the verification-run
// layout, the "Atm"/"Vacuum" outlet toggles, the GC oven-translation options, the vacuum-outlet fields
// (gauge pressures in the chosen unit, liner length in mm and diameter in µm) and the unit labels.
#include "gc/carrier_gas.h"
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
#include "toolkit/chart.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/palette.h"
#include "toolkit/panel.h"
#include "ui_phase.h"

#include <cmath>

using namespace refresh;

namespace {

// The critical resolution: two decimals below 10 (the test comes before rounding, so 9.999 shows
// "10.00"), one from 10 on.
std::string criticalRsText(double rs) {
    return rs < 10 || std::isnan(rs) ? fixed(rs, 4, 2) : fixed(rs, 4, 1);
}

void showCriticalPair(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const std::string r = criticalRsText(engine::group_min_resolution[original_slot][1]);
    setText(f.erobustrange, cs.comp_no[original_slot] > 1 ? "Critical Pair Rs : " + r : "");
    setText(f.lrolb, r + " Rs");
    setText(f.espatialrange, " Spatial Rs : 1.4 - 2.6");
}

// The "Atm" toggle is selected when the outlet is at the atmosphere it is compared with, "Vacuum"
// when the outlet pressure is 0; any other outlet selects neither.
void showOutlet(toolkit::Panel* atm, toolkit::Panel* vac, double outlet, double atmosphere) {
    if (outlet == atmosphere)
        atm->setColor(palette::chosen_toggle_face);
    if (outlet == 0)
        vac->setColor(palette::chosen_toggle_face);
}

// The column inlets behind their liners, as the flow model solved them: pi itself may keep a held or
// an earlier pressure.
void showVacuumOutlet(Ui::TForm1& f) {
    const auto& cs = *engine::engine_state;
    const int mt = cs.pres_select_mt;
    const int fc = cs.pres_select_fc;
    f.Pphaseratio1->setEnabled(true);
    f.PhaseRatio1->setEnabled(true);
    f.PhaseRatio->hide();
    // The solved inlet pressure of a column with a vacuum outlet, gauge, in the unit of its road.
    const auto solved_inlet = [&cs](int s, int unit) {
        return fixedTrimmed(engine::pressure_to_display(engine::solved_inlet_kPa(s) - cs.atm_pres[s], unit),
                            10, 2);
    };
    setText(f.VAcGCIP1, solved_inlet(engine::original_slot, mt));
    setText(f.vacgclinerlen1, general(cs.vacgclen[engine::original_slot] * 1000));
    setText(f.vacgclinerdia1, general(cs.vacgcdia[engine::original_slot] * 1000));
    setText(f.VacGCIP2, solved_inlet(engine::second_column_slot, mt));
    setText(f.vacgclinerlen2, general(cs.vacgclen[engine::second_column_slot] * 1000));
    setText(f.vacgclinerdia2, general(cs.vacgcdia[engine::second_column_slot] * 1000));
    setText(f.VacGCIP5, solved_inlet(flow_calculator_slot, fc));
    for (QWidget* w : std::initializer_list<QWidget*>{f.pvacgcip1, f.pvacgcip2, f.pvacgcip5,
                                                      f.vacgcinletliner, f.pvacgclinerdia1, f.Panel29})
        w->show();
}

} // namespace

void refresh_result_labels(TForm1& window) {
    Ui::TForm1& f = *window.form();
    auto& cs = *engine::engine_state;
    // The flag lives for one refresh: this run's column and gradient checks start from it lowered.
    column_changed = false;

    // 1. Critical pair, part of the library-mode block of run times.
    if (cs.lib_active)
        showCriticalPair(f);

    // 2. The LC oven has one isothermal level: no ramp count, ramp or hold headers.
    for (QWidget* w : std::initializer_list<QWidget*>{f.pmaxlevel, f.lramp, f.lramp15, f.lrampa, f.lrampb,
                                                      f.lholda, f.lholdb, f.lrampa2, f.lrampb2, f.lholda2,
                                                      f.lholdb2, f.phold11, f.phold21})
        w->hide();

    // 3. Page widths for the page composer.
    mt_panel_width = f.pmtmain->width();
    chart_width = f.Chart1->width();
    fc_panel_width = f.pfcmain->width();

    // 4. GCxGC modulation cycle.
    setText(f.ecycle_time, general(cs.gcxgc_cycle_time));

    // 5. Verification run of the experimental mode. A change of the box runs its click action (and a
    // nested refresh) at once; that run finds the box in step with the flag.
    if (cs.exp_active) {
        if (engine::verification_run) {
            f.Temp3grid->show();
            f.ptemp2->setLeft(636);
            f.rverification_run->setChecked(true);
        } else {
            f.Temp3grid->hide();
            f.ptemp2->setLeft(436);
            f.rverification_run->setChecked(false);
        }
    }

    // 6. Outlet toggles of columns 1, 3, 2 and 5. Column 2's "Atm" stores slot 1's atmosphere.
    for (toolkit::Panel* p : {f.atm1, f.vac1, f.atm3, f.vac3, f.atm2a, f.vac2, f.atm5, f.vac5})
        p->setColor(palette::button_face);
    showOutlet(f.atm1, f.vac1, cs.po[engine::original_slot], cs.atm_pres[engine::original_slot]);
    showOutlet(f.atm3, f.vac3, cs.po[engine::third_column_slot], cs.atm_pres[engine::third_column_slot]);
    showOutlet(f.atm2a, f.vac2, cs.po[engine::second_column_slot], cs.atm_pres[engine::original_slot]);
    showOutlet(f.atm5, f.vac5, cs.po[flow_calculator_slot], cs.atm_pres[flow_calculator_slot]);

    // 7. Options of the GC oven-program translation, in the translator only.
    for (QWidget* w :
         std::initializer_list<QWidget*>{f.cextraLevels, f.lextraLevels, f.lextralevels2, f.pextralevels,
                                         f.lfakepeaks, f.cfakepeaks, f.ltransramp, f.ctransramp})
        w->setVisible(cs.method_translate);

    // 8. Required resolution.
    setText(f.resgreaterthan, general(engine::solve_settings->required_resolution));
    f.Combogasmt1->setLeft(-10);

    // 9. Restrictor liner label.
    if (cs.method_translate) {
        if (engine::vacuum_inlet_view) {
            f.vacgcinletliner->show();
            f.vacgcinletliner->setLeft(104);
        }
    } else {
        f.PhaseRatio->setLeft(10);
        f.vacgcinletliner->hide();
    }

    // 10. Vacuum-outlet fields.
    if (cs.vacuum_inlet) {
        showVacuumOutlet(f);
    } else {
        f.PhaseRatio->show();
        for (QWidget* w : std::initializer_list<QWidget*>{f.Panel29, f.pvacgcip1, f.pvacgclinerdia1,
                                                          f.pvacgcip2, f.pvacgcip5})
            w->hide();
    }

    // 11. The restrictor road lasts until the next refresh; computed fields are light blue.
    engine::restrictor_requested = false;
    computed_field_colour = palette::computed_field;

    // 12. Pointer images of the second column.
    f.Image9->copyPicture(cs.custom[original_slot] ? *f.arrow1 : *f.arrow2);
    if (cs.gcxgc) {
        f.Image9->copyPicture(*f.arrow2);
        f.Image12->copyPicture(*f.arrow2);
    } else {
        f.Image12->copyPicture(*f.arrow1);
    }

    // 13. Pressure units of the method pages and of the flow calculator.
    const std::string mt_unit(engine::pressure_unit_name(cs.pres_select_mt));
    const std::string fc_unit(engine::pressure_unit_name(cs.pres_select_fc));
    for (toolkit::Label* l : {f.llcpres, f.unitsinletmt, f.unitsoutletmt, f.lmaxpresunits, f.lpresgcxgc})
        setText(l, mt_unit);
    for (toolkit::Label* l : {f.unitsinletfc, f.unitsoutletfc})
        setText(l, fc_unit);
}
