// The built-in default LC method in slot 1, ready for the method developer: 150 × 4.6 mm, 5 µm, 1 mL/min,
// 40 °C, 0 → 100 %B, 32 compounds, with a design range of 10 to 60 min; and the same method on a
// retention model of two temperatures, blends, pH values and additive levels (16 conditions).
// Shared by the developer's tests and benchmarks.
#pragma once

#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "tables/lookup_tables.h"
#include "text/default_method.h"
#include "text/method_reader.h"
#include "text/parse_status.h"
#include "text/scan_text.h"

namespace develop_support {

using namespace engine;

// The design range searched over: 10 to 60 min gradients over 0 to 100 %B, blends of 0 to 100 % of
// the first B solvent, 30 to 50 °C and pH 2.5 to 4.5.
inline void set_design_range() {
    library_percent_b_low = 0;
    library_percent_b_high = 100;
    gradient_time_fast[1] = 10;
    gradient_time_slow[1] = 60;
    design_ternary_low[1] = 0;
    design_ternary_high[1] = 100;
    design_temp_low[1] = 30;
    design_temp_high[1] = 50;
    design_ph_low[1] = 2.5;
    design_ph_high[1] = 4.5;
}

// A fresh engine with the default method read into slot 1, the start-up's flags and a design range
// of 10 to 60 min over the method's 0 to 100 %B. False when the method cannot be read.
inline bool load_default_method() {
    shutdown_engine();
    if (!initialise_engine())
        return false;
    fill_exp_tables();
    fill_exp_table_large_low();
    fill_exp_table_high();
    column_slot = 1;
    active_slot = 1;
    translation_source_slot = 1;
    vi_translator_mode = false;
    second_fit_phase = false;
    detector_flag = true;
    targeted_count = 0;
    ruggedness_gate = true;
    column_efficiency.fill(100);
    engine_state->method_translate = false;
    scan_text = build_default_method_text();
    parse_input_string();
    if (!parse_status->text_valid)
        return false;
    column_slot = 1;
    results_ready = true;
    // The start-up's column factor of the method.
    engine_state->p_value[1] = 0.63;
    set_design_range();
    return true;
}

// The default method's compounds on a full factorial model of 16 conditions: column temperature 30
// and 50 °C, blend 100 and 0 % of the first B solvent, pH 2.5 and 4.5, additive 5 and 20 mM. Each
// compound's ln k line moves a little from condition to condition. The method sits inside at 40 °C,
// blend 50 %, pH 3.5 and 10 mM.
inline void use_four_factor_model() {
    common_stuff& cs = *engine_state;
    const int s = 1;
    constexpr int conditions = 16;
    library_record->lib_condition_count = conditions;
    cs.lc_temp_runs[s] = 2;
    cs.slv_b_runs[s] = 2;
    cs.slv_aa_runs[s] = 2;
    cs.slv_am_runs[s] = 2;
    library_temperatures[s][1] = 30;
    library_temperatures[s][2] = 50;
    library_composition_2[s][1] = 100; // run 1, first component
    library_composition_2[s][10] = 0;  // run 2, first component
    library_condition_values_1[s][1] = 2.5;
    library_condition_values_1[s][2] = 4.5;
    library_condition_values_2[s][1] = 5;
    library_condition_values_2[s][2] = 20;
    library_ph_on = true;
    library_mm_on = true;
    for (int c = 2; c <= conditions; ++c)
        for (int i = 1; i <= cs.comp_no[s]; ++i) {
            cs.lcw[s][c][i] = cs.lcw[s][1][i] * (1 + 0.01 * ((c * 7 + i) % 11 - 5));
            cs.lcs[s][c][i] = cs.lcs[s][1][i] * (1 + 0.005 * ((c * 3 + i) % 7 - 3));
        }
    method_table->level_temp[s][1] = 40;
    cs.pb_Level[s][1] = 50;
    cs.pb_Level[s][2] = 50;
    cs.ph_level[s][1] = 3.5;
    cs.paa_level[s][1] = 10;
    refine_temp[s] = refine_ph[s] = refine_eluents[s] = true;
}

} // namespace develop_support
