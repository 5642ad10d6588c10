// The probe series of the translation check: ln k lines (ln k = ln k0 − S φ) of 220 compounds in the
// first condition of slot 1, its count in slots 1 and 54.
#include "lc/probe_series.h"

#include "state/common_stuff.h"
#include "state/engine_blocks.h"
#include "state/slot_roles.h"

namespace engine {

void load_probe_series() {
    common_stuff& cs = *engine_state;
    cs.comp_no[original_slot] = probe_compound_count;
    cs.comp_no[translated_slot] = probe_compound_count;
    for (int i = 1; i <= probe_compound_count; ++i) {
        cs.lcw[original_slot][1][i] = 0.01 + 0.1 * (i - 1);
        cs.lcs[original_slot][1][i] = 26 - 0.07 * i;
    }
}

} // namespace engine
