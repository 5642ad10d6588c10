// Chart: series and axes kept by the chart, drawn by Qt Charts.
#include "toolkit/chart.h"

#include <QChart>

namespace toolkit {

Chart::Chart(QWidget* parent) : Control<QChartView>(new QChart(), parent) {}

Chart::~Chart() = default;

} // namespace toolkit
