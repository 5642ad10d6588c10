// Handlers of the spin arrows and picture buttons of the main window: the gradient time arrows (and
// the translation's dwell nudges on rows 1 and 2 of the right grid), the eluent-B, temperature, pH
// and translated-flow arrows, the list droppers, the time-unit toggle and the chart and layout
// buttons. Each picture button shows its look by taking the picture of a hidden holder image.
#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include "inputs/spin_arrows.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "main/window_statics.h"
#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "toolkit/scrollbar.h"
#include "ui_phase.h"

namespace arrows = inputs::arrows;

namespace {

// A gradient time arrow: the pressed look, then one step of the level time and a recomputation. In
// method translation the arrows of the right grid's first two rows nudge the dwell compensation of
// the translated start %B (level 4's arrows) and level times (level 5's) and translate again.
void pressTimeArrow(TForm1& w, toolkit::Image& arrow, int level, int direction, QObject* sender) {
    // The window's generated form, which holds the hidden holder images whose pictures give each
    // arrow its look.
    Ui::TForm1& f = *w.form();
    // The pressed look is shown first, whatever follows, so a nudge that returns false still shows
    // it.
    arrow.copyPicture(direction > 0 ? *f.up_pressed : *f.down_pressed);
    // Level 4 is the itgup5/itgdown5 pair and level 5 is itgup6/itgdown6; in translation mode
    // every other level falls through to the plain step below.
    if (engine::engine_state->method_translate && (level == 4 || level == 5)) {
        const bool again =
            level == 4 ? arrows::nudgeStartPercentB(direction) : arrows::nudgeLevelTimes(direction);
        // A nudge that returns false is not followed by a translation; either way the return below
        // skips the level-time step and get_mt.
        if (again)
            w.TranslateClick(sender);
        return;
    }
    // Only the sign of direction counts: any positive value steps up, zero or a negative value
    // steps down.
    if (direction > 0)
        arrows::stepLevelTimeUp(level);
    else
        arrows::stepLevelTimeDown(level);
    // Any result of the step is not looked at, so get_mt runs after every press.
    w.get_mt(sender);
}

// Shows the holder's picture on the arrow, as arrow.copyPicture(holder) does; used by the arrows
// that are not time arrows.
void pressed(toolkit::Image& arrow, const toolkit::Image& holder) {
    arrow.copyPicture(holder);
}

} // namespace

// Each time arrow passes its level and +1 or -1 on to pressTimeArrow; the level is the control's
// number less one, so itgup2 passes 1 and itgup8 passes 7.
void TForm1::itgup2MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgup2, 1, +1, sender);
}
// Entering shows the hover look and leaving the normal one; on release the pointer is still over
// the arrow, so MouseUp goes back to hover rather than normal. Every arrow below follows this
// pattern.
void TForm1::itgup2MouseEnter(QObject*) {
    ui_->itgup2->copyPicture(*ui_->up_hover);
}
void TForm1::itgup2MouseLeave(QObject*) {
    ui_->itgup2->copyPicture(*ui_->up_normal);
}
void TForm1::itgup2MouseUp(QObject*) {
    ui_->itgup2->copyPicture(*ui_->up_hover);
}
void TForm1::itgdown2MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgdown2, 1, -1, sender);
}
void TForm1::itgdown2MouseEnter(QObject*) {
    ui_->itgdown2->copyPicture(*ui_->down_hover);
}
void TForm1::itgdown2MouseLeave(QObject*) {
    ui_->itgdown2->copyPicture(*ui_->down_normal);
}
void TForm1::itgdown2MouseUp(QObject*) {
    ui_->itgdown2->copyPicture(*ui_->down_hover);
}
void TForm1::itgup3MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgup3, 2, +1, sender);
}
void TForm1::itgup3MouseEnter(QObject*) {
    ui_->itgup3->copyPicture(*ui_->up_hover);
}
void TForm1::itgup3MouseLeave(QObject*) {
    ui_->itgup3->copyPicture(*ui_->up_normal);
}
void TForm1::itgup3MouseUp(QObject*) {
    ui_->itgup3->copyPicture(*ui_->up_hover);
}
void TForm1::itgdown3MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgdown3, 2, -1, sender);
}
void TForm1::itgdown3MouseEnter(QObject*) {
    ui_->itgdown3->copyPicture(*ui_->down_hover);
}
void TForm1::itgdown3MouseLeave(QObject*) {
    ui_->itgdown3->copyPicture(*ui_->down_normal);
}
void TForm1::itgdown3MouseUp(QObject*) {
    ui_->itgdown3->copyPicture(*ui_->down_hover);
}
void TForm1::itgup4MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgup4, 3, +1, sender);
}
void TForm1::itgup4MouseEnter(QObject*) {
    ui_->itgup4->copyPicture(*ui_->up_hover);
}
void TForm1::itgup4MouseLeave(QObject*) {
    ui_->itgup4->copyPicture(*ui_->up_normal);
}
void TForm1::itgup4MouseUp(QObject*) {
    ui_->itgup4->copyPicture(*ui_->up_hover);
}
void TForm1::itgdown4MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgdown4, 3, -1, sender);
}
void TForm1::itgdown4MouseEnter(QObject*) {
    ui_->itgdown4->copyPicture(*ui_->down_hover);
}
void TForm1::itgdown4MouseLeave(QObject*) {
    ui_->itgdown4->copyPicture(*ui_->down_normal);
}
void TForm1::itgdown4MouseUp(QObject*) {
    ui_->itgdown4->copyPicture(*ui_->down_hover);
}
// With method_translate off this pair steps level 4 like any other level; with it on,
// pressTimeArrow hands the press to nudgeStartPercentB.
void TForm1::itgup5MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgup5, 4, +1, sender);
}
void TForm1::itgup5MouseEnter(QObject*) {
    ui_->itgup5->copyPicture(*ui_->up_hover);
}
void TForm1::itgup5MouseLeave(QObject*) {
    ui_->itgup5->copyPicture(*ui_->up_normal);
}
void TForm1::itgup5MouseUp(QObject*) {
    ui_->itgup5->copyPicture(*ui_->up_hover);
}
void TForm1::itgdown5MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgdown5, 4, -1, sender);
}
void TForm1::itgdown5MouseEnter(QObject*) {
    ui_->itgdown5->copyPicture(*ui_->down_hover);
}
void TForm1::itgdown5MouseLeave(QObject*) {
    ui_->itgdown5->copyPicture(*ui_->down_normal);
}
void TForm1::itgdown5MouseUp(QObject*) {
    ui_->itgdown5->copyPicture(*ui_->down_hover);
}
// Level 5, the last level diverted in translation mode; itgup7 and itgup8 (levels 6 and 7) always
// step their times.
void TForm1::itgup6MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgup6, 5, +1, sender);
}
void TForm1::itgup6MouseEnter(QObject*) {
    ui_->itgup6->copyPicture(*ui_->up_hover);
}
void TForm1::itgup6MouseLeave(QObject*) {
    ui_->itgup6->copyPicture(*ui_->up_normal);
}
void TForm1::itgup6MouseUp(QObject*) {
    ui_->itgup6->copyPicture(*ui_->up_hover);
}
void TForm1::itgdown6MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgdown6, 5, -1, sender);
}
void TForm1::itgdown6MouseEnter(QObject*) {
    ui_->itgdown6->copyPicture(*ui_->down_hover);
}
void TForm1::itgdown6MouseLeave(QObject*) {
    ui_->itgdown6->copyPicture(*ui_->down_normal);
}
void TForm1::itgdown6MouseUp(QObject*) {
    ui_->itgdown6->copyPicture(*ui_->down_hover);
}
void TForm1::itgup7MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgup7, 6, +1, sender);
}
void TForm1::itgup7MouseEnter(QObject*) {
    ui_->itgup7->copyPicture(*ui_->up_hover);
}
void TForm1::itgup7MouseLeave(QObject*) {
    ui_->itgup7->copyPicture(*ui_->up_normal);
}
void TForm1::itgup7MouseUp(QObject*) {
    ui_->itgup7->copyPicture(*ui_->up_hover);
}
void TForm1::itgdown7MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgdown7, 6, -1, sender);
}
void TForm1::itgdown7MouseEnter(QObject*) {
    ui_->itgdown7->copyPicture(*ui_->down_hover);
}
void TForm1::itgdown7MouseLeave(QObject*) {
    ui_->itgdown7->copyPicture(*ui_->down_normal);
}
void TForm1::itgdown7MouseUp(QObject*) {
    ui_->itgdown7->copyPicture(*ui_->down_hover);
}
// Level 7, the highest of the seven time levels these handlers reach.
void TForm1::itgup8MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgup8, 7, +1, sender);
}
void TForm1::itgup8MouseEnter(QObject*) {
    ui_->itgup8->copyPicture(*ui_->up_hover);
}
void TForm1::itgup8MouseLeave(QObject*) {
    ui_->itgup8->copyPicture(*ui_->up_normal);
}
void TForm1::itgup8MouseUp(QObject*) {
    ui_->itgup8->copyPicture(*ui_->up_hover);
}
void TForm1::itgdown8MouseDown(QObject* sender) {
    pressTimeArrow(*this, *ui_->itgdown8, 7, -1, sender);
}
void TForm1::itgdown8MouseEnter(QObject*) {
    ui_->itgdown8->copyPicture(*ui_->down_hover);
}
void TForm1::itgdown8MouseLeave(QObject*) {
    ui_->itgdown8->copyPicture(*ui_->down_normal);
}
void TForm1::itgdown8MouseUp(QObject*) {
    ui_->itgdown8->copyPicture(*ui_->down_hover);
}

// Eluent-B share: 1 % a press; at 0 or 100 nothing happens, not even a recomputation.
void TForm1::ib1upMouseDown(QObject* sender) {
    // The pressed look is taken before the step, so it shows even when stepPercentB returns false
    // and get_mt is skipped.
    pressed(*ui_->ib1up, *ui_->up_pressed);
    if (arrows::stepPercentB(+1))
        get_mt(sender);
}
void TForm1::ib1upMouseEnter(QObject*) {
    ui_->ib1up->copyPicture(*ui_->up_hover);
}
void TForm1::ib1upMouseLeave(QObject*) {
    ui_->ib1up->copyPicture(*ui_->up_normal);
}
void TForm1::ib1upMouseUp(QObject*) {
    ui_->ib1up->copyPicture(*ui_->up_hover);
}
void TForm1::ib1downMouseDown(QObject* sender) {
    pressed(*ui_->ib1down, *ui_->down_pressed);
    if (arrows::stepPercentB(-1))
        get_mt(sender);
}
void TForm1::ib1downMouseEnter(QObject*) {
    ui_->ib1down->copyPicture(*ui_->down_hover);
}
void TForm1::ib1downMouseLeave(QObject*) {
    ui_->ib1down->copyPicture(*ui_->down_normal);
}
void TForm1::ib1downMouseUp(QObject*) {
    ui_->ib1down->copyPicture(*ui_->down_hover);
}

// Column temperature: 1 °C a press within the library's range; every press recomputes.
void TForm1::itempupMouseDown(QObject* sender) {
    pressed(*ui_->itempup, *ui_->up_pressed);
    // Any result of the step is not checked: get_mt runs even when the temperature is already at
    // the edge of the library's range.
    arrows::stepColumnTemperature(+1);
    get_mt(sender);
}
void TForm1::itempupMouseEnter(QObject*) {
    ui_->itempup->copyPicture(*ui_->up_hover);
}
void TForm1::itempupMouseLeave(QObject*) {
    ui_->itempup->copyPicture(*ui_->up_normal);
}
void TForm1::itempupMouseUp(QObject*) {
    ui_->itempup->copyPicture(*ui_->up_hover);
}
void TForm1::itempdownMouseDown(QObject* sender) {
    pressed(*ui_->itempdown, *ui_->down_pressed);
    arrows::stepColumnTemperature(-1);
    get_mt(sender);
}
void TForm1::itempdownMouseEnter(QObject*) {
    ui_->itempdown->copyPicture(*ui_->down_hover);
}
void TForm1::itempdownMouseLeave(QObject*) {
    ui_->itempdown->copyPicture(*ui_->down_normal);
}
void TForm1::itempdownMouseUp(QObject*) {
    ui_->itempdown->copyPicture(*ui_->down_hover);
}

// pH: 0.1 a press; every press recomputes. The down arrow looks pressed already under the pointer.
void TForm1::iphupMouseDown(QObject* sender) {
    pressed(*ui_->iphup, *ui_->up_pressed);
    // The +1 is one step for stepPh to scale, not one pH unit.
    arrows::stepPh(+1);
    get_mt(sender);
}
void TForm1::iphupMouseEnter(QObject*) {
    ui_->iphup->copyPicture(*ui_->up_hover);
}
void TForm1::iphupMouseLeave(QObject*) {
    ui_->iphup->copyPicture(*ui_->up_normal);
}
void TForm1::iphupMouseUp(QObject*) {
    ui_->iphup->copyPicture(*ui_->up_hover);
}
void TForm1::iphdownMouseDown(QObject* sender) {
    pressed(*ui_->iphdown, *ui_->down_pressed);
    arrows::stepPh(-1);
    get_mt(sender);
}
void TForm1::iphdownMouseEnter(QObject*) {
    ui_->iphdown->copyPicture(*ui_->down_pressed);
}
void TForm1::iphdownMouseLeave(QObject*) {
    ui_->iphdown->copyPicture(*ui_->down_normal);
}
void TForm1::iphdownMouseUp(QObject*) {
    ui_->iphdown->copyPicture(*ui_->down_hover);
}

// Translated flow: to the next tenth of a mL/min; the recomputation keeps it. No pressed look.
void TForm1::iuplcflowMouseDown(QObject* sender) {
    // These two flow arrows recompute through recompute with KeepFlow instead of get_mt, the only
    // handlers in this file that take that path.
    arrows::stepTranslatedFlow(+1);
    inputs::recompute(*this, inputs::Recompute::KeepFlow, sender);
}
// The hover and normal looks still change on these arrows; only a press leaves the picture as it
// is.
void TForm1::iuplcflowMouseEnter(QObject*) {
    ui_->iuplcflow->copyPicture(*ui_->up_hover);
}
void TForm1::iuplcflowMouseLeave(QObject*) {
    ui_->iuplcflow->copyPicture(*ui_->up_normal);
}
void TForm1::iuplcflowMouseUp(QObject*) {
    ui_->iuplcflow->copyPicture(*ui_->up_hover);
}
void TForm1::idownlcflowMouseDown(QObject* sender) {
    arrows::stepTranslatedFlow(-1);
    inputs::recompute(*this, inputs::Recompute::KeepFlow, sender);
}
void TForm1::idownlcflowMouseEnter(QObject*) {
    ui_->idownlcflow->copyPicture(*ui_->down_hover);
}
void TForm1::idownlcflowMouseLeave(QObject*) {
    ui_->idownlcflow->copyPicture(*ui_->down_normal);
}
void TForm1::idownlcflowMouseUp(QObject*) {
    ui_->idownlcflow->copyPicture(*ui_->down_hover);
}

// List droppers: a press opens the list; choosing an item runs the list's own change handler.
void TForm1::IchromatogramMouseDown(QObject*) {
    // This dropper and the next two change no picture: a press only opens the combo box.
    ui_->DisplayCombo->setDroppedDown(true);
}
void TForm1::Image19MouseDown(QObject*) {
    ui_->VanDeemterVelocity->setDroppedDown(true);
}
void TForm1::Image20MouseDown(QObject*) {
    ui_->cminsec->setDroppedDown(true);
}
void TForm1::Image17MouseDown(QObject*) {
    // The pressed look is set before the list opens; Image17MouseLeave puts back pres_norm.
    ui_->Image17->copyPicture(*ui_->pres_pressed);
    ui_->cminsec2->setDroppedDown(true);
}
void TForm1::Image17MouseEnter(QObject*) {
    ui_->Image17->copyPicture(*ui_->pres_hover);
}
void TForm1::Image17MouseLeave(QObject*) {
    ui_->Image17->copyPicture(*ui_->pres_norm);
}
// Image2 and Image18 share these; the look shows on Image18.
void TForm1::Image2MouseDown(QObject*) {
    ui_->Image18->copyPicture(*ui_->pres_pressed);
    ui_->Combogasmt->setDroppedDown(true);
}
void TForm1::Image2MouseEnter(QObject*) {
    ui_->Image18->copyPicture(*ui_->pres_hover);
}
void TForm1::Image2MouseLeave(QObject*) {
    ui_->Image18->copyPicture(*ui_->pres_norm);
}
void TForm1::Image3MouseDown(QObject*) {
    ui_->Image3->copyPicture(*ui_->pres_pressed);
    ui_->combogasfc1->setDroppedDown(true);
}
void TForm1::Image3MouseEnter(QObject*) {
    ui_->Image3->copyPicture(*ui_->pres_hover);
}
void TForm1::Image3MouseLeave(QObject*) {
    ui_->Image3->copyPicture(*ui_->pres_norm);
}
// ipeaklabel swaps hover and normal looks but shows no pressed one; a press only opens ComboBox3.
void TForm1::ipeaklabelMouseDown(QObject*) {
    ui_->ComboBox3->setDroppedDown(true);
}
void TForm1::ipeaklabelMouseEnter(QObject*) {
    ui_->ipeaklabel->copyPicture(*ui_->pres_hover);
}
void TForm1::ipeaklabelMouseLeave(QObject*) {
    ui_->ipeaklabel->copyPicture(*ui_->pres_norm);
}
void TForm1::iphaseMouseDown(QObject*) {
    ui_->clccolumnnames->setDroppedDown(true);
}

// The time unit of the van Deemter view: minutes and seconds in turn; the result chart is redrawn.
void TForm1::iminsecMouseDown(QObject* sender) {
    ui_->iminsec->copyPicture(*ui_->pres_pressed);
    // The caption is the only record of the unit: "min" now means the switch goes to seconds, and
    // any other caption goes back to minutes.
    const bool to_seconds = ui_->lsecmin->caption() == QStringLiteral("min");
    ui_->lsecmin->setCaption(to_seconds ? QStringLiteral("sec") : QStringLiteral("min"));
    // Seconds take factor 1 and minutes 60: a press while "min" shows sets "sec" and 1, the next
    // press "min" and 60.
    engine::time_unit_factor = to_seconds ? 1 : 60;
    // redraw_chart is raised only around this reset_screen call and lowered right after, so later
    // reset_screen calls do not see it set.
    engine::redraw_chart = true;
    reset_screen(sender);
    engine::redraw_chart = false;
}
void TForm1::iminsecMouseEnter(QObject*) {
    ui_->iminsec->copyPicture(*ui_->pres_hover);
}
void TForm1::iminsecMouseLeave(QObject*) {
    ui_->iminsec->copyPicture(*ui_->pres_norm);
}

// The expand button beside the result chart: the chart 470 pixels wider, its controls moved along.
void TForm1::iex2Click(QObject* sender) {
    Ui::TForm1& f = *ui_;
    // Nothing is widened unless the original slot holds at least one compound (comp_no above 0).
    if (engine::engine_state->comp_no[engine::original_slot] <= 0)
        return;
    // Chart1 grows by this amount and ScrollBar1, Lelutiontemperatures and Ichromatogram shift by
    // it; DisplayChart1 moves only 370 and pminsec is placed at an absolute left.
    constexpr int wider = 470;
    f.Chart1->setWidth(f.Chart1->width() + wider);
    f.ScrollBar1->setLeft(f.ScrollBar1->left() + wider);
    f.Lelutiontemperatures->setLeft(f.Lelutiontemperatures->left() + wider);
    f.Ichromatogram->setLeft(f.Ichromatogram->left() + wider);
    // Must follow the move of ScrollBar1: ScrollBar4 takes its already shifted left, so the two
    // line up.
    f.ScrollBar4->setLeft(f.ScrollBar1->left());
    f.DisplayChart1->setLeft(f.DisplayChart1->left() + 370);
    f.pminsec->setLeft(235);
    // The shrink buttons appear and both expand buttons hide, so the widening cannot be applied a
    // second time from iex1 or iex2.
    f.ishra->setVisible(true);
    f.ishrb->setVisible(true);
    f.iex1->setVisible(false);
    f.iex2->setVisible(false);
    // The chromatogram is drawn again at the new width.
    chromatogram(sender);
}

// "Click to return to Modeler": the modeller's radio, whose click lays the modeller out.
void TForm1::Label125Click(QObject* sender) {
    // setChecked(true) on a radio already checked changes nothing, so rchromClick is called
    // directly to lay the modeller out again.
    if (ui_->rchrom->isChecked())
        rchromClick(sender);
    else
        ui_->rchrom->setChecked(true);
}

// The two layout toggles flip the same wide-layout flag, each with its own panel moves.
void TForm1::Label135Click(QObject* sender) {
    Ui::TForm1& f = *ui_;
    // The flag is shared with lsimplecomplexClick, so a click on either toggle changes what the
    // next click on the other does.
    window_state::wide_layout = !window_state::wide_layout;
    const bool wide = window_state::wide_layout;
    // Panels move by a relative 21 pixels, up when going wide and back down when not, so two
    // clicks restore them: a top of 100 goes to 79 and back to 100.
    const int shift = wide ? -21 : 21;
    f.pflowpressureprogram->setTop(f.pflowpressureprogram->top() + shift);
    f.poven->setTop(f.poven->top() + shift);
    f.probustrange->setVisible(!wide);
    // presorobust gets an absolute top, 76 wide and 54 narrow, so it cannot drift however often
    // the flag flips.
    f.presorobust->setTop(wide ? 76 : 54);
    // The screen is rebuilt for the new layout; lsimplecomplexClick below does not call
    // reset_screen.
    reset_screen(sender);
}
void TForm1::lsimplecomplexClick(QObject*) {
    Ui::TForm1& f = *ui_;
    window_state::wide_layout = !window_state::wide_layout;
    // Going wide only shows pfill and sets the caption; the early return leaves pgraph and pback
    // at the widths they had.
    if (window_state::wide_layout) {
        f.pfill->setVisible(true);
        f.lsimplecomplex->setCaption(QStringLiteral("Simple"));
        return;
    }
    // pback is derived from pmtmain's current width, so it follows any earlier change to pmtmain:
    // a width of 900 gives 980.
    f.pgraph->setWidth(1);
    f.pfill->setVisible(false);
    f.pback->setWidth(f.pmtmain->width() + 80);
    f.lsimplecomplex->setCaption(QStringLiteral("Complex"));
}
