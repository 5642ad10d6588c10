// Reading the measured-runs lines into the measured-runs record (retention times in s) with the
// method text's field readers, one line at a time through scan_text.
#include "inputs/measured_runs.h"

#include "base/number_format.h"
#include "base/short_string.h"
#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/field_readers.h"
#include "text/scan_text.h"

#include "main/window_statics.h"

#include <algorithm>

namespace inputs::runs {
namespace {

// One retention time of the line, in the displayed unit, read on after `position`; 0 when missing.
double readTime(int& position) {
    double t = 0;
    char last = 0;
    engine::read_real_field(t, position, ' ', ',', last, 0, 20000);
    return t * engine::time_unit_factor;
}

} // namespace

int readMeasuredRuns(const std::vector<std::string>& lines) {
    engine::common_stuff& cs = *engine::engine_state;
    engine::measured_runs_block& runs = *engine::measured_runs;

    cs.exp_active = true;
    cs.lib_active = false;
    engine::verification_run = false;
    cs.dual_column = false;
    engine::index_fit_started = true;
    engine::two_run_fit_active = true;
    engine::optimizer_mode = false;

    // Undo what the previous solve did to the measured times.
    for (int i = 1; i <= std::clamp(runs.peak_count, 0, engine::max_compounds); ++i)
        for (int run = 1; run <= 3; ++run)
            runs.peak_time[run][i] = runs.saved_peak_time[run][i];

    engine::fit_phase_active = false;
    cs.comp_no[engine::original_slot] = 0;
    window_state::traced_peak_count = 0;
    runs.peak_count = 0;

    for (const std::string& line : lines) {
        if (engine::trimmed(line).empty())
            continue;
        if (runs.peak_count == engine::max_compounds)
            break; // a run holds no more compounds
        const int k = ++runs.peak_count;
        cs.comp_no[engine::original_slot] = k;
        engine::indices_record->fit_count = k;
        // The reader ends a number before the last character of its text: a closing blank lets
        // the last time of the line be read whole.
        engine::scan_text = line + " ";
        int position = 0;
        engine::str80 name;
        engine::read_quoted_field(name, position, ',', ',');
        cs.comp_name[engine::original_slot][k] = engine::trimmed(name.view());
        runs.peak_time[1][k] = readTime(position);
        runs.peak_time[2][k] = readTime(position);
    }

    engine::column_slot = engine::original_slot;
    cs.comp_no[engine::original_slot] = runs.peak_count;
    if (cs.method_translate && runs.peak_count > 1) {
        cs.exp_ret_times = true;
        engine::fit_run_index = 1;
    }
    engine::fake_peaks_mode = false;
    return runs.peak_count;
}

void afterIndexSolve() {
    engine::engine_state->comp_no[engine::original_slot] = engine::measured_runs->peak_count;
    engine::engine_state->coupled = false;
}

} // namespace inputs::runs
