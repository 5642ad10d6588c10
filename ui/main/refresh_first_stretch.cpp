// First stretch of the window refresh: the design-point browser and factor arrows, the ruggedness
// tolerances, the design-point lines, and the LC method panel (pH, additives in mM, extra-column µL and
// dwell mL volumes, column efficiency %, goals, eluents A and B, undo and redo, run times in min).

#include "base/number_format.h"
#include "base/numeric.h"
#include "lc/translation_indicators.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "state/typed_constants.h"

#include "main/phase.h"
#include "main/refresh_forms.h"
#include "main/refresh_state.h"
#include "main/window_statics.h"
#include "toolkit/palette.h"
#include "toolkit/std_text.h"
#include "ui_phase.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;
using namespace window_state;

namespace {

// G and F wrap the engine's number formatters as QString for the captions and edits below; F takes
// a field width and a decimal count, which the design-point lines use to keep their columns
// aligned.
QString G(double x) {
    return QString::fromStdString(format_general(x));
}
QString F(double x, int width, int decimals) {
    return QString::fromStdString(format_fixed(x, width, decimals));
}
using toolkit::text_of;

// The time at which the last %B of a slot's gradient is reached (level n - 1, min); a one-level
// (isocratic) method has no such time and shows 0.
double gradient_end_time(int slot) {
    const int n = engine_state->max_pres_level2[slot];
    // Fewer than two levels means there is no ramp, and an index above max_levels would lie
    // outside the level table, so both cases give 0. With four levels the result is
    // level_time[slot][3].
    if (n < 2 || n - 1 > max_levels)
        return 0.0;
    return method_table->level_time[slot][n - 1];
}

// The optimisation level and design point the browser reads, kept inside their tables.
int browsed_level() {
    // Values outside 1..5 are pulled to the nearest end before they index design_results and the
    // tG tables, so opt_level 0 reads level 1 and 7 reads level 5.
    return std::clamp(opt_level, 1, 5);
}

// The panel behind an edit gets the same face as the edit, so the pair reads as one field; only
// the edit gets the text colour.
template <class E, class P> void set_look(E* edit, P* panel, int face, int text) {
    edit->setColor(face);
    panel->setColor(face);
    edit->setFontColor(text);
}

// Truncated (not rounded) to `decimals` decimals.
double truncated(double x, int decimals) {
    // Cuts toward zero: 3.4567 with two decimals gives trunc(345.67) / 100 = 3.45, and -3.4567
    // gives -3.45.
    const double scale = std::pow(10.0, decimals);
    return std::trunc(x * scale) / scale;
}

} // namespace

// Until design points exist for slot 1, the six browser frames and the level label are hidden and
// nothing else is touched. Once they exist, the five level buttons get captions 1 to 5 in a small
// font on the plain face.
void TForm1::reset_sol_pnts(QObject*) {
    Ui::TForm1& f = *ui_;
    toolkit::Panel* const frames[] = {f.ppdesignpoints, f.ppsingle, f.ppend,
                                      f.ppstart,        f.ppmiddle, f.ppultimate};
    if (!design_points_ready[1]) {
        for (auto* p : frames)
            p->setVisible(false);
        f.loptlevels->setVisible(false);
        return;
    }
    for (auto* p : frames)
        p->setVisible(true);
    f.loptlevels->setVisible(true);
    const struct {
        toolkit::Panel* button;
        const char* caption;
    } levels[] = {{f.psingle, "1"}, {f.pend, "2"}, {f.pstart, "3"}, {f.pmiddle, "4"}, {f.pultimate, "5"}};
    for (const auto& l : levels) {
        l.button->setCaption(QString::fromLatin1(l.caption));
        l.button->setFontSize(6);
        l.button->setColor(palette::button_face);
    }
    // Only levels 1 and 2 get the highlighted face and a larger font. For any other opt_level,
    // every button keeps the plain face set just above.
    if (opt_level == 1 || opt_level == 2) {
        toolkit::Panel* current = opt_level == 1 ? f.psingle : f.pend;
        current->setColor(palette::button_hover_face);
        current->setFontSize(8);
    }
}

void TForm1::refreshFirstStretch() {
    common_stuff& cs = *engine_state;
    const method_table_block& mt = *method_table;
    Ui::TForm1& f = *ui_;
    const bool translator = cs.method_translate;
    // The modeller is neither the method translator nor the translator mode of the window, and
    // several sections below branch on it.
    const bool modeller = !translator && !vi_translator_mode;
    // The browser, the factor arrows and the tolerances read slot 1 directly. The later panel
    // sections name original_slot.
    const int s = 1;
    const int levels = cs.max_pres_level2[s];
    const int level = browsed_level();

    // 1. Column captions of the two columns.
    f.cavailablecolumns->setEditText(G(cs.lengths[original_slot]) + ", " + G(cs.u[original_slot]) + ", " +
                                     G(cs.df[original_slot]));
    // Each column combo shows length, diameter and particle size joined by commas, for example
    // 150, 4.6, 5.
    f.combophase1->setEditText(G(cs.lengths[translated_slot]) + ", " + G(cs.u[translated_slot]) + ", " +
                               G(cs.df[translated_slot]));

    // 2. Design-point browser.
    f.cconfined->setChecked(confine_gradient[s]);
    // The second browser label shows only for gradients of five levels or more, the same threshold
    // that picks the left or right tG arrow below.
    f.ls2->setVisible(levels >= 5);
    // Blank while the original slot is on screen; otherwise it shows the number of the active
    // slot.
    f.ldesignpointa->setCaption(active_slot == original_slot ? QString() : G(active_slot));
    // With one design point or none, the slider keeps its old maximum.
    if (design_point_count[s] > 1) {
        // A maximum below the slider's position moves it: that is no choice of a design point.
        const QSignalBlocker quiet(f.TrackBar1);
        f.TrackBar1->setMax(design_point_count[s]);
    }
    f.lrol->setCaption(G(gradient_end_time(s)) + " min");
    // The selected point is kept within 0..500 before it indexes design_results: -1 reads point 0
    // and 600 reads point 500.
    const int point = std::clamp(design_point_selected[s], 0, 500);
    f.lrolb->setCaption(QString::fromStdString(format_rounded(design_results[s][level][point], 2)) + " Rs");
    f.ltgbot->setCaption(QStringLiteral("tG (min)"));
    f.ltgbotr->setCaption(G(design_tg_first[s][level]));
    f.ltgbotl->setCaption(G(design_tg_last[s][level]));
    // The lowest and highest resolutions come from index 1, whatever level the browser shows.
    f.lror2->setCaption(QString::fromStdString(format_rounded(design_rs_min[s][1], 1)) + " Rs");
    f.lror->setCaption(QString::fromStdString(format_rounded(design_rs_max[s][1], 1)) + " Rs");
    chrom_chart5();

    // 3. Factor arrows: a factor held by the user's arrows, or varied by the design points.
    f.llefta->setCaption(QStringLiteral("⬅"));
    f.lleftb->setCaption(QStringLiteral("⬅"));
    f.lleftc->setCaption(QStringLiteral("⬅"));
    // The tG arrow copies the caption of the temperature arrow, so it shows the same left arrow.
    f.llefttg->setCaption(f.lleftc->caption());
    // Hidden first; the branch for five or more levels shows it again unless the view is simple.
    f.lrighttg->setVisible(false);
    f.lrighttg->setCaption(QStringLiteral("→"));
    // Both pressure grids get the same width: 134 next to a held arrow, 120 next to a varied one.
    const auto set_grid_widths = [&](int width) {
        f.ppres1grid->setWidth(width);
        f.ppres2grid->setWidth(width);
    };
    if (levels < 5) {
        f.plefttg->setTop(49);
        // Once complex gradients are done for slot 1, the bar and its labels keep whatever
        // visibility they had.
        if (!complex_gradients_done[s])
            for (QWidget* w : std::initializer_list<QWidget*>{f.pcomplexbar, f.ltgbot2, f.ltgbot2r,
                                                              f.ltgbot2l, f.lrol2, f.lrol2b})
                w->setVisible(false);
        if (refine_gradient[s] && modeller) {
            // In the simple view the held case changes neither the arrow colour nor the grid
            // widths.
            if (!simple_view) {
                f.llefttg->setFontColor(palette::held_arrow);
                set_grid_widths(134);
            }
        } else {
            f.llefttg->setFontColor(palette::varied_arrow);
            set_grid_widths(120);
        }
    } else {
        f.plefttg->setVisible(false);
        if (!simple_view)
            f.lrighttg->setVisible(true);
        f.lrighttg->setTop(35);
        // Here the held colour goes with refine_gradient being false, the reverse of the branch
        // for fewer levels.
        if (!refine_gradient[s] && modeller) {
            if (!simple_view) {
                f.lrighttg->setFontColor(palette::held_arrow);
                set_grid_widths(134);
            }
        } else {
            f.lrighttg->setFontColor(palette::varied_arrow);
            set_grid_widths(120);
        }
    }
    // The three *_arrows_on flags set in this section are read again in sections 18 and 22, so
    // this section has to run before them. The pH arrows need more than one pH run, the library pH
    // option and a full view.
    if (!refine_ph[s]) {
        ph_arrows_on = true;
        f.llefta->setFontColor(palette::held_arrow);
        f.ppharrows->setVisible(cs.slv_aa_runs[s] > 1 && library_ph_on && !simple_view);
    } else {
        f.ppharrows->setVisible(false);
        ph_arrows_on = false;
        f.llefta->setFontColor(palette::varied_arrow);
    }
    if (!refine_eluents[s]) {
        f.lleftb->setFontColor(palette::held_arrow);
        eluent_arrows_on = true;
        f.pbarrows->setVisible(cs.slv_b_runs[s] > 1 && !simple_view);
    } else {
        eluent_arrows_on = false;
        f.lleftb->setFontColor(palette::varied_arrow);
        f.pbarrows->setVisible(false);
    }
    // The temperature counts as held only with more than one temperature run. The unit label moves
    // from 303 to 316 to make room for the arrows, except in the simple view.
    if (!refine_temp[s] && cs.lc_temp_runs[s] > 1) {
        f.lleftc->setFontColor(palette::held_arrow);
        temp_arrows_on = true;
        f.ptemparrows->setVisible(!simple_view);
        f.ldc->setLeft(simple_view ? 303 : 316);
    } else {
        temp_arrows_on = false;
        f.ptemparrows->setVisible(false);
        f.ldc->setLeft(303);
        f.lleftc->setFontColor(palette::varied_arrow);
    }

    // 4. Volume fields by mode.
    if (translator) {
        f.pdwellvolumemax->setVisible(true);
        f.pextravolume2->setVisible(true);
        f.lml->setLeft(412);
        f.lul->setLeft(412);
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.ptheorplates, f.ltplates, f.ltplatesa, f.ltplatesb})
            w->setVisible(false);
    } else if (!vi_translator_mode) {
        f.pdwellvolumemax->setVisible(false);
        f.pextravolume2->setVisible(false);
        f.lml->setLeft(304);
        f.lul->setLeft(304);
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.ptheorplates, f.ltplates, f.ltplatesa, f.ltplatesb})
            w->setVisible(true);
    }

    // 5.-7. Ruggedness covers and the robust range of the selected design point. No calculation fills
    // the point's lowest and highest robust resolution, so both read 0.
    reset_robust_covers(this);
    f.presultscover->setLeft(175);
    const double robust_low = 0.0;
    const double robust_high = 0.0;
    // A high end above 10 would show one decimal, otherwise two. With truncation, 12.37 reads 12.3
    // and 3.456 reads 3.45.
    const int robust_decimals = robust_high > 10 ? 1 : 2;
    f.erobustrangeb->setText(" Rs Range : " + G(truncated(robust_low, robust_decimals)) + " - " +
                             G(truncated(robust_high, robust_decimals)));
    solve_update(this);

    // 8. Ruggedness tolerances.
    f.erstemp->setText(G(ruggedness_temp_tol[s]));
    f.ersph->setText(G(ruggedness_ph_tol[s]));
    f.ersb->setText(G(ruggedness_b_tol[s]));
    f.ersseb->setText(G(ruggedness_seb_tol[s]));
    f.erstg->setText(G(ruggedness_tg_tol[s]));
    f.ersflow->setText(G(ruggedness_flow_tol[s]));

    // 9. Design-point lines: slot i holds design point i.
    f.pregions->setHeight(22 * region_count + 27);
    toolkit::Label* const region_labels[] = {f.lregion1, f.lregion2, f.lregion3, f.lregion4, f.lregion5,
                                             f.lregion6, f.lregion7, f.lregion8, f.lregion9, f.lregion10};
    static const char* const prefixes[] = {" Design Point 1   ", " Design Point 2   ", " Design Point 3   ",
                                           " Design Point 4   ", " Design Point 5   ", " Design Point 6   ",
                                           " Design Point 7   ", " Design Point 8   ", " Desgin Point 9   ",
                                           " Design Point 10  "};
    // Labels 7 to 10 are blanked only when the loop reaches i = 6 with fewer than ten regions. The
    // lines up to region_count are then written again.
    for (int i = 1; i <= std::min(region_count, 10); ++i) {
        if (region_count < 10 && i == 6)
            for (int j = 7; j <= 10; ++j)
                region_labels[j - 1]->setCaption(QString());
        // Columns: lowest Rs (width 4, 1 decimal), gradient end (9, 1), %B (7, 0), temperature (6,
        // 0), pH (7, 1) and additive (7, 0). A factor that the point does not refine gets blanks
        // of the same width, so the columns stay aligned.
        QString line = "  " + F(group_min_resolution[i][1], 4, 1);
        line += refine_gradient[i] ? F(gradient_end_time(i), 9, 1) : QString(9, ' ');
        line += refine_eluents[i] ? F(cs.pb_Level[i][1], 7, 0) : QString(7, ' ');
        line += refine_temp[i] ? F(mt.level_temp[i][1], 6, 0) : QString(6, ' ');
        line += refine_ph[i] ? F(cs.ph_level[i][1], 7, 1) : QString(7, ' ');
        line += F(cs.paa_level[i][1], 7, 0);
        region_labels[i - 1]->setCaption(QString::fromLatin1(prefixes[i - 1]) + line);
    }

    // 10. Column efficiency and the page title.
    {
        // The slider shows the efficiency rounded; moving it here must not store the rounded value
        // over the typed one and recompute from inside the refresh.
        const QSignalBlocker quiet(f.tcolumneff);
        f.tcolumneff->setPosition(round_int(column_efficiency[s]));
    }
    // In the window's translator mode neither caption is written and the title stays as it was.
    if (modeller)
        f.Lmethodname->setCaption(QStringLiteral("Chromatogram Modeler"));
    else if (translator)
        f.Lmethodname->setCaption(QStringLiteral("Method Translator"));

    // 11. pH and additives.
    reset_slvab_addab(this);
    // Both pH edits show the level-1 pH. reset_slvab_addab has just set their looks, and section
    // 22 may paint them again.
    f.epha->setText(G(cs.ph_level[s][1]));
    f.ephb->setText(G(cs.ph_level[s][1]));
    f.eadda1->setText(G(cs.paa_level[s][1]));
    f.eaddb1->setText(G(cs.pba_level[s][1]));
    // The additive names of level 1; the edits of level 2 follow below.
    f.ladda1->setCaption(QString::fromStdString(additive_a_names[s][1]));
    f.laddb1->setCaption(QString::fromStdString(additive_b_names[s][1]));
    f.eadda12->setText(G(cs.paa_level[s][2]));
    f.eaddb12->setText(G(cs.pba_level[s][2]));

    // 12. Looks of the LC panel; the extra-column and dwell fields only with the advanced options.
    f.pplcflow->setVisible(true);
    // Base look of the flow, resolution and retention fields, set whatever the advanced options
    // are.
    for (toolkit::Edit* e : {f.epa, f.einitialflow2, f.ecriticalpairrs})
        e->setColor(palette::white);
    f.pcpa->setColor(palette::white);
    f.pp1->setColor(palette::white);
    f.einitialflow2->setFontColor(palette::black);
    for (QWidget* w : std::initializer_list<QWidget*>{f.pcpa, f.pp1, f.pinitialflow2})
        w->setEnabled(true);
    // With the advanced options, the extra-column and dwell edits become white and enabled inputs.
    if (adv) {
        f.pplcflow->setVisible(true);
        for (toolkit::Edit* e : {f.eecv1, f.eecv2, f.edv1, f.edv2, f.epa, f.einitialflow2, f.ecriticalpairrs})
            e->setColor(palette::white);
        for (toolkit::Panel* p : {f.pecv1, f.pecv2, f.ppdv1, f.ppdv2, f.pcpa, f.pp1})
            p->setColor(palette::white);
        for (toolkit::Edit* e : {f.einitialflow2, f.ecriticalpairrs, f.epa})
            e->setFontColor(palette::black);
        for (QWidget* w : std::initializer_list<QWidget*>{f.pecv1, f.pecv2, f.ppdv1, f.ppdv2, f.pcpa, f.pp1,
                                                          f.pinitialflow2})
            w->setEnabled(true);
    } else {
        // Without them these four fields get the off colours and their panels are disabled, so
        // they cannot be edited.
        for (toolkit::Edit* e : {f.eecv1, f.eecv2, f.edv1, f.edv2})
            e->setColor(palette::extra_column_off_field);
        for (toolkit::Panel* p : {f.pecv1, f.pecv2, f.ppdv1, f.ppdv2}) {
            p->setColor(palette::extra_column_off_panel);
            p->setEnabled(false);
        }
    }

    // 13. Volumes (µL), rinses and efficiency (%).
    f.eextracolumnvolumea->setText(G(extra_column_volume[original_slot]));
    f.eextravolume2->setText(G(extra_column_volume[translated_slot]));
    f.eecv1->setText(G(extra_column_volume[original_slot]));
    f.eecv2->setText(G(extra_column_volume[translated_slot]));
    f.ecolumnrinses->setText(G(cs.column_rinses[original_slot]));
    f.ecolumnefficiency->setText(G(column_efficiency[original_slot]));

    // 14. Translation goals: Efficiency and Speed only at constant flow.
    if (mt.regulation_mode[original_slot] == 1) {
        f.Efficiency->setEnabled(true);
        f.Speed->setEnabled(true);
        f.lspeed->setVisible(true);
        f.Speed->setVisible(true);
    } else {
        // Leaving constant flow clears both goals in the engine state as well, so neither stays in
        // force while its controls are hidden.
        cs.fast_run[original_slot] = false;
        cs.best_eff[original_slot] = false;
        f.Efficiency->setEnabled(false);
        f.Speed->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{f.Lefficiency, f.Efficiency, f.lspeed, f.Speed})
            w->setVisible(false);
    }

    // 15.-16. Dwell volume, maximum pressure and extra-column looks.
    if (modeller) {
        f.pdwellvolume->setEnabled(true);
        f.pmaxpres->setEnabled(false);
        f.edwellvolumea->setColor(palette::white);
        f.emaxpres->setColor(palette::computed_field);
        f.edwellvolumea->setFontColor(palette::black);
        f.emaxpres->setFontColor(palette::black);
        f.eextracolumnvolumea->setColor(palette::white);
        f.eextracolumnvolumea->setFontColor(palette::black);
        // With two columns, the phase label moves to top 12 and drops to font size 8.
        if (cs.dual_column) {
            f.lphase1->setTop(12);
            f.lphase1->setFontSize(8);
        }
        f.lphase1->setCaption(text_of(cs.phase[original_slot].view()));
        f.lcolumna->setVisible(false);
        f.lcolumnb->setVisible(false);
    } else {
        // Outside the modeller, the dwell, maximum-pressure and extra-column fields show computed
        // values in the computed look.
        f.eextracolumnvolumea->setColor(palette::computed_field);
        f.eextracolumnvolumea->setFontColor(palette::computed_text);
        f.lcolumna->setVisible(false);
        f.lcolumnb->setVisible(false);
        f.pdwellvolume->setEnabled(false);
        f.pmaxpres->setEnabled(false);
        f.edwellvolumea->setColor(palette::computed_field);
        f.emaxpres->setColor(palette::computed_field);
        f.edwellvolumea->setFontColor(palette::computed_text);
        f.emaxpres->setFontColor(palette::computed_text);
    }

    // 17. The one-level LC oven and the eluent labels. (The program grids take their run slots, slot 1
    // and 2 in library mode, else the left and right run slots, where they are drawn.)
    cs.max_level2[original_slot] = 1;
    // Both slots are set to a one-level oven in the engine state, to match the isothermal box
    // checked next.
    cs.max_level2[translated_slot] = 1;
    f.risothermal->setChecked(true);
    goal_sets_flow = false;
    // The eluent-A caption is fixed text; the eluent-B caption is built from slot 1's positive %B
    // shares.
    if (cs.lib_active) {
        f.la->setCaption("A  " + text_of(solvent_names[1]) + " + " + "10mM acetate");
        QString b = QStringLiteral("     B  ");
        double sum = 0;
        int parts = 0;
        // At most four solvents are read, so j stays within 1..4; a negative count reads none.
        const int solvents = std::clamp(cs.slv_no, 0, 4);
        for (int j = 1; j <= solvents; ++j) {
            // Shares that are zero, negative or not a number are skipped, because !(x > 0) is true
            // for each of them.
            if (!(cs.pb_Level[original_slot][j] > 0))
                continue;
            sum += cs.pb_Level[original_slot][j];
            ++parts;
            if (sum < 100)
                b += " : ";
        }
        // Two shares of 60 and 40 give one separator in the first loop, since the running sum is
        // 60 and then 100, and here the bracket (60/40).
        if (parts > 1) {
            b += " (";
            double shares = 0;
            for (int j = 1; j <= solvents; ++j) {
                if (!(cs.pb_Level[original_slot][j] > 0))
                    continue;
                shares += cs.pb_Level[original_slot][j];
                b += G(round_half_even(cs.pb_Level[original_slot][j]));
                // The slash goes between shares while the running total stays below 100, so no
                // slash follows the last share of a blend that sums to 100.
                if (shares < 100)
                    b += "/";
            }
            b += ")";
        }
        f.lb11->setCaption(b);
    } else {
        f.lb11->setCaption(QStringLiteral("B1"));
    }
    f.eslvabno->setText(G(cs.slv_no));

    // 18. The eluent-B share field.
    if (cs.slv_b_runs[original_slot] == 1 || (!eluent_arrows_on && !simple_view)) {
        if (cs.slv_b[original_slot] == 1)
            cs.pb_Level[original_slot][1] = 100.0;
        f.emeoh1->setColor(palette::computed_field);
        f.pmeoh1->setColor(palette::computed_field);
    } else if (cs.slv_b_runs[original_slot] > 1) {
        if (eluent_out_of_range)
            set_look(f.emeoh1, f.pmeoh1, palette::out_of_range_field, palette::out_of_range_text);
        else
            set_look(f.emeoh1, f.pmeoh1, palette::white, palette::black);
    }

    // 19. Dwell (mL) and detector volumes.
    f.edwellvolumemax->setText(G(cs.dwell_volume[translated_slot]));
    f.edv1->setText(G(cs.dwell_volume[original_slot]));
    f.edv2->setText(G(cs.dwell_volume[translated_slot]));
    f.edwellvolumea->setText(G(cs.dwell_volume[original_slot]));
    f.edwellvolume2->setText(G(cs.dwell_volume[translated_slot]));
    f.edetectorvolume->setText(G(cs.detector_volume[original_slot]));
    f.edetectorvolume2->setText(G(cs.detector_volume[translated_slot]));

    // 20. Layout of the time-unit panel and the translation caption.
    f.pminsec->setTop(413 - round_int(cs.comp_no[original_slot] / 6.0));
    // The panel sits 413 minus comp_no / 6, rounded, so 30 compounds give 408. It stays hidden,
    // but the translation caption still takes its top from it, 2 pixels above.
    f.pminsec->setVisible(false);
    f.C1trans->setTop(f.pminsec->top() - 2);
    f.C1trans->setWidth(f.Chart1->width());

    // 21. Plates, dead time (min), column temperature (°C).
    f.elcplate1->setText(G(round_half_even(cs.lc_plates[original_slot][1])));
    // The dead time of level 1, rounded to two decimals.
    f.elc_dead_time->setText(QString::fromStdString(format_rounded(mt.level_dead_time[original_slot][1], 2)));
    f.lruntime->setCaption(QStringLiteral("Total Time"));
    f.eisotemp1->setText(G(mt.level_temp[original_slot][1]));

    // 22. Temperature, pH and additive looks.
    if (modeller) {
        // The temperature is an input when its arrows are on or the view is simple. It is out of
        // range below the library's low value [1] or above its high value [2], so 65 °C is out of
        // range for a 30 to 60 °C library.
        if (temp_arrows_on || simple_view) {
            f.pisotemp->setEnabled(true);
            temp_out_of_range = mt.level_temp[original_slot][1] < library_temperatures[original_slot][1] ||
                                mt.level_temp[original_slot][1] > library_temperatures[original_slot][2];
            if (temp_out_of_range)
                set_look(f.eisotemp1, f.pisotemp, palette::out_of_range_field, palette::out_of_range_text);
            else
                set_look(f.eisotemp1, f.pisotemp, palette::white, palette::black);
        } else {
            f.pisotemp->setEnabled(false);
            set_look(f.eisotemp1, f.pisotemp, palette::computed_field, palette::computed_text);
        }
        // The run count, kept within 1..16, picks the library's last pH as the upper bound: with
        // three runs the range is values[1] to values[3].
        const int ph_runs = std::clamp(cs.slv_aa_runs[original_slot], 1, 16);
        ph_out_of_range = cs.ph_level[original_slot][1] < library_condition_values_1[original_slot][1] ||
                          cs.ph_level[original_slot][1] > library_condition_values_1[original_slot][ph_runs];
        if ((ph_arrows_on || simple_view) && cs.slv_aa_runs[original_slot] > 1) {
            const int face = ph_out_of_range ? palette::out_of_range_field : palette::white;
            const int text = ph_out_of_range ? palette::out_of_range_text : palette::black;
            if (library_ph_on) {
                set_look(f.epha, f.pph1, face, text);
                set_look(f.ephb, f.pph2, face, text);
            }
            if (library_mm_on) {
                set_look(f.eadda1, f.padda1, face, text);
                set_look(f.eaddb1, f.paddb1, face, text);
            }
        } else {
            // Only the first pH edit and the first additive edit are repainted here. ephb and
            // eaddb1 keep the look that reset_slvab_addab gave them.
            set_look(f.epha, f.pph1, palette::computed_field, palette::computed_text);
            set_look(f.eadda1, f.padda1, palette::computed_field, palette::computed_text);
        }
        // The modeller hides the translator's control-method, speed, run-time and
        // resolution-change panels, and shows both critical-pair panels.
        for (QWidget* w :
             std::initializer_list<QWidget*>{f.econtrolmethod, f.Pspeed2, f.pruntime2, f.preschange})
            w->setVisible(false);
        f.pcp1->setVisible(true);
        f.pcp2->setVisible(true);
        f.LLspeed->setCaption(QStringLiteral("Compounds Separated"));
        f.lres->setCaption(QStringLiteral("Critical Pair Resolution"));
    } else {
        f.pisotemp->setEnabled(false);
        set_look(f.eisotemp1, f.pisotemp, palette::computed_field, palette::computed_text);
        // The control-method edit shows only in the method translator; the speed and run-time
        // panels show in every mode except the window's translator mode.
        if (translator)
            f.econtrolmethod->setVisible(true);
        if (!vi_translator_mode) {
            f.pruntime2->setVisible(true);
            f.Pspeed2->setVisible(true);
            f.preschange->setVisible(true);
            f.LLspeed->setCaption(QStringLiteral("Speed Gain"));
        }
    }

    // 23. Logo and unit.
    f.itamrel->setLeft(f.pmtmain->left());
    f.itamrel->setTop(0);
    f.ldc->setCaption(QStringLiteral("°C"));

    // 24. Undo and redo.
    showUndoButtons();

    // 25. Eluents A and B (%).
    f.pab->setTop(0);
    // Only the vertical place is set here; reset_slv_a sets the pointer's left edge.
    f.Ppointer1->setTop(30);
    f.Ppointer1->bringToFront();
    reset_slv_a(this);
    toolkit::Edit* const water[] = {f.ewater1, f.ewater2, f.ewater3};
    toolkit::Edit* const water_b[] = {f.ewater1b, f.ewater2b, f.ewater3b};
    // Parts 1 to 3 of eluent A, and the pba_level values in the fields beside them.
    for (int j = 1; j <= 3; ++j) {
        water[j - 1]->setText(G(cs.pa_level[original_slot][j]));
        water_b[j - 1]->setText(G(cs.pba_level[original_slot][j]));
    }
    f.pba->setTop(0);
    // 31 pixels per eluent-A part plus 207, so two parts give 269. The unit label starts one pixel
    // right of the panel.
    f.pmobilea->setWidth(31 * cs.slv_a[original_slot] + 207);
    f.lunitsa->setLeft(f.pmobilea->left() + f.pmobilea->width() + 1);
    f.pmobileb->setWidth(31 * cs.slv_b[original_slot] + 207);
    // The B unit label moves 13 more pixels right while the eluent-B arrows can show, that is with
    // unrefined eluents and more than one run.
    f.lunitsb->setLeft(f.pmobileb->left() + f.pmobileb->width() + 1 +
                       (!refine_eluents[original_slot] && cs.slv_b_runs[original_slot] > 1 ? 13 : 0));
    // The first additive panel of each eluent shows with at least one additive, the second with at
    // least two.
    f.paa11->setVisible(cs.add_a[original_slot] > 0);
    f.paa12->setVisible(cs.add_a[original_slot] > 1);
    f.pba11->setVisible(cs.add_b[original_slot] > 0);
    f.pba12->setVisible(cs.add_b[original_slot] > 1);
    f.ppointer2->bringToFront();
    reset_slv_b(this);
    toolkit::Edit* const organic[] = {f.emeoh1, f.emeoh2, f.emeoh3};
    toolkit::Edit* const organic_a[] = {f.emeoh1a, f.emeoh2a, f.emeoh3a};
    for (int j = 1; j <= 3; ++j) {
        organic[j - 1]->setText(G(cs.pb_Level[original_slot][j]));
        organic_a[j - 1]->setText(G(cs.pba_level[original_slot][j]));
    }

    // 26. Run times of all injections, in library mode.
    if (cs.lib_active) {
        // Every figure whole in its field: a long run with many injections in fewer digits.
        const auto show = [](toolkit::Edit* field, double x, int width) {
            refresh::setFigure(field, x, refresh::fixedForm(width, 2));
        };
        const auto showGeneral = [](toolkit::Edit* field, double x) {
            refresh::setFigure(field, x, refresh::generalForm());
        };
        // The run time covers all injections: 3 injections of a gradient ending at 12.5 min give
        // 37.5 min. If a slot were marked both gradient and isocratic, the isocratic figure is
        // written last and stays.
        if (cs.gradient[original_slot])
            show(f.Runtime1, no_injections * gradient_end_time(original_slot), 10);
        if (cs.isocratic[original_slot])
            show(f.Runtime1, no_injections * isocratic_time, 6);
        if (translator) {
            if (cs.isocratic[original_slot]) {
                f.pramp10->setText(G(isocratic_time)); // the run time as the user typed it
                showGeneral(f.pramp20, translated_isocratic_time);
            }
            if (cs.gradient[original_slot])
                show(f.Runtime2, no_injections * gradient_end_time(translated_slot), 6);
            if (cs.isocratic[original_slot]) {
                // The translated isocratic run time is read back from the text just written, so
                // the total uses the shown value. A text that does not parse counts as 0.
                const auto shown = parse_number(f.pramp20->text().toStdString());
                show(f.Runtime2, no_injections * shown.value_or(0.0), 6);
            }
        }
    }
}

// Every eluent, pH and additive field starts out computed and disabled. In either translator mode
// they stay that way; otherwise the run counts below turn single fields back into inputs.
void TForm1::reset_slvab_addab(QObject*) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *ui_;
    eluent_a_position = 1;
    for (toolkit::Edit* e : {f.ewater1, f.ewater2, f.ewater3, f.emeoh1, f.emeoh2, f.emeoh3, f.eadda1, f.ephb,
                             f.eadda12, f.eaddb1, f.eaddb12})
        e->setColor(palette::computed_field);
    for (toolkit::Panel* p : {f.pwater1, f.pwater2, f.pwater3, f.pmeoh1, f.pmeoh2, f.pmeoh3, f.padda1, f.pph1,
                              f.pph2, f.ppaa12, f.paddb1, f.paddb12}) {
        p->setColor(palette::computed_field);
        p->setEnabled(false);
    }
    if (cs.method_translate || vi_translator_mode)
        return;

    const auto editable = [](toolkit::Edit* e, toolkit::Panel* p) {
        e->setColor(palette::white);
        p->setColor(palette::white);
        p->setEnabled(true);
    };
    // Eluent A: the first component of the library's first eluent-A run.
    if (cs.slv_a_runs[original_slot] > 1 && library_composition_1[original_slot][1] > 1) {
        editable(f.ewater1, f.pwater1);
        f.pph1->setEnabled(true);
        f.pph2->setEnabled(true);
        editable(f.ewater2, f.pwater2);
    }
    if (cs.slv_b_runs[original_slot] > 1) {
        editable(f.emeoh1, f.pmeoh1);
        f.emeoh1->setFontColor(palette::black);
        // On the third tab, with a left run slot above 1, the B share also takes keyboard focus.
        if (refresh::left_run_slot > 1 && current_tab == 3)
            f.emeoh1->setFocus();
        // The second B part becomes editable only when B has more than two parts.
        if (cs.slv_b[original_slot] > 2)
            editable(f.emeoh2, f.pmeoh2);
    }
    // A zero count of temperature, A or B runs keeps the pH and additive fields computed.
    const bool runs_complete = cs.lc_temp_runs[original_slot] != 0 && cs.slv_a_runs[original_slot] != 0 &&
                               cs.slv_b_runs[original_slot] != 0;
    if (cs.slv_aa_runs[original_slot] > 1 && runs_complete &&
        (((library_mm_on || library_ph_on) && !refine_ph[original_slot]) || simple_view)) {
        if (library_mm_on)
            editable(f.eadda1, f.padda1);
        if (library_ph_on) {
            f.epha->setColor(palette::white);
            f.pph1->setColor(palette::white);
            f.pph1->setEnabled(true);
        }
        if (cs.slv_ba_runs[original_slot] > 1)
            editable(f.eaddb1, f.paddb1);
    }
}

// A pointer within the eluent-A parts names those parts in bold. A pointer beyond them names an
// eluent-B part in italics.
void TForm1::reset_slv_a(QObject* sender) {
    const common_stuff& cs = *engine_state;
    Ui::TForm1& f = *ui_;
    const int parts_a = cs.slv_a[original_slot];
    if (parts_a >= eluent_a_choice) {
        f.lwater1->setFontStyle(toolkit::Bold);
        QString name = QString::fromStdString(eluent_a_names[original_slot][1]);
        if (parts_a > 1)
            name += " : " + QString::fromStdString(eluent_a_names[original_slot][2]);
        f.lwater1->setCaption(name);
    } else {
        // The pointer stands beyond the eluent-A parts: it names an eluent-B part.
        f.lwater1->setFontStyle(toolkit::Italic);
        // With two A parts and pointer 4, this reads B part 2. A part outside 1..8 leaves the
        // caption blank.
        const int part = eluent_a_choice - parts_a;
        f.lwater1->setCaption(part >= 1 && part <= 8 ? text_of(cs.pb_name[original_slot][part].view())
                                                     : QString());
    }
    // 40 pixels per pointer step from 220, so pointer 3 stands at 300.
    f.Ppointer1->setLeft(40 * (eluent_a_choice - 1) + 220);
    get_slv_a_range(sender);
}

// The B names are joined with " : ", leaving out the separator after a zero first share. With a
// zero first share and a positive second one, three parts read name2 : name3; with a single part
// and a zero first share, the caption keeps its previous text.
void TForm1::reset_slv_b(QObject* sender) {
    const common_stuff& cs = *engine_state;
    Ui::TForm1& f = *ui_;
    const int parts_b = cs.slv_b[original_slot];
    if (parts_b >= eluent_b_choice) {
        const bool first = cs.pb_Level[original_slot][1] > 0;
        if (first)
            f.lmeoh1->setCaption(QString::fromStdString(eluent_b_names[original_slot][1]));
        if (parts_b > 1) {
            QString name = first ? f.lmeoh1->caption() + " : " : QString();
            f.lmeoh1->setCaption(name + QString::fromStdString(eluent_b_names[original_slot][2]));
        }
        if (parts_b > 2) {
            QString name = f.lmeoh1->caption();
            if (first || cs.pb_Level[original_slot][2] > 0)
                name += " : ";
            f.lmeoh1->setCaption(name + QString::fromStdString(eluent_b_names[original_slot][3]));
        }
    } else {
        // A pointer beyond the B parts names an eluent-A part; a part outside 1..8 leaves the
        // caption blank.
        const int part = eluent_b_choice - parts_b;
        f.lmeoh1->setCaption(part >= 1 && part <= 8 ? text_of(cs.pa_name[original_slot][part].view())
                                                    : QString());
    }
    // Same spacing as the eluent-A pointer: 40 pixels per step from 220.
    f.ppointer2->setLeft(40 * (eluent_b_choice - 1) + 220);
    get_slv_b_range(sender);
}

// The eluent ranges of a part pointer beyond the first part; the window never moves the pointer.
void TForm1::get_slv_a_range(QObject*) {}
void TForm1::get_slv_b_range(QObject*) {}

void TForm1::solve_update(QObject*) {}
