// A stand-in for the LC simulation in the method developer's tests: a smooth critical resolution with
// one peak in blend (%), column temperature (°C) and pH, a fixed elution %B of the last peak, and a
// record of every trial, so that a search can be followed step by step; and three peaks (s) through the
// engine's own resolution pass, whose hard pair some conditions push past the 1000-min mark.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "develop/trial_simulation.h"
#include "init/engine_start.h"
#include "lc/compound_loop.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace develop_test {

using namespace engine;

// What one trial saw in the simulated slot.
struct trial_record {
    int slot;
    double blend, temp, ph, time1, time2, time3;
};

struct stand_in_model {
    double best_blend = 60, best_temp = 40, best_ph = 3.0;
    double last_elution_b = 60;
    // Replaces the peaked resolution when set.
    std::function<double(int slot)> score;
    std::vector<trial_record> trials;
};

inline stand_in_model model;

inline double peaked_resolution(int s) {
    const common_stuff& cs = *engine_state;
    const double db = (cs.pb_Level[s][1] - model.best_blend) / 20;
    const double dt = (method_table->level_temp[s][1] - model.best_temp) / 20;
    const double dp = cs.ph_level[s][1] - model.best_ph;
    return 3 * std::exp(-(db * db + dt * dt + dp * dp)) + 0.001 * method_table->level_time[s][1];
}

inline void stand_in_simulation() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    const auto& t = method_table->level_time[s];
    model.trials.push_back(
        {s, cs.pb_Level[s][1], method_table->level_temp[s][1], cs.ph_level[s][1], t[1], t[2], t[3]});
    const double rs = model.score ? model.score(s) : peaked_resolution(s);
    cs.min_res1 = rs;
    group_min_resolution[s][1] = rs;
    cs.final_time[s] = 60 * t[1] + 30;
    cs.elution_b[s].fill(model.last_elution_b);
}

// Three peaks of a library simulation, all selected: compound 1 at 100 s, 10 s wide; compound 2 at 400 s,
// 75 s wide, so Rs 300 / 75 = 4 to compound 1; compound 3, 20 s wide, hard_rs(slot) after compound 2:
// the hard pair. Where held(slot) the last held_peaks of them (1: compound 3; 2: compounds 2 and 3)
// would leave after 1000 min and are held at the mark, 60000 s, as the simulation holds them.
struct hard_pair_model {
    std::function<double(int slot)> hard_rs;
    std::function<bool(int slot)> held;
    int held_peaks = 1;
};

inline hard_pair_model hard_pair;

inline void hard_pair_simulation() {
    common_stuff& cs = *engine_state;
    const int s = column_slot;
    const auto& t = method_table->level_time[s];
    model.trials.push_back(
        {s, cs.pb_Level[s][1], method_table->level_temp[s][1], cs.ph_level[s][1], t[1], t[2], t[3]});
    cs.lib_active = true;
    detector_flag = true;
    targeted_count = 0;
    solve_settings->required_resolution = 1.5;
    cs.comp_no[s] = 3;
    const double ret[] = {100, 400, 400 + 20 * hard_pair.hard_rs(s)}, width[] = {10, 75, 20};
    const int first_held = hard_pair.held(s) ? 4 - hard_pair.held_peaks : 4;
    for (int i = 1; i <= 3; ++i) {
        cs.ret_comp[s][i] = i >= first_held ? 60000 : ret[i - 1];
        cs.width_comp[s][i] = width[i - 1];
        cs.select_seperation[s][i] = 1;
    }
    cs.elution_b[s].fill(model.last_elution_b);
    sort_elution_order(s);
    calc_resolutions();
}

// Engine running, the stand-in in place of the simulation and an empty record; the LC simulation is
// put back afterwards.
class StandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(initialise_engine());
        model = stand_in_model{};
        developer_simulation = stand_in_simulation;
        developer_trial_count = 0;
        column_slot = 1;
        active_slot = 1;
    }
    void TearDown() override {
        developer_simulation = saved_;
        shutdown_engine();
    }

private:
    trial_simulation_fn saved_ = developer_simulation;
};

} // namespace develop_test
