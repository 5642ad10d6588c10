// The LC chromatogram of one column slot: retention times, widths, elution order, resolutions, critical
// pairs and column back-pressure of every compound, with the translation into slot 54 run first.
#include "lc/lc_simulation.h"

#include <algorithm>

#include "lc/compound_loop.h"
#include "lc/dead_times.h"
#include "lc/method_translation.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

condition_compound_table sim_lcw;
condition_compound_table sim_lcs;

void simulate_lc_chromatogram() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    if (cs.lc_temp_runs[s] > 1)
        build_temperature_grid();
    const double dwell = cs.dwell_volume[s];
    if (!vi_translator_mode)
        auto_translate_method();
    calc_extra_column_term();

    const int remembered = column_slot;
    calc_dead_times();

    // The translated slot runs on the retention model of the slot it was translated from.
    if (cs.method_translate && !vi_translator_mode && s == translated_slot)
        column_slot = translation_source_slot;
    if (vi_translator_mode)
        column_slot = original_slot;
    const int m = column_slot;

    const int compounds = std::clamp(cs.comp_no[m], 0, max_compounds);
    const int n_cond = model_condition_count();
    for (int c = 1; c <= n_cond; ++c) {
        auto& w = sim_lcw[c];
        auto& sl = sim_lcs[c];
        for (int i = 1; i <= compounds; ++i) {
            if (cs.lib_active) {
                w[i] = cs.lcw[m][c][i];
                sl[i] = cs.lcs[m][c][i];
            } else if (second_fit_phase) {
                w[i] = library_record->lib_lcw[c][i];
                sl[i] = library_record->lib_lcs[c][i];
            } else {
                w[i] = 0;
                sl[i] = 0;
            }
        }
    }

    column_slot = remembered;
    simulate_compounds();
    cs.dwell_volume[s] = dwell;
}

} // namespace engine
