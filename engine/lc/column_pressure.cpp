// Back-pressure of a packed LC column from the eluent viscosity over the gradient (cP), column length
// and internal diameter (mm), particle size (µm) and flow (mL/min), in the internal pressure unit.
#include "lc/column_pressure.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/lc_viscosity.h"
#include "state/shared_statics.h"

namespace engine {

double eluent_row_viscosity(int solvent, int lo, int hi, double f, int b_percent) {
    if (solvent < 1 || solvent > lc_viscosity_solvents)
        return 0;
    const auto& block = lc_viscosity_table[solvent];
    // The table holds 0, 5, ..., 100 % in columns 1..21.
    const int b = std::clamp(b_percent, 0, 100);
    const int col = std::min(b / 5, 19) + 1;
    const double frac = (b - 5.0 * (col - 1)) / 5;
    auto at = [&](int row) { return (1 - frac) * block[row][col] + frac * block[row][col + 1]; };
    return (1 - f) * at(lo) + f * at(hi);
}

double packed_column_pressure(double eta_cP, double length_mm, double flow_mL_min, double u_mm,
                              double particle_um) {
    const double r = u_mm / 2;
    return 50.5 * eta_cP * length_mm * flow_mL_min / (r * r * particle_um * particle_um);
}

void calc_column_pressure(double& result, int /*unused*/, double b_first, double b_last, double temp_C) {
    const common_stuff& cs = *engine_state;
    const int s = column_slot;
    // Temperature rows of 20, 25, ..., 100 °C; outside that range the end rows extrapolate.
    int lo = 1;
    if (temp_C >= 100)
        lo = 16;
    else if (temp_C >= 20)
        lo = trunc_int((temp_C - 20) / 5) + 1;
    const int hi = lo + 1;
    const double f = (temp_C - 15 - 5.0 * lo) / 5;

    int b0 = std::clamp(round_int(b_first + 0.51), 0, 100);
    int b1 = std::clamp(round_int(b_last + 0.51), 0, 100);
    if (b0 > b1)
        std::swap(b0, b1);

    double eta = 0;
    const int parts = std::clamp(cs.slv_b[s], 0, 4);
    for (int k = 1; k <= parts; ++k) {
        double most = std::isnan(f) ? f : 0.0; // an undefined temperature gives an undefined pressure
        for (int b = b0; b <= b1; ++b)
            most = std::max(most, eluent_row_viscosity(cs.slv_b_pnt[s][k], lo, hi, f, b));
        eta += most * cs.pb_Level[s][k] / 100;
    }
    result = packed_column_pressure(eta, cs.lengths[s], method_table->level_flow[s][1], cs.u[s], cs.df[s]);
}

} // namespace engine
