// Putting a read compound library into the state: the header into a column slot (mm, µm, %, mM, pH,
// °C, mL, min, mL/min) and the library's design ranges, each compound line into the library record.
#include "text/library_slot.h"

#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

#include <algorithm>

namespace engine {

void store_library_header(const library_header& h, int s) {
    common_stuff& cs = *engine_state;
    method_table_block& mt = *method_table;
    cs.lengths[s] = h.length;
    cs.u[s] = h.diameter;
    cs.df[s] = h.particle;
    library_length = h.length;
    library_diameter = h.diameter;

    cs.slv_a[s] = h.a_parts;
    cs.slv_a_runs[s] = h.a_runs;
    for (std::size_t k = 0; k < h.a.size(); ++k) {
        const int part = static_cast<int>(k) + 1;
        cs.pa_name[s][part] = h.a[k].name;
        eluent_a_names[s][part] = h.a[k].name;
        for (std::size_t q = 0; q < h.a[k].values.size(); ++q)
            library_composition_1[s][(part - 1) * max_blend_runs + static_cast<int>(q) + 1] =
                h.a[k].values[q];
        if (!h.a[k].values.empty())
            cs.pa_level[s][part] = h.a[k].values.front();
    }
    cs.slv_b[s] = h.b_parts;
    cs.slv_b_runs[s] = h.b_runs;
    for (std::size_t k = 0; k < h.b.size(); ++k) {
        const int part = static_cast<int>(k) + 1;
        cs.pb_name[s][part] = h.b[k].name;
        eluent_b_names[s][part] = h.b[k].name;
        for (std::size_t q = 0; q < h.b[k].values.size(); ++q)
            library_composition_2[s][static_cast<int>(q) * max_blend_runs + part] = h.b[k].values[q];
        if (!h.b[k].values.empty())
            cs.pb_Level[s][part] = h.b[k].values.front();
    }

    // Additives: the first additive of each eluent gives the concentrations and pH of the conditions.
    cs.add_a[s] = h.aa_count;
    cs.slv_aa_runs[s] = h.aa_runs;
    for (std::size_t k = 0; k < h.aa.size(); ++k) {
        cs.paa_name[s][static_cast<int>(k) + 1] = h.aa[k].name;
        additive_a_names[s][static_cast<int>(k) + 1] = h.aa[k].name;
    }
    if (!h.aa.empty()) {
        const additive_line& a = h.aa.front();
        cs.paa_level[s][1] = a.concentration.front();
        cs.paa_level[s][2] = a.second.front();
        for (std::size_t q = 0; q < a.ph.size(); ++q) {
            const int run = static_cast<int>(q) + 1;
            if (run <= 4)
                cs.ph_level[s][run] = a.ph[q];
            library_condition_values_1[s][run] = a.ph[q];
            library_condition_values_2[s][run] = a.concentration[q];
        }
    }
    library_mm_on = h.mm_on;
    library_ph_on = h.ph_on;
    cs.add_b[s] = h.ba_count;
    cs.slv_ba_runs[s] = h.ba_runs;
    for (std::size_t k = 0; k < h.ba.size(); ++k) {
        cs.pba_name[s][static_cast<int>(k) + 1] = h.ba[k].name;
        additive_b_names[s][static_cast<int>(k) + 1] = h.ba[k].name;
    }
    if (!h.ba.empty() && !h.ba.front().concentration.empty()) {
        const additive_line& b = h.ba.front();
        cs.pba_level[s][1] = b.concentration.front();
        cs.pba_level[s][2] = b.second.front();
        for (std::size_t q = 0; q < b.ph.size(); ++q) {
            const int run = static_cast<int>(q) + 1;
            if (run <= 4)
                cs.ph_level[s][run] = b.ph[q];
            library_condition_values_3[s][run] = b.ph[q];
            library_condition_values_4[s][run] = b.concentration[q];
        }
    }
    // The pH or buffer range of the design, and its step.
    if (!h.aa.empty()) {
        if (h.ph_on) {
            library_buffer_low = h.aa.front().ph.front();
            library_buffer_high = h.aa.front().ph.back();
            library_buffer_step = 0.1;
        }
        if (h.mm_on) {
            library_buffer_low = h.aa.front().concentration.front();
            library_buffer_high = h.aa.front().concentration.back();
            library_buffer_step = 1.0;
        }
    }

    cs.lc_temp_runs[s] = h.temp_runs;
    mt.level_temp[s][1] = h.temp_1;
    library_temperatures[s][1] = h.temp_1;
    library_temperatures[s][2] = h.temp_2;
    library_temp_low = h.temp_1;
    library_temp_high = h.temp_2;
    reversed_phase_library = h.phase_type != "Normal-Phase";

    cs.lc_grad_runs[s] = h.grad_runs;
    cs.max_pres_level2[original_slot] = h.levels;
    cs.dwell_volume[original_slot] = h.dwell_volume;
    cs.detector_volume[original_slot] = h.detector_volume;
    library_dwell_volume = h.dwell_volume;
    for (int g = 1; g <= 2; ++g) {
        const auto& gradient = g == 1 ? h.gradient_1 : h.gradient_2;
        for (std::size_t l = 0; l < gradient.size(); ++l) {
            const int level = static_cast<int>(l) + 1;
            mt.level_time[g][level] = gradient[l].time;
            mt.level_setpoint[g][level] = gradient[l].percent_b;
            mt.level_flow[g][level] = gradient[l].flow;
        }
    }
    // The gradient range of the design from the reference gradients.
    if (h.levels >= 1) {
        library_percent_b_low = mt.level_setpoint[original_slot][1];
        library_percent_b_high = mt.level_setpoint[original_slot][h.levels];
        if (h.levels > 1)
            library_gradient_time_1 =
                std::min(mt.level_time[original_slot][1], mt.level_time[second_column_slot][1]);
        library_gradient_time_2 = mt.level_time[second_column_slot][1];
        library_flow = mt.level_flow[original_slot][1];
    }
    // An isocratic method read with a library stays the isocratic method the page shows: one level,
    // run for its own run time (min). A second level under the isocratic switch made every figure
    // that follows the run's end (the compound retention time) depend on the order of the redraws.
    if (cs.isocratic[original_slot]) {
        cs.max_pres_level2[original_slot] = 1;
        mt.level_time[original_slot][1] = isocratic_time;
    }

    // The slot's design space starts as the library's own ranges.
    design_temp_low[s] = h.temp_1;
    design_temp_high[s] = h.temp_2;
    if (!h.aa.empty() && (h.ph_on || h.mm_on)) {
        design_ph_low[s] = library_buffer_low;
        design_ph_high[s] = library_buffer_high;
    }
    if (!h.b.empty() && !h.b.front().values.empty()) {
        design_ternary_high[s] = h.b.front().values.front();
        design_ternary_low[s] = h.b.front().values.back();
    }

    refine_eluents[s] = h.b_runs >= 2;
    refine_ph[s] = h.aa_runs >= 2;
    refine_temp[s] = h.temp_runs >= 2;
    // The gradient times of the design start as the library's reference times on its own column: the
    // refresh scales them only when the column changes from there.
    library_time_factor[original_slot] = 1.0;
    gradient_time_fast[original_slot] = library_gradient_time_1;
    gradient_time_slow[original_slot] = library_gradient_time_2;
    gradient_time_ratio = 1.0;
    additive_warning = false;
    additive_hint_shown = false;
}

void store_library_compound(int c, const library_compound& x, const std::string& source, int conditions,
                            int b_runs, int aa_runs) {
    library_record_block& lib = *library_record;
    lib.lib_name[c] = x.name;
    lib.lib_text[c] = x.text;
    lib.lib_value[c] = x.value;
    compound_library_names[c] = source;
    std::size_t v = 0;
    const auto next = [&x, &v] { return v < x.values.size() ? x.values[v++] : 0.0; };
    for (int i = 1; i <= conditions; ++i) {
        lib.lib_lcw[i][c] = next();
        lib.lib_lcs[i][c] = next();
        if (b_runs > 1)
            for (condition_table* t : {&lib.lib_mba, &lib.lib_mbb, &lib.lib_mbc, &lib.lib_mlnk_2,
                                       &lib.lib_mlnk_3, &lib.lib_mlnk_1})
                (*t)[i][c] = next();
        if (aa_runs > 1)
            for (condition_table* t : {&lib.lib_mpa, &lib.lib_mpb, &lib.lib_mpc, &lib.lib_mplnk_2,
                                       &lib.lib_mplnk_3, &lib.lib_mplnk_1})
                (*t)[i][c] = next();
    }
}

} // namespace engine
