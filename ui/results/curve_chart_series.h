// The series of a chart of curves against a velocity or a temperature, in list order: the van Deemter
// chart of the second (GC) column and the ln k plot share them, names, kinds, axes and colours.
#pragma once

#include "toolkit/chart.h"
#include "toolkit/palette.h"

namespace results {

struct series_spec {
    const char* name;
    toolkit::SeriesKind kind;
    toolkit::AxisSide axis;
    int colour;
};

inline constexpr series_spec curve_chart_series[] = {
    {"LineSeries4", toolkit::SeriesKind::Line, toolkit::AxisSide::Right, 0},
    {"PointSeries4", toolkit::SeriesKind::Point, toolkit::AxisSide::Right, 0}, // hmin label
    {"PointSeries5", toolkit::SeriesKind::Point, toolkit::AxisSide::Right, palette::curve_points_1},
    {"LineSeries5", toolkit::SeriesKind::Line, toolkit::AxisSide::Right, palette::curve_1}, // curve, gas 1
    {"LineSeries6", toolkit::SeriesKind::Line, toolkit::AxisSide::Right, palette::curve_2}, // curve, gas 2
    {"PointSeries6", toolkit::SeriesKind::Point, toolkit::AxisSide::Right, palette::curve_points_2},
    {"LineSeries7", toolkit::SeriesKind::Line, toolkit::AxisSide::Left,
     palette::set_velocity_line}, // set velocity
    {"LineSeries8", toolkit::SeriesKind::Line, toolkit::AxisSide::Left, palette::optimum_line}, // optimum
};

} // namespace results
