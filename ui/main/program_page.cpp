// The page of the main window: the single-column LC modeller (client area 1500 pixels, the result
// panel 488 pixels right of the 486-pixel method panel) or the LC method translator (the original
// column beside the translated one), with the mode flags of the engine set to match; the wide layout.

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "main/phase.h"
#include "main/refresh_state.h"
#include "main/window_statics.h"
#include "results/result_statics.h"
#include "ui_phase.h"

using namespace engine;
using namespace window_state;

namespace {

void show_all(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

} // namespace

// Resets the engine flags and the widgets to the common look, then applies the branch for
// technique_mode 10 or 1. Any other value gets only the common part and the ending. The sender
// argument is never read.
void TForm1::ProgramSelectChange(QObject* sender) {
    common_stuff& cs = *engine_state;
    Ui::TForm1& f = *ui_;
    // s is read before the mode 1 branch reassigns column_slot, so every [s] index in this method
    // uses the slot that was current on entry.
    const int s = column_slot;

    // Common part: the single-column LC modeller's look.
    if (!results_ready)
        for (toolkit::Panel* p : {f.ptechniques, f.pcompounds, f.Pconditions, f.pmysurmb})
            p->bringToFront();
    refresh::left_run_slot = original_slot;
    refresh::right_run_slot = second_column_slot;
    // Each flag is set to its default here so that both branches start from the same state. For
    // example, translate_only is false here and is set true again only by the mode 10 branch.
    cs.exp_active = false;
    cs.lib_active = true;
    cs.gcxgc = false;
    cs.coupled = false;
    cs.tune_dead[original_slot] = 1.0;
    refine_hover_lock = false;
    tRs_label_mode = false;
    width_label_mode = false;
    results::label_by_k = results::label_by_rs = results::label_by_name = results::label_by_elution_b = false;
    elution_b_view = false;
    translator_view = false;
    cs.correct_length = false;
    keep_column2_setpoints = false;
    goal_sets_flow = false;
    cs.vacuum_inlet = false;
    cs.best_eff[s] = false;
    cs.fast_run[s] = false;
    cs.translate_only = false;
    // custom[s] is set true for the common look, and the mode 10 branch sets it back to false.
    cs.custom[s] = true;

    for (const char* caption : {"Phase Ratio", "Available Columns", "Phase Ratio", "Common Dimensions"})
        f.PhaseRatio->setCaption(QString::fromLatin1(caption));
    f.lres->setCaption(QStringLiteral("Critical Pair Resolution"));
    f.lSolve->setCaption(QStringLiteral("Solve for"));
    f.lreso1->setCaption(QStringLiteral("Target Critical Pair Rs"));

    // These defaults are applied before the branches because each branch then shows or hides some
    // of the same widgets. For example, preso is shown here and hidden again in mode 10.
    show_all({f.patm1, f.pvac1, f.pflow1, f.plinear1, f.pdead1, f.pinlet1, f.lreso1, f.preso, f.lspeed,
              f.Speed, f.ptemp2, f.lcustom, f.Custom, f.C1trans, f.ppfcorg, f.pporgfc},
             true);
    f.StringGrid3->bringToFront();
    show_all({f.iphase,     f.pselcol2,    f.Temp3grid,   f.cbvi,       f.pgas2,       f.lrun1,
              f.lrun2,      f.lrun3,       f.Pprefine,    f.loptlevels, f.ppfctra,     f.pptrafc,
              f.pcombogas2, f.pcombogas3,  f.lorg1,       f.ltrans1,    f.Chart2,      f.pindices,
              f.pmeld,      f.StringGrid1, f.StringGrid3, f.lphase1,    f.lphase2,     f.Memo2,
              f.ltranslate, f.Translate,   f.c2trans,     f.c1org,      f.bcalclength, f.ishra,
              f.ishrb},
             false);
    f.Temp2grid->setEnabled(false);

    // These are the left positions for the single-column look. Mode 10 moves several of the same
    // widgets further right, for example pcolumnvd from 300 to 410.
    f.pregulation1->setLeft(110);
    f.pcolumnvd->setLeft(300);
    f.pgasselect->setLeft(310);
    f.ptemp2->setLeft(305);
    f.pporgfc->setLeft(97);
    f.Custom->setLeft(314);
    f.lcustom->setLeft(333);
    // Centres pminsec over the graph. A pgraph width of 500 gives (500 - 40) / 2 = 230.
    f.pminsec->setLeft(round_int((f.pgraph->width() - 40) / 2.0));

    // The technique's own part.
    f.pcolumnselect1->setVisible(true);
    if (technique_mode == 10) {
        f.ppundo->setVisible(false);
        f.ppredo->setVisible(false);
        f.combophase1->clear();
        // The combo is cleared first and then refilled with every entry of cavailablecolumns in
        // order, so switching pages repeatedly does not duplicate entries.
        for (int i = 0; i < f.cavailablecolumns->count(); ++i)
            f.combophase1->addItem(f.cavailablecolumns->itemText(i));
        optimizer_mode = false;
        // The translated slot takes the current slot's level limit and phase, so the translation
        // starts from the same column settings.
        cs.max_level2[translated_slot] = cs.max_level2[s];
        cs.phase[translated_slot] = cs.phase[s];
        verification_run = false;
        vacuum_inlet_view = false;
        f.cextraLevels->setChecked(false);
        show_all({f.lres, f.C1trans, f.pgas2, f.lorg1, f.ltrans1, f.ppfctra, f.pptrafc, f.Ltimes,
                  f.pcombogas2, f.ltranslate, f.Translate, f.Panel108, f.Custom},
                 true);
        show_all({f.cbvi, f.c2trans, f.c1org, f.preso, f.pvacgcip2}, false);
        f.MTORGtoFC->setCaption(QStringLiteral("Use Original Values"));
        f.lorg1->setCaption(QStringLiteral("Original"));
        f.ltrans1->setCaption(QStringLiteral("Translation"));
        f.pporgfc->setLeft(6);
        f.pcolumnvd->setLeft(410);
        f.pgasselect->setLeft(420);
        f.Ltimes->setLeft(408);
        f.ptemp2->setLeft(436);
        f.Custom->setLeft(394);
        f.lcustom->setLeft(413);
        // The elution and translator views are turned on only in this branch. The common part
        // above reset both of them to false.
        elution_b_view = true;
        cs.type_regulation[translated_slot] = 2;
        cs.method_translate = true;
        translator_view = true;
        column_setup->arrangement = 4;
        keep_column2_setpoints = true;
        f.Efficiency->setChecked(true);
        cs.best_eff[s] = false;
        cs.custom[s] = false;
        cs.translate_only = true;
        // Runs once the flags and layout for this mode are in place.
        reset_column2();
    } else if (technique_mode == 1) {
        f.lp1->setCaption(QStringLiteral("Phase"));
        f.lp2->setCaption(QStringLiteral("Phase - Column 2:"));
        f.lSolve->setCaption(QStringLiteral("Change to"));
        f.MTORGtoFC->setCaption(QStringLiteral("Use Conditions Values"));
        f.Ltimes->setLeft(203);
        show_all({f.pslva, f.pslvb1, f.pslvb2, f.pslvb3, f.pslabno, f.lslvabno, f.Ltimes}, false);
        show_all({f.lphase1, f.Pprefine}, true);
        cs.tune_dead[original_slot] = 1.0;
        cs.tune_dead[second_column_slot] = 1.0;
        lc_max_pressure = 800.0;
        // Places the result panel 488 pixels to the right of the method panel's left edge. With
        // pmtmain at 0, pgraph starts at 488 inside the 1500-pixel client area.
        f.pgraph->setLeft(f.pmtmain->left() + 488);
        setClientWidth(1500);
        translator_view = false;
        column_setup->arrangement = 1;
        cs.method_translate = false;
        cs.lib_active = true;
        cs.single = true;
        cs.single_column = true;
        cs.dual_column = false;
        cs.optimization = true;
        optimizer_mode = true;
        // column_slot now points at the original slot, which affects later calls. This method
        // keeps using s, which was read before this change.
        column_slot = original_slot;
        // Either stored goal for the original slot checks its own box and lets the goal set the
        // flow. Both boxes can end up checked.
        if (cs.fast_run[original_slot]) {
            f.Speed->setChecked(true);
            goal_sets_flow = true;
        }
        if (cs.best_eff[original_slot]) {
            f.Efficiency->setChecked(true);
            goal_sets_flow = true;
        }
        column_setup->arrangement = 1;
    }

    // Common ending.
    f.Image14->copyPicture(*f.Image5);
    f.iex1->setVisible(false);
    f.iex2->setVisible(false);
    // lres is shown and re-captioned here whichever branch ran, so it is visible with the same
    // caption in every mode.
    f.lres->setVisible(true);
    f.lres->setCaption(QStringLiteral("Critical Pair Resolution"));
    f.plibrary->setVisible(false);
    (void)sender;
}

// The page list's dropper; its picture is never shown.
void TForm1::TopWingMouseDown(QObject*) {
    // Opens the page list's drop-down so that a click on this area acts like a click on the list.
    ui_->ProgramSelect->setDroppedDown(true);
}

// The wide layout (result panel beside the method panels, 1250 pixels) switched on, or back to the
// window's width once the start-up has laid the pages out.
void TForm1::copyrightcClick(QObject*) {
    // Toggles wide_layout and applies the matching layout, so each call undoes the previous one.
    Ui::TForm1& f = *ui_;
    // The list is bound to a local variable, so its backing array lives for the whole call and
    // both loops below can use it.
    const std::initializer_list<QWidget*> buttons = {f.helpbtn, f.PrtBtn, f.CopyBtn, f.SaveBtn};
    if (!wide_layout) {
        wide_layout = true;
        // pback is widened to 1250 first, so the client width set from it a few lines below also
        // becomes 1250.
        f.pback->setWidth(1250);
        show_all({f.pgraph, f.pfill, f.Image6}, true);
        f.pfill->setTop(0);
        f.pfill->setHeight(48);
        f.pfill->bringToFront();
        setClientWidth(f.pback->width());
        // Each button keeps its x position and only its top moves: 8 in the wide layout, 10 in the
        // other.
        for (QWidget* b : buttons)
            b->move(b->x(), 8);
        show_all({f.rlcmtb, f.rlcmtc, f.llcmtc}, true);
    } else {
        show_all({f.rlcmtb, f.rlcmtc, f.llcmtc}, false);
        f.pfill->setVisible(true);
        f.pfill->bringToFront();
        for (QWidget* b : buttons)
            b->move(b->x(), 10);
        // pback is not resized in this branch, so the client width follows whatever width pback
        // has at this point.
        setClientWidth(f.pback->width());
        wide_layout = false;
    }
}
