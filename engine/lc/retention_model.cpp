// LC retention model of a compound: ln k = intercept − slope × φ (φ the eluent-B fraction) at every
// model condition of the slot's library design, and the weights that place the method's column
// temperature (°C), eluent blends (%), pH and additive level (mM) among those conditions.
#include "lc/retention_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

indexed_array<indexed_array<double, 1, max_model_conditions>, 1, max_factor_rows> factor_weights;
int factor_weight_rows = 0;
int factor_row = 0;
indexed_array<double, 1, temperature_grid_points> temperature_grid;

namespace {

// The rows a compound can fill: one per design factor.
constexpr int max_active_factors = 5;
// Runs the library tables hold: eluent blends 9, pH and additive lines 16.
constexpr int max_blend_runs = 9;
constexpr int max_condition_runs = 16;

// Library levels of each factor of slot s, run j. The eluent-A table holds component-major
// (component, run), the eluent-B table run-major (run, component), nine of each; the model reads the
// first component of each run.
double a_blend_level(int s, int j) {
    return library_composition_1[s][j];
}
double b_blend_level(int s, int j) {
    return library_composition_2[s][(j - 1) * max_blend_runs + 1];
}
double ph_run_level(int s, int j) {
    return library_condition_values_1[s][j];
}
double additive_run_level(int s, int j) {
    return library_condition_values_2[s][j];
}

// A run count as a block size: a factor that was never given runs counts as one level.
int block_count(int runs) {
    return std::max(runs, 1);
}

enum class curvature { none, eluent_b, additive };

struct factor_walk {
    int n = 0;               // levels
    int b = 1;               // block size: consecutive conditions that share one level
    double x = 0;            // the method's value of the factor
    bool descending = false; // eluent blends are stored from the highest level down
    std::array<double, 17> lev{};
    curvature kind = curvature::none;
};

// The level j whose pair (j, j + 1) brackets x; 0 when none does (levels not in their order).
int bracket(const factor_walk& f) {
    const int n = f.n;
    if (n == 2)
        return 1;
    const auto& lev = f.lev;
    if (f.descending) {
        if (f.x >= lev[1])
            return 1;
        for (int j = 1; j <= n - 1; ++j)
            if (lev[j + 1] < f.x && f.x <= lev[j])
                return j;
        if (f.x <= lev[n])
            return n - 1;
    } else {
        if (f.x <= lev[1])
            return 1;
        for (int j = 1; j <= n - 1; ++j)
            if (lev[j] <= f.x && f.x < lev[j + 1])
                return j;
        if (lev[n] <= f.x)
            return n - 1;
    }
    return 0;
}

// The pair of model levels whose ln k values place a curved weight.
void curvature_pair(int j, int& j1, int& j2) {
    j1 = j;
    j2 = j + 1;
    if (j >= 3) {
        j1 = 2;
        j2 = 3;
    }
}

// The weight of bracket level j at condition c, after the eluent-B or additive curvature correction.
double curved_weight(const factor_walk& f, int s, int i, int c, int j, double w) {
    const common_stuff& cs = *engine_state;
    // The curvature model sits at the condition b places on; beyond the tables there is none.
    if (c + 1 > max_model_conditions || c + f.b > max_model_conditions)
        return w;
    const int cb = c + f.b;
    int j1 = 0, j2 = 0;
    curvature_pair(j, j1, j2);
    if (f.kind == curvature::eluent_b) {
        if (cs.exp_active || cs.slv_b_runs[s] < 2 || cs.mba[s][c + 1][i] == 0)
            return w;
        const double p = f.x / 100;
        double q = 1 - p;
        if (q == 0)
            return 1;
        q += 0.125 * (p - 0.5);
        const double y = cs.mbc[s][cb][i] * q * q + cs.mbb[s][cb][i] * q + cs.mba[s][cb][i];
        double lo = 0, hi = 0;
        if (cs.slv_b_runs[s] == 2) {
            lo = cs.mlnk[s][1][3][i];
            hi = cs.mlnk[s][1][1][i];
        } else {
            lo = cs.mlnk[s][cb][j2][i];
            hi = cs.mlnk[s][cb][j1][i];
        }
        // Equal ln k at both levels: the first level takes the whole weight.
        if (hi == lo)
            return 1;
        return (y - lo) / (hi - lo);
    }
    if (f.kind == curvature::additive) {
        if (cs.exp_active || w == 0 || w == 1 || cs.mma[s][c + 1][i] == 0)
            return w;
        const double lo = cs.mmlnk[s][cb][j2][i];
        const double hi = cs.mmlnk[s][cb][j1][i];
        if (hi == lo)
            return 1;
        const double y = cs.mmc[s][cb][i] * f.x * f.x + cs.mmb[s][cb][i] * f.x + cs.mma[s][cb][i];
        return (y - lo) / (hi - lo);
    }
    return w;
}

// One bracket walk over the conditions: the bracket level's conditions take its weight w, the next
// level's conditions 1 − w, every other level's conditions 0.
void fill_factor_row(const factor_walk& f, int s, int i, int n_cond) {
    auto& row = factor_weights[factor_row];
    const int jb = bracket(f);
    int c = 1;
    do {
        for (int j = 1; j <= f.n - 1; ++j) {
            if (j != jb) {
                c += f.b;
                continue;
            }
            const double linear = (f.x - f.lev[j + 1]) / (f.lev[j] - f.lev[j + 1]);
            for (int m = 0; m < f.b && c + m <= max_model_conditions; ++m)
                row[c + m] = curved_weight(f, s, i, c + m, j, linear);
            for (int m = 0; m < f.b && c + f.b + m <= max_model_conditions; ++m)
                row[c + f.b + m] = 1 - row[c + m];
            c += 2 * f.b;
        }
    } while (c < n_cond);
    ++factor_row;
}

} // namespace

int model_condition_count() {
    return std::clamp(library_record->lib_condition_count, 0, max_model_conditions);
}

double combined_weight(int c) {
    double w = 1;
    for (int r = 1; r <= factor_weight_rows; ++r)
        w *= factor_weights[r][c];
    return w;
}

void calc_model_weights(int i) {
    common_stuff& cs = *engine_state;
    const int s = column_slot == translated_slot ? translation_source_slot : column_slot;
    const int n_cond = model_condition_count();

    // Only the rows of the five factors are ever written.
    for (int r = 1; r <= max_active_factors; ++r)
        for (int c = 1; c <= n_cond; ++c)
            factor_weights[r][c] = 0;
    factor_row = 1;

    // Column temperature: two runs, conditions alternating between them.
    if (cs.lc_temp_runs[s] > 1) {
        const double t1 = library_temperatures[s][1];
        const double t2 = library_temperatures[s][2];
        const double t = method_table->level_temp[s][1];
        const double offset = second_fit_phase ? cs.tune_temp[original_slot] : 0.0;
        auto& row = factor_weights[factor_row];
        for (int c = 1; c <= n_cond; c += 2) {
            const double w = std::fabs((t2 - t + offset) / (t2 - t1));
            row[c] = w;
            if (c + 1 <= max_model_conditions)
                row[c + 1] = 1 - w;
        }
        ++factor_row;
    }

    const int temps_s = block_count(cs.lc_temp_runs[s]);
    // Eluent-A blend: % of the first A component in each A run, highest first.
    if (cs.slv_a_runs[s] > 1) {
        factor_walk f;
        f.n = std::min(cs.slv_a_runs[s], max_blend_runs);
        f.b = temps_s;
        f.x = cs.pa_level[s][1];
        f.descending = true;
        for (int j = 1; j <= f.n; ++j)
            f.lev[j] = a_blend_level(s, j);
        fill_factor_row(f, s, i, n_cond);
    }
    // Eluent-B blend: % of the first B component in each B run, highest first; curved by the
    // quadratic ln k model where the library has one.
    if (cs.slv_b_runs[s] > 1) {
        factor_walk f;
        f.n = std::min(cs.slv_b_runs[s], max_blend_runs);
        f.b = temps_s * block_count(cs.slv_a_runs[s]);
        f.x = cs.pb_Level[s][1];
        f.descending = true;
        f.kind = curvature::eluent_b;
        for (int j = 1; j <= f.n; ++j)
            f.lev[j] = b_blend_level(s, j);
        fill_factor_row(f, s, i, n_cond);
    }
    const int block_ph = block_count(cs.lc_temp_runs[original_slot]) *
                         block_count(cs.slv_a_runs[original_slot]) *
                         block_count(cs.slv_b_runs[original_slot]);
    // pH runs, ascending. The pH is a factor when either eluent's additive line has runs, but only the
    // eluent-A line's runs can be interpolated: with fewer than two of them the pH takes no part.
    if (cs.slv_aa_runs[s] > 1) {
        if (cs.exp_active)
            cs.ph_level[s][1] = cs.aph_level[s][1];
        factor_walk f;
        f.n = std::min(cs.slv_aa_runs[s], max_condition_runs);
        f.b = block_ph;
        f.x = cs.ph_level[s][1];
        for (int j = 1; j <= f.n; ++j)
            f.lev[j] = ph_run_level(s, j);
        fill_factor_row(f, s, i, n_cond);
    }
    // Additive level runs, ascending, curved by the additive model where there is one.
    if (cs.slv_am_runs[original_slot] > 1 && cs.slv_am_runs[s] > 1) {
        factor_walk f;
        f.n = std::min(cs.slv_am_runs[s], max_condition_runs);
        f.b = block_ph * block_count(cs.slv_aa_runs[original_slot]);
        f.x = cs.paa_level[s][1];
        f.kind = curvature::additive;
        for (int j = 1; j <= f.n; ++j)
            f.lev[j] = additive_run_level(s, j);
        fill_factor_row(f, s, i, n_cond);
    }
    factor_weight_rows = factor_row - 1;
}

void build_temperature_grid() {
    const int s = column_slot;
    const double t1 = library_temperatures[s][1];
    const double t2 = library_temperatures[s][2];
    const int n = round_int(t2 - t1);
    if (n <= 0)
        return;
    const int points = std::min(5 * n, temperature_grid_points);
    for (int j = 1; j <= points; ++j) {
        if (j <= 3 * n)
            temperature_grid[j] = t1 + 0.2 * (j - 1) + 0.02 * n * (j - 1) / (3.0 * n);
        else
            temperature_grid[j] = t1 + 0.2 * j + 0.02 * n * (5.0 * n - j) / (2.0 * n);
    }
}

} // namespace engine
