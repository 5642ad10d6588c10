// Chart: the result charts (simulated chromatograms, van Deemter curves, design points, robustness
// bars): line, point and bar series on numeric x, left, right and bottom axes, titles and footers.
#pragma once

#include "toolkit/control.h"

#include <QChartView>

namespace toolkit {

class Chart : public Control<QChartView> {
    Q_OBJECT
public:
    explicit Chart(QWidget* parent = nullptr);
    ~Chart() override;
};

} // namespace toolkit
