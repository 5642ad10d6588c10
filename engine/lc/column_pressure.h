// Back-pressure of a packed LC column from the eluent viscosity over the gradient (cP), column length
// and internal diameter (mm), particle size (µm) and flow (mL/min), in the internal pressure unit.
#pragma once

namespace engine {

// Pressure of a column for an eluent of viscosity eta_cP.
double packed_column_pressure(double eta_cP, double length_mm, double flow_mL_min, double u_mm,
                              double particle_um);

// Back-pressure of column_slot at its level-1 flow and the most viscous composition between b_first
// and b_last %B at column temperature temp_C; stored in result. `unused` is not read.
void calc_column_pressure(double& result, int unused, double b_first, double b_last, double temp_C);

} // namespace engine
