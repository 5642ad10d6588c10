// Handlers of the three oven temperature program grids (ramps in °C/min, temperatures in °C, holds
// typed in min), of the number of ramps of all three programs and of the column-efficiency slider.

#include "inputs/oven_grid.h"

#include "inputs/edit_protocol.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "toolkit/edit.h"
#include "toolkit/trackbar.h"
#include "ui_phase.h"

namespace {

// Exit is exitHold or exitOvenField. Either one checks and stores through the field's row and
// returns whether the row's recompute is due. A fresh window check is built on every exit.
template <class Exit>
void exitOven(TForm1& window, toolkit::Edit& edit, const inputs::oven::OvenField& field, Exit exit,
              QObject* sender) {
    // A refused or unchanged value returns false, so nothing is recomputed. Otherwise the row's
    // recompute kind decides what runs (None for ramp21, Translation for most rows), and the
    // sender is passed on.
    if (exit(field, edit, inputs::windowCheck(window)))
        inputs::recompute(window, field.row.recompute, sender);
}

} // namespace

// Enter keeps the field's text; Exit checks, stores and recomputes by the field's row.
#define OVEN_FIELD(ENTER, EXIT, EDIT, ROW, CHECK)                                                            \
    void TForm1::ENTER(QObject*) {                                                                           \
        inputs::enterField(*ui_->EDIT);                                                                      \
    }                                                                                                        \
    void TForm1::EXIT(QObject* sender) {                                                                     \
        exitOven(*this, *ui_->EDIT, inputs::oven::ROW, inputs::oven::CHECK, sender);                         \
    }

// Each line ties a control to a table entry by position: holds[0] to holds[17] follow hold11 to
// hold36, and the temperature and ramp tables follow their fields the same way. Reordering a table
// in oven_grid.cpp moves these fields onto other rows. The generated names (Hold12Enter, TEmp13it,
// t and the rest) must match TForm1's declarations and the member pointers used in
// panel_wiring.cpp.
OVEN_FIELD(hold11Enter, hold11Exit, hold11, holds[0], exitHold)
OVEN_FIELD(Hold12Enter, Hold12Exit, hold12, holds[1], exitHold)
OVEN_FIELD(Hold13Enter, Hold13Exit, hold13, holds[2], exitHold)
OVEN_FIELD(hold14Enter, hold14Exit, hold14, holds[3], exitHold)
OVEN_FIELD(hold15Enter, hold15Exit, hold15, holds[4], exitHold)
OVEN_FIELD(hold16Enter, hold16Exit, hold16, holds[5], exitHold)
OVEN_FIELD(hold21Enter, hold21Exit, hold21, holds[6], exitHold)
OVEN_FIELD(hold22Enter, hold22Exit, hold22, holds[7], exitHold)
OVEN_FIELD(hold23Enter, hold23Exit, hold23, holds[8], exitHold)
OVEN_FIELD(hold24Enter, hold24Exit, hold24, holds[9], exitHold)
OVEN_FIELD(hold25Enter, hold25Exit, hold25, holds[10], exitHold)
OVEN_FIELD(hold26Enter, hold26Exit, hold26, holds[11], exitHold)
OVEN_FIELD(hold31Enter, hold31Exit, hold31, holds[12], exitHold)
OVEN_FIELD(hold32Enter, hold32Exit, hold32, holds[13], exitHold)
OVEN_FIELD(hold33Enter, hold33Exit, hold33, holds[14], exitHold)
OVEN_FIELD(hold34Enter, hold34Exit, hold34, holds[15], exitHold)
OVEN_FIELD(hold35Enter, hold35Exit, hold35, holds[16], exitHold)
OVEN_FIELD(hold36Enter, hold36Exit, hold36, holds[17], exitHold)
OVEN_FIELD(temp11Enter, temp11Exit, temp11, temperatures[0], exitOvenField)
OVEN_FIELD(Temp12Enter, Temp12Exit, temp12, temperatures[1], exitOvenField)
OVEN_FIELD(TEmp13Enter, TEmp13it, temp13, temperatures[2], exitOvenField)
OVEN_FIELD(temp14Enter, temp14Exit, temp14, temperatures[3], exitOvenField)
OVEN_FIELD(t, temp15Exit, temp15, temperatures[4], exitOvenField)
OVEN_FIELD(temp16Enter, temp16Exit, temp16, temperatures[5], exitOvenField)
OVEN_FIELD(temp21Enter, temp21Exit, temp21, temperatures[6], exitOvenField)
OVEN_FIELD(temp22Enter, temp22Exit, temp22, temperatures[7], exitOvenField)
OVEN_FIELD(temp23Enter, temp23Exit, temp23, temperatures[8], exitOvenField)
OVEN_FIELD(temp24Enter, temp24Exit, temp24, temperatures[9], exitOvenField)
OVEN_FIELD(temp25Enter, temp25Exit, temp25, temperatures[10], exitOvenField)
OVEN_FIELD(temp26Enter, temp26Exit, temp26, temperatures[11], exitOvenField)
OVEN_FIELD(Temp31Enter, Temp31Exit, Temp31, temperatures[12], exitOvenField)
OVEN_FIELD(temp32Enter, temp32Exit, temp32, temperatures[13], exitOvenField)
OVEN_FIELD(temp33Enter, temp33Exit, temp33, temperatures[14], exitOvenField)
OVEN_FIELD(temp34Enter, temp34Exit, temp34, temperatures[15], exitOvenField)
OVEN_FIELD(temp35Enter, temp35Exit, temp35, temperatures[16], exitOvenField)
OVEN_FIELD(temp36Enter, temp36Exit, temp36, temperatures[17], exitOvenField)
OVEN_FIELD(ramp11Enter, ramp11Exit, ramp11, ramps[0], exitOvenField)
OVEN_FIELD(ramp12Enter, ramp12Exit, ramp12, ramps[1], exitOvenField)
OVEN_FIELD(ramp13Enter, ramp13Exit, ramp13, ramps[2], exitOvenField)
OVEN_FIELD(ramp14Enter, ramp14Exit, ramp14, ramps[3], exitOvenField)
OVEN_FIELD(ramp15Enter, ramp15Exit, ramp15, ramps[4], exitOvenField)
OVEN_FIELD(ramp21Enter, ramp21Exit, ramp21, ramps[5], exitOvenField)
OVEN_FIELD(ramp22Enter, ramp22Exit, ramp22, ramps[6], exitOvenField)
OVEN_FIELD(ramp23Enter, ramp23Exit, ramp23, ramps[7], exitOvenField)
OVEN_FIELD(ramp24Enter, ramp24Exit, ramp24, ramps[8], exitOvenField)
OVEN_FIELD(ramp25Enter, ramp25Exit, ramp25, ramps[9], exitOvenField)
OVEN_FIELD(ramp31Enter, ramp31Exit, ramp31, ramps[10], exitOvenField)
OVEN_FIELD(ramp32Enter, ramp32Exit, ramp32, ramps[11], exitOvenField)
OVEN_FIELD(ramp33Enter, ramp33Exit, ramp33, ramps[12], exitOvenField)
OVEN_FIELD(ramp34Enter, ramp34Exit, ramp34, ramps[13], exitOvenField)
OVEN_FIELD(ramp35Enter, ramp35Exit, ramp35, ramps[14], exitOvenField)

#undef OVEN_FIELD

void TForm1::MaxLevel1Enter(QObject*) {
    // As in the grid fields, entering keeps the text that the exit later starts from.
    inputs::enterField(*ui_->MaxLevel1);
}
// The number of ramps of all three programs; the rows that become new are emptied.
void TForm1::MaxLevel1Exit(QObject* sender) {
    // The typed number of ramps must lie between 1 and 5. The lambda is the field's store: it
    // prepares the rows that become new and sets every program's level count.
    const auto outcome =
        inputs::exitField(*ui_->MaxLevel1, inputs::windowCheck(*this), {1, 5}, [this](double ramps) {
            inputs::oven::setRampCount(ramps, [this](const std::string& name) {
                // setRampCount names fields as ramp, temp or hold followed by program and level
                // digits, and findChild looks them up by object name. A name with no matching edit
                // is skipped. Temperature names start at level 2, so Temp31 is never asked for.
                if (auto* field = findChild<toolkit::Edit*>(QString::fromStdString(name)))
                    field->setText(QString());
            });
        });
    // Only a changed count reruns get_mt. An unchanged or refused entry leaves the method as it
    // was.
    if (outcome == inputs::Outcome::Changed)
        get_mt(sender);
}

void TForm1::tcolumneffChange(QObject* sender) {
    // The slider reports every move, but get_mt runs only when the stored efficiency really
    // differs. For example, moving back to the position already kept runs nothing.
    if (inputs::oven::storeColumnEfficiency(ui_->tcolumneff->position()))
        get_mt(sender);
}
