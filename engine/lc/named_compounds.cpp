// The named compounds of the method and their peaks under the method to be translated and under its
// translation: ln k lines at the method's conditions, simulated in a scratch slot that copies the
// column (mm, µm), instrument volumes (µL, mL), program (min, %B, mL/min) and temperature (°C).
#include "lc/named_compounds.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "lc/compound_loop.h"
#include "lc/dead_times.h"
#include "lc/gradient_elution.h"
#include "lc/lc_simulation.h"
#include "lc/library_models.h"
#include "lc/retention_model.h"
#include "lc/slot_inputs.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/library_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {
namespace {

struct line {
    double ln_k0 = 0;
    double slope = 0;
};

// A compound's line at the conditions of slot s: the model conditions of `lcw` and `lcs` (at the
// compound `value_at`) weighted as the simulation weighs those of compound `weighed` of the slot.
line line_at_conditions(int s, int weighed, const condition_table& lcw, const condition_table& lcs,
                        int value_at) {
    const int kept_slot = column_slot;
    column_slot = s;
    calc_model_weights(weighed);
    column_slot = kept_slot;
    line l;
    const int n_cond = model_condition_count();
    for (int c = 1; c <= n_cond; ++c) {
        const double w = combined_weight(c);
        if (w == 0)
            continue;
        l.ln_k0 += w * lcw[c][value_at];
        l.slope += w * lcs[c][value_at];
    }
    return l;
}

void clear_peaks(named_peak_list& peaks) {
    peaks.count = 0;
    peaks.eluted = 0;
}

// The scratch slot as a copy of slot `from` (its column, instrument, program and temperature) with
// the named compounds, each on its own line: one condition, no design factor.
void prepare_scratch(int from) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    const int s = named_peak_slot;
    copy_lc_inputs(from, s);
    cs.gauge_pi[s] = 0;
    cs.max_level2[s] = cs.max_level2[from];
    mt.level_temp[s] = mt.level_temp[from];
    // The lines already stand for the method's conditions: no factor is weighed again (the gradient
    // runs are no factor: one run elutes at the start composition).
    cs.lc_temp_runs[s] = 1;
    cs.slv_a_runs[s] = 1;
    cs.slv_b_runs[s] = 1;
    cs.slv_aa_runs[s] = 1;
    cs.slv_am_runs[s] = 1;

    const named_compound_list& named = named_compounds;
    cs.comp_no[s] = named.count;
    const int n_cond = model_condition_count();
    for (int i = 1; i <= named.count; ++i) {
        cs.comp_name[s][i] = named.name[i];
        cs.select_seperation[s][i] = 1;
        cs.lcw[s][1][i] = named.ln_k0[i];
        cs.lcs[s][1][i] = named.slope[i];
        for (int c = 2; c <= n_cond; ++c) {
            cs.lcw[s][c][i] = 0;
            cs.lcs[s][c][i] = 0;
        }
    }
}

void read_peaks(named_peak_list& peaks) {
    const common_stuff& cs = *engine_state;
    const int s = named_peak_slot;
    const int n = named_compounds.count;
    peaks.count = n;
    peaks.eluted = 0;
    // In the slot's elution order: the eluted peaks first, then the compounds kept on the column.
    int k = 0;
    for (int p = 1; p <= n; ++p) {
        const int i = cs.porder[s][p];
        if (elutes(cs.ret_comp[s][i]))
            peaks.order[++k] = i;
    }
    peaks.eluted = k;
    for (int p = 1; p <= n; ++p) {
        const int i = cs.porder[s][p];
        if (!elutes(cs.ret_comp[s][i]))
            peaks.order[++k] = i;
    }
    for (int i = 1; i <= n; ++i) {
        peaks.ret_s[i] = cs.ret_comp[s][i];
        peaks.width_s[i] = cs.width_comp[s][i];
        peaks.resolution[i] = 0;
    }
    // The simulation's resolution of a peak is to the next one in elution order: for every eluted peak
    // but the last, that is the next eluted peak.
    for (int p = 1; p < peaks.eluted; ++p)
        peaks.resolution[peaks.order[p]] = cs.resolution[s][peaks.order[p]];
}

void keep_results(named_slot_results& r) {
    const common_stuff& cs = *engine_state;
    const int s = named_peak_slot;
    r.count = cs.comp_no[s];
    r.name = cs.comp_name[s];
    r.bk = cs.bk[s];
    r.resolution = cs.resolution[s];
    r.porder = cs.porder[s];
    r.ret_s = cs.ret_comp[s];
    r.width_s = cs.width_comp[s];
    r.elution_b = cs.elution_b[s];
    r.k = cs.final_k_value[s];
}

void exchange(int s, named_slot_results& r) {
    common_stuff& cs = *engine_state;
    std::swap(cs.comp_no[s], r.count);
    std::swap(cs.comp_name[s], r.name);
    std::swap(cs.bk[s], r.bk);
    std::swap(cs.resolution[s], r.resolution);
    std::swap(cs.porder[s], r.porder);
    std::swap(cs.ret_comp[s], r.ret_s);
    std::swap(cs.width_comp[s], r.width_s);
    std::swap(cs.elution_b[s], r.elution_b);
    std::swap(cs.final_k_value[s], r.k);
}

} // namespace

bool named_results_ready() {
    const int n = named_compounds.count;
    return n > 0 && named_results_original.count == n && named_results_translated.count == n;
}

void exchange_named_results() {
    exchange(original_slot, named_results_original);
    exchange(translated_slot, named_results_translated);
}

bool elutes(double ret_s) {
    return ret_s / 60 < elution_mark_min;
}

void take_slot_compounds(int s) {
    const common_stuff& cs = *engine_state;
    named_compound_list& named = named_compounds;
    named.count = 0;
    const int n = std::clamp(cs.comp_no[s], 0, max_compounds);
    for (int i = 1; i <= n; ++i) {
        if (cs.comp_name[s][i].view().find_first_not_of(' ') == std::string_view::npos)
            continue; // a compound without a name is none a chromatographer has
        const line l = line_at_conditions(s, i, cs.lcw[s], cs.lcs[s], i);
        const int k = ++named.count;
        named.name[k] = cs.comp_name[s][i];
        named.ln_k0[k] = l.ln_k0;
        named.slope[k] = l.slope;
    }
    clear_peaks(named_peaks_original);
    clear_peaks(named_peaks_translated);
    named_results_original.count = 0;
    named_results_translated.count = 0;
}

void take_library_compounds(int s) {
    const library_record_block& lib = *library_record;
    named_compound_list& named = named_compounds;
    named.count = 0;
    const int n = std::clamp(lib.lib_compound_count, 0, max_compounds);
    // The curvature of the eluent-B model is weighed per compound: the library compound's tables go in
    // place of compound 1 of the slot while its weights are taken, and come back afterwards.
    constexpr int at = 1;
    const std::vector<double> kept = kept_compound_model(s, at);
    for (int j = 1; j <= n; ++j) {
        take_library_model(s, at, j);
        const line l = line_at_conditions(s, at, lib.lib_lcw, lib.lib_lcs, j);
        const int k = ++named.count;
        named.name[k] = lib.lib_name[j];
        named.ln_k0[k] = l.ln_k0;
        named.slope[k] = l.slope;
    }
    put_back_compound_model(s, at, kept);
    clear_peaks(named_peaks_original);
    clear_peaks(named_peaks_translated);
    named_results_original.count = 0;
    named_results_translated.count = 0;
}

void simulate_named_compounds() {
    common_stuff& cs = *engine_state;
    // What a simulation writes beyond its own slot, kept for the method's own results.
    const int kept_slot = column_slot;
    const double kept_min_res = cs.min_res1;
    const int kept_pairs = critical_pair_count;
    const double kept_extra_column_term = extra_column_term;
    for (const int from : {original_slot, translated_slot}) {
        named_peak_list& peaks = from == original_slot ? named_peaks_original : named_peaks_translated;
        prepare_scratch(from);
        column_slot = named_peak_slot;
        simulate_lc_chromatogram();
        read_peaks(peaks);
        keep_results(from == original_slot ? named_results_original : named_results_translated);
    }
    column_slot = kept_slot;
    cs.min_res1 = kept_min_res;
    critical_pair_count = kept_pairs;
    extra_column_term = kept_extra_column_term;
}

void clear_named_compounds() {
    named_compounds.count = 0;
    clear_peaks(named_peaks_original);
    clear_peaks(named_peaks_translated);
    named_results_original.count = 0;
    named_results_translated.count = 0;
}

} // namespace engine
