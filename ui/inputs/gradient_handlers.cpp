// Handlers of the gradient program: the time (min), %B and flow (mL/min) cells of both grids, the
// first-level flow fields and the number of steps of the method being edited.

#include "base/number_format.h"
#include "inputs/gradient_flow.h"
#include "inputs/gradient_grid.h"
#include "inputs/instrument_fields.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"

#include "inputs/edit_protocol.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/palette.h"
#include "toolkit/radiobutton.h"
#include "ui_phase.h"

#include <algorithm>

using inputs::enterField;
using inputs::exitAndRecompute;
namespace gradient = inputs::gradient;

namespace {

// The %B cells of the left grid take their text without surrounding blanks before the check.
void leftPercentBExit(TForm1& w, toolkit::Edit& cell, int level, QObject* sender) {
    // The text goes out to std::string for engine::trimmed and comes back, and it is written into
    // the cell itself, so both the check and the grid see the value without blanks, e.g. " 40 "
    // becomes "40".
    cell.setText(QString::fromStdString(engine::trimmed(cell.text().toStdString())));
    // Index level - 1 because left_percent_b holds level 1 at position 0; the handlers below pass
    // levels 1 to 8, matching the array's eight rows.
    exitAndRecompute(w, cell, gradient::left_percent_b[level - 1], sender);
}

} // namespace

// Left grid, time column: the isocratic run time, then the times at which levels 2 to 8 are reached.
void TForm1::pramp10Enter(QObject*) {
    // Each Enter handler here does nothing but hand its cell to enterField, and each Exit handler
    // passes that same cell with the field row of its position in the grid.
    enterField(*ui_->pramp10);
}
void TForm1::pramp10Exit(QObject* sender) {
    // The field row decides the range, the store and the recompute kind; this handler supplies
    // only the cell and the sender passed on to exitAndRecompute.
    exitAndRecompute(*this, *ui_->pramp10, gradient::left_times[0], sender);
}
void TForm1::pramp11Enter(QObject*) {
    enterField(*ui_->pramp11);
}
void TForm1::pramp11Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp11, gradient::left_times[1], sender);
}
void TForm1::pramp12Enter(QObject*) {
    enterField(*ui_->pramp12);
}
void TForm1::pramp12Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp12, gradient::left_times[2], sender);
}
void TForm1::pramp13Enter(QObject*) {
    enterField(*ui_->pramp13);
}
void TForm1::pramp13Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp13, gradient::left_times[3], sender);
}
void TForm1::pramp14Enter(QObject*) {
    enterField(*ui_->pramp14);
}
void TForm1::pramp14Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp14, gradient::left_times[4], sender);
}
void TForm1::pramp15Enter(QObject*) {
    enterField(*ui_->pramp15);
}
void TForm1::pramp15Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp15, gradient::left_times[5], sender);
}
void TForm1::pramp16Enter(QObject*) {
    enterField(*ui_->pramp16);
}
void TForm1::pramp16Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp16, gradient::left_times[6], sender);
}
void TForm1::pramp17Enter(QObject*) {
    enterField(*ui_->pramp17);
}
void TForm1::pramp17Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp17, gradient::left_times[7], sender);
}
// A mouse press only moves focus to the cell through focusField; the value is checked and stored
// on exit, not here.
void TForm1::pramp11MouseDown(QObject*) {
    inputs::focusField(*ui_->pramp11);
}
void TForm1::pramp12MouseDown(QObject*) {
    inputs::focusField(*ui_->pramp12);
}
void TForm1::pramp13MouseDown(QObject*) {
    inputs::focusField(*ui_->pramp13);
}
void TForm1::pramp14MouseDown(QObject*) {
    inputs::focusField(*ui_->pramp14);
}
void TForm1::pramp15MouseDown(QObject*) {
    inputs::focusField(*ui_->pramp15);
}
void TForm1::pramp16MouseDown(QObject*) {
    inputs::focusField(*ui_->pramp16);
}
void TForm1::pramp17MouseDown(QObject*) {
    inputs::focusField(*ui_->pramp17);
}

// Left grid, %B column: levels 1 to 8.
void TForm1::pres11Enter(QObject*) {
    enterField(*ui_->pres11);
}
void TForm1::pres11Exit(QObject* sender) {
    // Level 1's field row is the one %B row carrying raiseLevelsToStart, so this cell alone among
    // the %B cells is tied to that whole-program engine call.
    leftPercentBExit(*this, *ui_->pres11, 1, sender);
}
void TForm1::pres12Enter(QObject*) {
    enterField(*ui_->pres12);
}
void TForm1::pres12Exit(QObject* sender) {
    leftPercentBExit(*this, *ui_->pres12, 2, sender);
}
void TForm1::pres13Enter(QObject*) {
    enterField(*ui_->pres13);
}
void TForm1::pres13Exit(QObject* sender) {
    leftPercentBExit(*this, *ui_->pres13, 3, sender);
}
void TForm1::pres14Enter(QObject*) {
    enterField(*ui_->pres14);
}
void TForm1::pres14Exit(QObject* sender) {
    // From level 4 on, the field row also carries engine::refuses_flat_level, which levels 1 to 3
    // do not.
    leftPercentBExit(*this, *ui_->pres14, 4, sender);
}
void TForm1::pres15Enter(QObject*) {
    enterField(*ui_->pres15);
}
void TForm1::pres15Exit(QObject* sender) {
    leftPercentBExit(*this, *ui_->pres15, 5, sender);
}
void TForm1::pres16Enter(QObject*) {
    enterField(*ui_->pres16);
}
void TForm1::pres16Exit(QObject* sender) {
    leftPercentBExit(*this, *ui_->pres16, 6, sender);
}
void TForm1::pres17Enter(QObject*) {
    enterField(*ui_->pres17);
}
void TForm1::pres17Exit(QObject* sender) {
    leftPercentBExit(*this, *ui_->pres17, 7, sender);
}
void TForm1::pres18Enter(QObject*) {
    enterField(*ui_->pres18);
}
void TForm1::pres18Exit(QObject* sender) {
    leftPercentBExit(*this, *ui_->pres18, 8, sender);
}
void TForm1::pres11MouseDown(QObject*) {
    inputs::focusField(*ui_->pres11);
}
void TForm1::pres12MouseDown(QObject*) {
    inputs::focusField(*ui_->pres12);
}
void TForm1::pres13MouseDown(QObject*) {
    inputs::focusField(*ui_->pres13);
}
void TForm1::pres14MouseDown(QObject*) {
    inputs::focusField(*ui_->pres14);
}
void TForm1::pres15MouseDown(QObject*) {
    inputs::focusField(*ui_->pres15);
}
void TForm1::pres16MouseDown(QObject*) {
    inputs::focusField(*ui_->pres16);
}
void TForm1::pres17MouseDown(QObject*) {
    inputs::focusField(*ui_->pres17);
}
void TForm1::pres18MouseDown(QObject*) {
    inputs::focusField(*ui_->pres18);
}

// Right grid, time column: rows 1 to 6 (rows 7 to 9 run the handlers of row 6).
void TForm1::pramp20Enter(QObject*) {
    enterField(*ui_->pramp20);
}
void TForm1::pramp20Exit(QObject* sender) {
    // The right time rows are bound to engine::continued_time_range and store_continued_time, not
    // to the left grid's program rules.
    exitAndRecompute(*this, *ui_->pramp20, gradient::right_times[0], sender);
}
void TForm1::pramp21Enter(QObject*) {
    enterField(*ui_->pramp21);
}
void TForm1::pramp21Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp21, gradient::right_times[1], sender);
}
void TForm1::pramp22Enter(QObject*) {
    enterField(*ui_->pramp22);
}
void TForm1::pramp22Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp22, gradient::right_times[2], sender);
}
void TForm1::pramp23Enter(QObject*) {
    enterField(*ui_->pramp23);
}
void TForm1::pramp23Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp23, gradient::right_times[3], sender);
}
void TForm1::pramp24Enter(QObject*) {
    enterField(*ui_->pramp24);
}
void TForm1::pramp24Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp24, gradient::right_times[4], sender);
}
void TForm1::pramp25Enter(QObject*) {
    enterField(*ui_->pramp25);
}
void TForm1::pramp25Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pramp25, gradient::right_times[5], sender);
}

// Right grid, %B column: rows 1 to 6 (rows 7 to 9 run the handlers of row 6).
void TForm1::pres21Enter(QObject*) {
    enterField(*ui_->pres21);
}
void TForm1::pres21Exit(QObject* sender) {
    // All six %B rows of the right grid carry Recompute::Translation, unlike the right flow rows,
    // whose recompute kind differs from row to row.
    exitAndRecompute(*this, *ui_->pres21, gradient::right_percent_b[0], sender);
}
void TForm1::pres22Enter(QObject*) {
    enterField(*ui_->pres22);
}
void TForm1::pres22Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pres22, gradient::right_percent_b[1], sender);
}
void TForm1::pres23Enter(QObject*) {
    enterField(*ui_->pres23);
}
void TForm1::pres23Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pres23, gradient::right_percent_b[2], sender);
}
void TForm1::pres24Enter(QObject*) {
    enterField(*ui_->pres24);
}
void TForm1::pres24Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pres24, gradient::right_percent_b[3], sender);
}
void TForm1::pres25Enter(QObject*) {
    enterField(*ui_->pres25);
}
void TForm1::pres25Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pres25, gradient::right_percent_b[4], sender);
}
void TForm1::pres26Enter(QObject*) {
    enterField(*ui_->pres26);
}
void TForm1::pres26Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->pres26, gradient::right_percent_b[5], sender);
}
// Hovering over the translation's fourth %B lights the first saved-solution name.
void TForm1::pres24MouseEnter(QObject*) {
    // Entering paints the label in palette::hover_text and leaving sets palette::title_text, a
    // fixed colour rather than whatever the label had before.
    ui_->llib1->setFontColor(palette::hover_text);
}
void TForm1::pres24MouseLeave(QObject*) {
    ui_->llib1->setFontColor(palette::title_text);
}

// Left grid, flow column: the first-level flow (field and row 1), rows 2 to 6.
void TForm1::einitialflowEnter(QObject*) {
    enterField(*ui_->einitialflow);
}
void TForm1::einitialflowExit(QObject* sender) {
    // The first-level flow field and row 1 (ehold11) share storeFirstFlow, so both write the same
    // first flow; the field takes its bounds from first_flow_range, the row from
    // program_flow_range.
    exitAndRecompute(*this, *ui_->einitialflow, gradient::einitialflow, sender);
}
void TForm1::ehold11Enter(QObject*) {
    enterField(*ui_->ehold11);
}
void TForm1::ehold11Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold11, gradient::left_flows[0], sender);
}
void TForm1::ehold12Enter(QObject*) {
    enterField(*ui_->ehold12);
}
void TForm1::ehold12Exit(QObject* sender) {
    // From row 2 on, the left flows store through engine::store_program_flow with the row number
    // of their field row.
    exitAndRecompute(*this, *ui_->ehold12, gradient::left_flows[1], sender);
}
void TForm1::ehold13Enter(QObject*) {
    enterField(*ui_->ehold13);
}
void TForm1::ehold13Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold13, gradient::left_flows[2], sender);
}
void TForm1::ehold14Enter(QObject*) {
    enterField(*ui_->ehold14);
}
void TForm1::ehold14Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold14, gradient::left_flows[3], sender);
}
void TForm1::ehold15Enter(QObject*) {
    enterField(*ui_->ehold15);
}
void TForm1::ehold15Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold15, gradient::left_flows[4], sender);
}
void TForm1::ehold16Enter(QObject*) {
    enterField(*ui_->ehold16);
}
void TForm1::ehold16Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold16, gradient::left_flows[5], sender);
}

// Right grid, flow column: the translation's first flow (field and row 1), rows 2 to 6.
void TForm1::einitialflow2Enter(QObject*) {
    enterField(*ui_->einitialflow2);
}
void TForm1::einitialflow2Exit(QObject* sender) {
    // This field and right row 1 carry Recompute::KeepFlow; storeRightFlow still calls
    // takeTranslatedFlowAsOwn whenever the engine's store returns true.
    exitAndRecompute(*this, *ui_->einitialflow2, gradient::einitialflow2, sender);
}
void TForm1::ehold21Enter(QObject*) {
    enterField(*ui_->ehold21);
}
void TForm1::ehold21Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold21, gradient::right_flows[0], sender);
}
void TForm1::ehold22Enter(QObject*) {
    enterField(*ui_->ehold22);
}
void TForm1::ehold22Exit(QObject* sender) {
    // Rows 2 to 4 of the right flows carry Recompute::Translation, while rows 5 and 6 (ehold25,
    // ehold26) carry Recompute::None.
    exitAndRecompute(*this, *ui_->ehold22, gradient::right_flows[1], sender);
}
void TForm1::ehold23Enter(QObject*) {
    enterField(*ui_->ehold23);
}
void TForm1::ehold23Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold23, gradient::right_flows[2], sender);
}
void TForm1::ehold24Enter(QObject*) {
    enterField(*ui_->ehold24);
}
void TForm1::ehold24Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold24, gradient::right_flows[3], sender);
}
void TForm1::ehold25Enter(QObject*) {
    enterField(*ui_->ehold25);
}
void TForm1::ehold25Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold25, gradient::right_flows[4], sender);
}
void TForm1::ehold26Enter(QObject*) {
    enterField(*ui_->ehold26);
}
void TForm1::ehold26Exit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ehold26, gradient::right_flows[5], sender);
}

void TForm1::einitialflowMouseDown(QObject*) {
    inputs::focusField(*ui_->einitialflow);
}
void TForm1::einitialflow2MouseDown(QObject*) {
    inputs::focusField(*ui_->einitialflow2);
}
void TForm1::elclevelsMouseDown(QObject*) {
    inputs::focusField(*ui_->elclevels);
}

// Number of steps.
void TForm1::elclevelsEnter(QObject*) {
    enterField(*ui_->elclevels);
}

void TForm1::elclevelsExit(QObject* sender) {
    Ui::TForm1& f = *ui_;
    double steps = 0;
    // The count must lie between 2 and 8; the lambda copies the accepted number into steps, and a
    // refused entry returns before setLevelCount is reached, so the program keeps its old count.
    if (inputs::exitField(*f.elclevels, inputs::windowCheck(*this), {2, 8},
                          [&steps](double v) { steps = v; }) == inputs::Outcome::Refused)
        return;
    // Both sides are trimmed before comparing, so retyping the same count, say " 4" over "4",
    // starts nothing; only a different text reaches setLevelCount and get_mt.
    if (engine::trimmed(f.elclevels->text().toStdString()) != engine::trimmed(engine::saved_edit_text)) {
        const gradient::LevelCountChange change = gradient::setLevelCount(steps);
        // Only a growth writes grid cells here; with fewer levels no cell is touched before
        // get_mt.
        if (change.new_count > change.old_count) {
            // The added rows hold a blank, which the refresh replaces with the time and %B of their
            // new levels (one minute apart, at the program's highest %B): the grid shows the program
            // that every figure of the page is worked out for. The rows beyond stay empty.
            toolkit::Edit* const times[] = {f.pramp12, f.pramp13, f.pramp14, f.pramp15, f.pramp16, f.pramp17};
            // Position 0 of each array is grid row 3: the time cell of row r is pramp1(r - 1),
            // since row r is reached at the time of level r - 1, while the %B and flow cells are
            // pres1r and ehold1r.
            toolkit::Edit* const percent_b[] = {f.pres13, f.pres14, f.pres15, f.pres16, f.pres17, f.pres18};
            toolkit::Edit* const flows[] = {f.ehold13, f.ehold14, f.ehold15, f.ehold16, f.ehold17, f.ehold18};
            // Rows 1 and 2 are never touched, as a program has at least two steps. Example: going
            // from 3 to 6 steps runs rows 4 to 8, giving rows 4 to 6 a single blank and emptying
            // rows 7 and 8; going from 2 to 4 starts at row 3.
            for (int row = std::max(change.old_count + 1, 3); row <= 8; ++row) {
                // A single blank marks a row inside the new count, an empty text a row beyond it.
                const QString cell = row <= change.new_count ? QStringLiteral(" ") : QString();
                times[row - 3]->setText(cell);
                percent_b[row - 3]->setText(cell);
                // A flow cell of an added row is blanked only when empty, so a flow already typed
                // there stays; flow cells beyond the new count are not cleared.
                if (row <= change.new_count && flows[row - 3]->text().isEmpty())
                    flows[row - 3]->setText(cell);
            }
        }
        // Runs after every changed count, larger or smaller, once setLevelCount has already
        // rewritten the program.
        get_mt(sender);
    }
}
