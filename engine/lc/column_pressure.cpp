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

double packed_column_pressure(double eta_cP, double length_mm, double flow_mL_min, double u_mm,
                              double particle_um) {
    const double r = u_mm / 2;
    return 50.5 * eta_cP * length_mm * flow_mL_min / (r * r * particle_um * particle_um);
}

void calc_column_pressure(double& result, int /*unused*/, double b_first, double b_last, double temp_C) {
    const common_stuff& cs = *engine_state;
    const int s = column_slot;
    int b0 = std::clamp(round_int(b_first + 0.51), 0, 100);
    int b1 = std::clamp(round_int(b_last + 0.51), 0, 100);
    if (b0 > b1)
        std::swap(b0, b1);

    // Each part of eluent B at its most viscous composition of the gradient, at the column
    // temperature (the table's rows interpolated, extrapolated below 20 °C and above 100 °C).
    double eta = 0;
    const int parts = std::clamp(cs.slv_b[s], 0, 4);
    for (int k = 1; k <= parts; ++k) {
        const int solvent = cs.slv_b_pnt[s][k];
        // A part without viscosity data adds nothing; an undefined temperature gives an undefined
        // pressure.
        double most = std::isnan(temp_C) ? temp_C : 0.0;
        if (solvent >= 1 && solvent <= lc_viscosity_solvents)
            for (int b = b0; b <= b1; ++b)
                most = std::max(most, eluent_viscosity(solvent, temp_C, b));
        eta += most * cs.pb_Level[s][k] / 100;
    }
    result = packed_column_pressure(eta, cs.lengths[s], method_table->level_flow[s][1], cs.u[s], cs.df[s]);
}

} // namespace engine
