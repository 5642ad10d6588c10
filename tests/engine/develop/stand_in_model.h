// A stand-in for the LC simulation in the method developer's tests: a smooth critical resolution with
// one peak in blend (%), column temperature (°C) and pH, a fixed elution %B of the last peak, and a
// record of every trial, so that a search can be followed step by step.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "develop/trial_simulation.h"
#include "init/engine_start.h"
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
