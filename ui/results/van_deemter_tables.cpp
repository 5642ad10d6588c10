// The van Deemter tables of the first and second column (run slot 1 or 2) for carrier gas 1 or 2 and
// each compound: plate number at each velocity step (0 where there is none), outlet flow at each step
// (mL/min), the computed step range, the step of the minimum plate height and that minimum (m).
// They live in the engine's van Deemter statics: plate numbers in the point table (step j at point
// j + 1), flows in the third curve table, step ranges in the two count tables, and the optimum step
// and minimum plate height in the second and fourth curve tables.
#include "results/van_deemter_tables.h"

#include <cmath>

#include "base/numeric.h"
#include "lc/van_deemter_curve.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace results::van_deemter {

using namespace engine;

namespace {

constexpr int compounds = 300;
constexpr int flow_steps = last_flow_step + 1;

bool has_pair(int run_slot, int gas) {
    return run_slot >= 1 && run_slot <= 2 && gas >= 1 && gas <= 2;
}

// Position of a run slot and gas in the count tables (1..4) and of a compound in the per-compound
// curve tables (1..1200).
int pair_entry(int run_slot, int gas) {
    return (run_slot - 1) * 2 + gas;
}
int compound_entry(int run_slot, int gas, int compound) {
    return (pair_entry(run_slot, gas) - 1) * compounds + compound;
}
int flow_entry(int run_slot, int gas, int compound, int step) {
    return (compound_entry(run_slot, gas, compound) - 1) * flow_steps + step + 1;
}

bool plate_step(int step) {
    return step >= 0 && step <= last_plate_step;
}
bool flow_step(int step) {
    return step >= 0 && step <= last_flow_step;
}

} // namespace

bool has_entry(int run_slot, int gas, int compound) {
    return has_pair(run_slot, gas) && compound >= 1 && compound <= compounds;
}

double plate_number(int run_slot, int gas, int compound, int step) {
    return has_entry(run_slot, gas, compound) && plate_step(step)
               ? van_deemter_text_table[run_slot][gas][compound][step + 1]
               : 0.0;
}

double outlet_flow(int run_slot, int gas, int compound, int step) {
    return has_entry(run_slot, gas, compound) && flow_step(step)
               ? van_deemter_curve_3[flow_entry(run_slot, gas, compound, step)]
               : 0.0;
}

int first_step(int run_slot, int gas) {
    return has_pair(run_slot, gas) ? van_deemter_counts_1[pair_entry(run_slot, gas)] : 0;
}

int last_step(int run_slot, int gas) {
    return has_pair(run_slot, gas) ? van_deemter_counts_2[pair_entry(run_slot, gas)] : 0;
}

int optimum_step(int run_slot, int gas, int compound) {
    return has_entry(run_slot, gas, compound)
               ? round_int(van_deemter_curve_2[compound_entry(run_slot, gas, compound)])
               : 0;
}

double minimum_plate_height(int run_slot, int gas, int compound) {
    return has_entry(run_slot, gas, compound) ? van_deemter_curve_4[compound_entry(run_slot, gas, compound)]
                                              : 0.0;
}

void set_plate_number(int run_slot, int gas, int compound, int step, double plates) {
    if (has_entry(run_slot, gas, compound) && plate_step(step))
        van_deemter_text_table[run_slot][gas][compound][step + 1] = plates;
}

void set_outlet_flow(int run_slot, int gas, int compound, int step, double flow) {
    if (has_entry(run_slot, gas, compound) && flow_step(step))
        van_deemter_curve_3[flow_entry(run_slot, gas, compound, step)] = flow;
}

void set_step_range(int run_slot, int gas, int first, int last) {
    if (!has_pair(run_slot, gas))
        return;
    van_deemter_counts_1[pair_entry(run_slot, gas)] = first;
    van_deemter_counts_2[pair_entry(run_slot, gas)] = last;
}

void set_optimum(int run_slot, int gas, int compound, int step, double hmin_m) {
    if (!has_entry(run_slot, gas, compound))
        return;
    van_deemter_curve_2[compound_entry(run_slot, gas, compound)] = step;
    van_deemter_curve_4[compound_entry(run_slot, gas, compound)] = hmin_m;
}

void clear_tables() {
    for (auto& run : van_deemter_text_table)
        for (auto& gas : run)
            for (auto& compound : gas)
                compound.fill(0.0);
    van_deemter_curve_2.fill(0.0);
    van_deemter_curve_3.fill(0.0);
    van_deemter_curve_4.fill(0.0);
    van_deemter_counts_1.fill(0);
    van_deemter_counts_2.fill(0);
}

void fill_first_column(int compound) {
    const common_stuff& cs = *engine_state;
    const double particle_54 = cs.df[translated_slot];
    const double step = particle_54 > 0 && std::isfinite(particle_54) ? 5 / particle_54 : 0.0;
    set_step_range(1, 1, 1, van_deemter_velocity_steps);
    set_step_range(1, 2, 1, van_deemter_velocity_steps);
    const int n = cs.comp_no[original_slot] < 0
                      ? 0
                      : (cs.comp_no[original_slot] > compounds ? compounds : cs.comp_no[original_slot]);
    if (compound < 1 || compound > n)
        return;
    const lc_van_deemter_curve curve =
        lc_van_deemter(step, cs.df[original_slot], method_table->level_temp[original_slot][1],
                       column_efficiency[original_slot], cs.final_k_value[original_slot][compound]);
    for (int j = 1; j <= van_deemter_velocity_steps; ++j)
        set_plate_number(1, 1, compound, j, curve.plates_per_m[j]);
    set_optimum(1, 1, compound, curve.optimum_step, curve.hmin_m);
}

} // namespace results::van_deemter
