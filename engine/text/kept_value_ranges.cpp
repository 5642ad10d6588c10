// The ranges of the kept values of a saved translation (mL, °C, counts, resolution).
#include "text/kept_value_ranges.h"

#include "state/developer_statics.h"

namespace engine {

value_range detector_volume_range() {
    return {0, 5};
}

value_range column_temperature_range() {
    double low = library_temp_low - 30;
    if (low < 0 && library_temp_low > 0)
        low = 0;
    double high = library_temp_high + 40;
    if (high > 100 && library_temp_high < 100)
        high = 100;
    return {low, high};
}

value_range column_rinses_range() {
    return {0, 25};
}

value_range critical_pair_rs_range() {
    return {0.1, 100};
}

value_range dwell_nudge_b_range() {
    return {0, 100};
}

value_range dwell_nudge_time_range() {
    return {0, 201};
}

} // namespace engine
