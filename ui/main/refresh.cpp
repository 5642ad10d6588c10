// The refresh after a calculation: how good the translation is (peak order, isocratic hold), the
// result view, the optimiser buttons, then every control of the window rewritten from the engine
// state in one straight run (times in min, volumes in mL and µL, resolutions as Rs).

#include "base/number_format.h"
#include "lc/column_captions.h"
#include "lc/translation_indicators.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/edited_field.h"
#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_state.h"
#include "main/refresh_stretches.h"
#include "main/window_statics.h"
#include "toolkit/palette.h"
#include "ui_phase.h"

#include <QStringList>

using namespace engine;
using namespace window_state;

namespace {

// What the translation risks, by severity 1..4, shown under "Peak order may change".
const char* const order_risk_texts[] = {"for very early peaks", "for early peaks",
                                        "in first half of gradient", "throughout gradient"};

// The nudges in force of the translation's dwell compensation: "Start +1 %B", "First ramp -0.3 min"
// or "Start +1 %B, -0.3 min".
QString nudge_caption(int raise_b, int cut_tenths) {
    QStringList parts;
    if (raise_b > 0)
        parts << QStringLiteral("Start +%1 %B").arg(raise_b);
    if (cut_tenths > 0)
        parts << (parts.isEmpty() ? QStringLiteral("First ramp ") : QString()) + QStringLiteral("-") +
                     QString::number(cut_tenths / 10.0, 'f', 1) + QStringLiteral(" min");
    return parts.join(QStringLiteral(", "));
}

// Caption lines of the slot on screen and, in the translator, of the translation.
void make_captions(bool translator) {
    column_slot = active_slot;
    make_column_captions();
    if (translator) {
        column_slot = translated_slot;
        make_column_captions();
        column_slot = active_slot;
    }
}

} // namespace

void TForm1::reset_screen(QObject* sender) {
    if (!results_ready)
        return;
    const EditedFieldFollowsRedraw edited(*this);
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *ui_;

    calc_translation_indicators();
    refresh::setFigure(f.epb, translated_ret_time, refresh::fixedForm(6, 2));
    f.esolid_dia1->setText(QString::fromStdString(format_general(cs.p_value[original_slot])));
    f.esolid_dia2->setText(QString::fromStdString(format_general(cs.p_value[translated_slot])));
    // The number of injections as the method counts it, on the translator and the flow-calculator page.
    refresh::setText(f.eno_injections, std::to_string(no_injections));
    refresh::setText(f.einjections2, std::to_string(no_injections));

    const int severity = translation_quality <= 0 ? 0 : (translation_quality > 4 ? 1 : translation_quality);
    column_slot = active_slot;
    make_column_captions();
    if (cs.method_translate) {
        f.lnegativestart->setVisible(true);
        f.llcmtb->setVisible(true);
        if (severity == 0)
            f.pwarning2->setVisible(false);
        f.lnegativestart->setCaption(QString());
        if (severity > 0)
            f.lnegativestart->setCaption(QStringLiteral("Peak order may change"));
        else
            f.llcmtb->setCaption(QString());
        column_slot = translated_slot;
        make_column_captions();
        column_slot = active_slot;
    }

    // An initial isocratic hold inserted by the dwell-volume compensation adds a level; so does the
    // split of the first ramp that the nudges of a longer translated dwell time make, which the label
    // then names.
    if (cs.method_translate && (dwell_shift_1 > 0 || dwell_shift_2 > 0)) {
        f.lmethodtimea->setVisible(true);
        f.lmethodtimea->setTop(7);
        f.lmethodtimea->setCaption(nudge_caption(dwell_shift_1, dwell_shift_2));
    } else if (cs.max_pres_level2[translated_slot] == cs.max_pres_level2[original_slot]) {
        f.pwarning3->setVisible(false);
        f.lmethodtimea->setVisible(false);
        f.lmethodtimeb->setVisible(false);
    } else {
        f.lmethodtimea->setVisible(true);
        f.lmethodtimea->setTop(7);
        f.lmethodtimea->setCaption(cs.max_pres_level2[translated_slot] > cs.max_pres_level2[original_slot]
                                       ? QStringLiteral("Isocratic hold is required")
                                       : QStringLiteral("Isocratic hold not required"));
    }

    get_chromatogram(sender);
    // The chart routines may leave another slot here: the next two steps read that one.
    const int shown = column_slot;

    if (severity == 0) {
        f.lnegativestart->setCaption(QStringLiteral("Excellent translation"));
        f.lnegativestart->setFontSize(10);
        f.lnegativestart->setFontColor(palette::white);
        f.lnegativestart->setTop(5);
        f.pwarning2->setVisible(false);
    } else {
        f.llcmtb->setCaption(QString::fromLatin1(order_risk_texts[severity - 1]));
        f.pwarning2->setVisible(true);
        f.llcmtb->setFontColor(palette::white);
        f.lnegativestart->setFontColor(f.llcmtb->fontColor());
        f.lnegativestart->setTop(0);
        f.lnegativestart->setFontSize(9);
    }

    if (cs.comp_no[shown] == 0) {
        f.Pconditions->setEnabled(false);
        f.ptechniques->setEnabled(false);
        f.Pconditions->setColor(palette::tab_face);
        f.ptechniques->setColor(palette::tab_face);
        for (QWidget* w : std::initializer_list<QWidget*>{f.Ptopmiddle, f.Chart1, f.Probustcpplot,
                                                          f.ScrollBar1, f.ScrollBar4})
            w->setVisible(false);
    } else if (f.ProgramSelect->itemIndex() != 1) {
        f.Pconditions->setEnabled(true);
        f.ptechniques->setEnabled(true);
        f.pconceptdemo->setVisible(false);
        f.Ptopmiddle->setVisible(true);
        if (!cs.method_translate)
            f.ScrollBar1->setVisible(true);
    }

    if (refine_ph[shown] || refine_eluents[shown] || refine_temp[shown]) {
        f.pfinalrobust->setEnabled(true);
    } else {
        f.pfinalrobust->setEnabled(false);
        f.pfinalrobust->setColor(palette::unavailable_face);
        f.pfinalrobust->setFontColor(palette::white);
    }

    if (active_slot > 1 || (!vi_translator_mode && !cs.method_translate)) {
        const bool on = active_slot == original_slot;
        for (QWidget* w : std::initializer_list<QWidget*>{f.rvandeem, f.rlcmt, f.lvandeem, f.lcmt})
            w->setEnabled(on);
    }

    make_captions(cs.method_translate);

    const double changed = design_space_changed[column_slot];
    if (changed > 0.5) {
        refine_hover_lock = false;
        f.prefine->setColor(palette::button_face);
        f.prefine->setFontColor(palette::white);
        f.prefine->setEnabled(true);
        f.prefine1->setColor(palette::design_frame);
        f.prefine2->setColor(palette::design_frame);
    } else if (changed < 0.2) {
        refine_hover_lock = true;
        f.prefine->setColor(palette::greyed_development_face);
        f.prefine->setFontColor(palette::red);
        f.prefine->setEnabled(false);
    } else {
        refine_hover_lock = false;
    }

    if (complex_gradients_done[column_slot]) {
        f.pcomplexgradients->setColor(palette::greyed_development_face);
        f.pcomplexgradients->setFontColor(palette::red);
        f.pcomplexgradients->setEnabled(false);
    } else {
        f.pcomplexgradients->setColor(palette::button_face);
        f.pcomplexgradients->setFontColor(palette::white);
        f.pcomplexgradients->setEnabled(true);
    }

    // The refresh puts the compound retention time at the end of a gradient that changed length (or
    // of the isocratic run): the figures drawn from the old time above (the translated time, the
    // resolution change) are drawn once more, so that each describes the time the page shows.
    const double interest_time = org_ret_time;
    reset_screena(sender);
    if (org_ret_time != interest_time && !redrawing_for_moved_time_) {
        redrawing_for_moved_time_ = true;
        reset_screen(sender);
        redrawing_for_moved_time_ = false;
        return;
    }
    repaint();

    if (vi_translator_mode || cs.method_translate || simple_view) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.llefta, f.lleftb, f.lleftc, f.plefttg, f.lrighttg})
            w->setVisible(false);
    } else {
        f.llefta->setVisible(true);
        f.lleftb->setVisible(true);
        f.lleftc->setVisible(true);
        const bool few_levels = cs.max_pres_level2[column_slot] < 5;
        f.plefttg->setVisible(few_levels);
        f.lrighttg->setVisible(!few_levels);
    }
    column_slot = active_slot;
}

void TForm1::reset_screena(QObject* sender) {
    const EditedFieldFollowsRedraw edited(*this);
    common_stuff& cs = *engine_state;
    ++refresh_depth_;
    refresh::column_changed = false;
    cs.pb_Level[translated_slot][1] = 100.0;
    cs.slv_b[translated_slot] = 1;
    cs.pb_Level[original_slot][1] = 100.0;
    cs.slv_b[original_slot] = 1;
    column_slot = original_slot;
    reset_sol_pnts(sender);
    refreshFirstStretch();
    refresh_result_labels(*this);
    refresh_column_fields(*this);
    refresh_program_panels(*this);
    refresh_second_program_grid(*this);
    refresh_oven_grids(*this);
    refresh_third_oven_grid(*this);
    refresh_design_space(*this);
    // The peak table may leave slot 2 here; an edit after the refresh must land in the slot on screen.
    column_slot = active_slot;
    --refresh_depth_;
}

void TForm1::rverification_runClick(QObject* sender) {
    verification_run = ui_->rverification_run->isChecked();
    // The refresh itself sets the box from the state: that needs no second refresh.
    if (!refreshing())
        reset_screen(sender);
}
