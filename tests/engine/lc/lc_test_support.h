// Test support for the LC engine: a freshly started engine per test, and short ways to describe an LC
// column (mm, mm, µm, mL/min, °C), its gradient (%B, min) and its compounds (ln k lines).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "tables/lookup_tables.h"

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
    org_ret_time = 1000;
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

class lc_engine_test : public ::testing::Test {
protected:
    void SetUp() override {
        shutdown_engine();
        ASSERT_TRUE(initialise_engine());
        // The exponential tables with their start values (the start fills them once it is complete).
        fill_exp_tables();
        fill_exp_table_large_low();
        fill_exp_table_high();
        reset_lc_statics();
    }
    void TearDown() override { shutdown_engine(); }
};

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

} // namespace lc_test
