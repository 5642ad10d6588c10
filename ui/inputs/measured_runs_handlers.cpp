// Handlers of the measured runs of the retention-index fit (retention times typed in the displayed
// unit, stored in s) and of the Print and Copy buttons of the method-translator page.

#include "gc/solve_indices.h"
#include "inputs/measured_runs.h"
#include "state/shared_statics.h"

#include "main/phase.h"
#include "results/result_statics.h"
#include "toolkit/memo.h"
#include "ui_phase.h"

#include <string>
#include <vector>

// "Indices" and "Meld to Phase Library": the typed runs become slot 1's compounds and the index fit
// runs on them.
void TForm1::PsolveIndicesClick(QObject* sender) {
    std::vector<std::string> lines;
    for (const QString& line : ui_->Memo2->lines())
        lines.push_back(line.toStdString());
    const int compounds = inputs::runs::readMeasuredRuns(lines);
    reset_screen(sender);
    engine::second_fit_phase = false;
    if (compounds < 1)
        return;
    engine::solve_indices();
    reset_screen(sender);
    inputs::runs::afterIndexSolve();
}

void TForm1::prtbtnClick(QObject* sender) {
    results::print_requested = true;
    results::copy_requested = false;
    mtfcprintClick(sender);
}

void TForm1::CopyBtnClick(QObject* sender) {
    results::print_requested = false;
    results::copy_requested = true;
    mtfcprintClick(sender);
}
