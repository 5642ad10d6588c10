// Where a slot's oven temperature (°C) sits on the 32-point hold-up-time grid of the GC flow model:
// the grid starts 20 K below the oven temperature, lowered in further 20 K steps while it is still at
// or above 273 K, and climbs in 20 K steps from there.
#pragma once

namespace engine {

// Temperature of grid point 1, K, for an oven temperature `temp_set_C` in °C.
double hold_up_grid_first_point_K(double temp_set_C);

// The grid point 1..32 that equals the oven temperature: point n + 1 after n steps down. An oven
// temperature beyond the grid (620 °C and above, or +Inf) gives point 32; NaN and −Inf give point 2.
int hold_up_grid_point(double temp_set_C);

} // namespace engine
