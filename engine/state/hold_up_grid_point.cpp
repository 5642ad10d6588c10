// The hold-up-time grid of the GC flow model: first point (K) and the point of the oven temperature.
#include "state/hold_up_grid_point.h"

#include "state/record/shapes.h"

namespace engine {

namespace {

struct grid_start {
    double first_K;
    int steps; // 20 K steps taken down from the oven temperature
};

// More steps than this put the oven temperature beyond the last grid point; stopping there keeps an
// infinite temperature from looping for ever.
constexpr int max_steps = grid_points + 8;

grid_start find_grid_start(double temp_set_C) {
    grid_start g{temp_set_C + 273.0 - 20.0, 1};
    while (g.first_K >= 273.0 && g.steps < max_steps) {
        g.first_K -= 20.0;
        ++g.steps;
    }
    return g;
}

} // namespace

double hold_up_grid_first_point_K(double temp_set_C) {
    return find_grid_start(temp_set_C).first_K;
}

int hold_up_grid_point(double temp_set_C) {
    const int point = find_grid_start(temp_set_C).steps + 1;
    return point > grid_points ? grid_points : point;
}

} // namespace engine
