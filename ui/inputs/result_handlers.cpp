// Handlers of the result-panel fields (compound retention time, critical-pair resolution,
// injections), the van Deemter plot compound and the two-dimensional GC and extra-level fields.
#include "base/number_format.h"
#include "state/common_stuff.h"
#include "state/shared_statics.h"

#include "inputs/edit_protocol.h"
#include "inputs/result_fields.h"
#include "inputs/window_fields.h"
#include "main/phase.h"
#include "results/van_deemter_chart.h"
#include "toolkit/edit.h"
#include "toolkit/scrollbar.h"
#include "ui_phase.h"

using inputs::enterField;
using inputs::exitAndRecompute;
namespace panel = inputs::results_panel;

void TForm1::epaEnter(QObject*) {
    enterField(*ui_->epa);
}
void TForm1::epaExit(QObject* sender) {
    if (panel::exitRetentionTime(*ui_->epa, inputs::windowCheck(*this)))
        reset_screen(sender);
}
void TForm1::ecriticalpairrsEnter(QObject*) {
    enterField(*ui_->ecriticalpairrs);
}
void TForm1::ecriticalpairrsExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ecriticalpairrs, panel::ecriticalpairrs, sender);
}
void TForm1::eno_injectionsEnter(QObject*) {
    enterField(*ui_->eno_injections);
}
// Every accepted count is refreshed: both fields then show it as the method counts it ("+5", "5." and
// "00005" as 5, "1e+2" as 100), here and on the flow-calculator page.
void TForm1::eno_injectionsExit(QObject* sender) {
    inputs::Outcome outcome{};
    inputs::exitRow(panel::eno_injections, *ui_->eno_injections, inputs::windowCheck(*this), &outcome);
    if (outcome == inputs::Outcome::Refused)
        return;
    reset_screen(sender);
}
void TForm1::ehplotEnter(QObject*) {
    enterField(*ui_->ehplot);
}
// A new plot compound moves the compound scroll bar and redraws the van Deemter charts.
void TForm1::ehplotExit(QObject*) {
    toolkit::Edit& field = *ui_->ehplot;
    inputs::Outcome outcome{};
    inputs::exitRow(panel::ehplot, field, inputs::windowCheck(*this), &outcome);
    if (outcome != inputs::Outcome::Changed)
        return;
    ui_->ScrollBar2->setPosition(panel::plotPosition(*engine::parse_number(field.text().toStdString())));
    results::chrom_chart2(*this);
    const engine::common_stuff& cs = *engine::engine_state;
    if (cs.gcxgc || cs.dual_column)
        results::chrom_chart3(*this);
}
void TForm1::ejunction_pressureEnter(QObject*) {
    enterField(*ui_->ejunction_pressure);
}
void TForm1::ejunction_pressureExit(QObject* sender) {
    exitAndRecompute(*this, *ui_->ejunction_pressure, panel::ejunction_pressure, sender);
}
void TForm1::ecycle_timeEnter(QObject*) {
    enterField(*ui_->ecycle_time);
}
// The cycle time is set by the modulator: an accepted entry shows the stored one again.
void TForm1::ecycle_timeExit(QObject*) {
    inputs::Outcome outcome{};
    inputs::exitRow(panel::ecycle_time, *ui_->ecycle_time, inputs::windowCheck(*this), &outcome);
    if (outcome != inputs::Outcome::Refused)
        ui_->ecycle_time->setText(panel::cycleTimeShown());
}
void TForm1::eextralevelsEnter(QObject*) {
    enterField(*ui_->eextralevels);
}
// A refused entry shows the stored number of extra levels.
void TForm1::eextralevelsExit(QObject* sender) {
    if (exitAndRecompute(*this, *ui_->eextralevels, panel::eextralevels, sender) == inputs::Outcome::Refused)
        ui_->eextralevels->setText(panel::extraLevelsShown());
}
void TForm1::epaMouseDown(QObject*) {
    inputs::focusField(*ui_->epa);
}
void TForm1::ecriticalpairrsMouseDown(QObject*) {
    inputs::focusField(*ui_->ecriticalpairrs);
}
void TForm1::eno_injectionsMouseDown(QObject*) {
    inputs::focusField(*ui_->eno_injections);
}
