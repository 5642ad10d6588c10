// LC scenarios shared by the engine tests and the benchmarks: a freshly started engine, columns
// (mm, mm, µm, mL/min, °C), gradients (%B, min), compounds (ln k lines) and the start-up case of the
// translator (the default method to be translated to 100 × 3.0 mm, 2.7 µm).
#pragma once

#include <initializer_list>
#include <utility>

#include "init/engine_start.h"
#include "lc/peak_of_interest.h"
#include "lc/probe_series.h"
#include "lc/slot_inputs.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "text/default_method.h"
#include "text/method_reader.h"
#include "text/scan_text.h"

namespace lc_test {

using namespace engine;

// Statics that the LC engine reads and the engine start leaves alone.
inline void reset_lc_statics() {
    column_slot = 1;
    active_slot = 1;
    translation_source_slot = 1;
    results_ready = false;
    vi_translator_mode = false;
    second_fit_phase = false;
    fit_phase_active = false;
    detector_flag = true;
    targeted_count = 0;
    keep_translated_flow = false;
    solid_core_edit_pending = false;
    dwell_shift_1 = 0;
    dwell_shift_2 = 0;
    no_injections = 1;
    clear_peak_of_interest(); // no peak of interest picked: 1000 min
    isocratic_time = 0;
    robust_requested.fill(false);
    refine_gradient.fill(false);
    extra_column_volume.fill(0);
    column_efficiency.fill(100);
    for (auto& row : critical_pair_table)
        row.fill(0);
    for (auto& row : group_min_resolution)
        row.fill(0);
}

// Starts the engine afresh, with the statics above reset.
inline bool start_engine() {
    shutdown_engine();
    if (!initialise_engine())
        return false;
    reset_lc_statics();
    return true;
}

// Column of slot s: length (mm), internal diameter (mm), particle size (µm), constant flow (mL/min),
// column temperature (°C) and the column factor p_value.
inline void set_column(int s, double length_mm, double u_mm, double particle_um, double flow_mL_min,
                       double temp_C, double p_value = 0.74) {
    common_stuff& cs = *engine_state;
    cs.lengths[s] = length_mm;
    cs.u[s] = u_mm;
    cs.df[s] = particle_um;
    cs.p_value[s] = p_value;
    method_table->regulation_mode[s] = 1;
    method_table->level_flow[s][1] = flow_mL_min;
    method_table->level_temp[s][1] = temp_C;
    column_efficiency[s] = 100;
}

// An isocratic method at b %B.
inline void set_isocratic(int s, double b) {
    common_stuff& cs = *engine_state;
    cs.isocratic[s] = true;
    cs.gradient[s] = false;
    cs.max_pres_level2[s] = 1;
    method_table->level_setpoint[s][1] = b;
    method_table->level_time[s][1] = 0;
}

// A gradient of levels (%B, level time in min).
inline void set_gradient(int s, std::initializer_list<std::pair<double, double>> levels) {
    common_stuff& cs = *engine_state;
    cs.isocratic[s] = false;
    cs.gradient[s] = true;
    int L = 0;
    for (const auto& [b, t] : levels) {
        ++L;
        method_table->level_setpoint[s][L] = b;
        method_table->level_time[s][L] = t;
    }
    cs.max_pres_level2[s] = L;
}

// Compounds of slot s, each one model condition: ln k = intercept − slope × φ. Library mode.
inline void set_compounds(int s, std::initializer_list<std::pair<double, double>> lines) {
    common_stuff& cs = *engine_state;
    cs.lib_active = true;
    cs.exp_active = false;
    library_record->lib_condition_count = 1;
    cs.lc_grad_runs[s] = 2;
    cs.lc_temp_runs[s] = 1;
    int i = 0;
    for (const auto& [a, b] : lines) {
        ++i;
        cs.lcw[s][1][i] = a;
        cs.lcs[s][1][i] = b;
        cs.select_seperation[s][i] = 1;
    }
    cs.comp_no[s] = i;
}

// The window's copy of the current slot into the translated slot 54.
inline void copy_slot_to_translated(int s) {
    translation_source_slot = s;
    copy_lc_inputs(s, 54);
    engine_state->comp_no[54] = engine_state->comp_no[s];
    column_slot = s;
}

// Reads the default method and gives both slots the start-up's model, eluent and translated column.
// Returns false when the default method text cannot be read.
inline bool set_up_default_translation() {
    common_stuff& cs = *engine_state;
    cs.p_value[1] = cs.p_value[54] = 0.63;
    column_slot = 1;
    cs.method_translate = false;
    scan_text = build_default_method_text();
    parse_input_string();
    if (!parse_status->text_valid)
        return false;
    load_probe_series();
    method_table->level_temp[1][1] = 50;
    method_table->regulation_mode[1] = 1;
    column_efficiency[1] = 95;
    extra_column_volume[1] = 8;
    for (int s : {1, 54}) {
        cs.slv_b_pnt[s][1] = 1;
        cs.slv_b_pnt[s][2] = 2;
        cs.pb_Level[s][1] = cs.pb_Level[1][1]; // the translated method keeps the eluent
    }
    results_ready = true;
    cs.dwell_volume[1] = 0.25;
    copy_slot_to_translated(1);
    cs.lengths[54] = 100;
    cs.u[54] = 3.0;
    cs.df[54] = 2.7;
    cs.method_translate = true;
    return true;
}

} // namespace lc_test
