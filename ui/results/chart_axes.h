// Axis ranges of the result charts: the chart refuses a maximum below its present minimum and a
// minimum above its present maximum, so a range is set in the order that reaches it from any start.
#pragma once

#include "toolkit/chart.h"

namespace results {

// Sets both bounds whatever the present range: together when minimum <= maximum, else (a range
// the chart cannot take) the maximum first and then the minimum, each as far as the chart allows.
inline void set_axis_range(toolkit::ChartAxis& axis, double minimum, double maximum) {
    if (!axis.setMinMax(minimum, maximum)) {
        axis.setMaximum(maximum);
        axis.setMinimum(minimum);
    }
}

} // namespace results
