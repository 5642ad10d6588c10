// Track bar: a slider over whole numbers (column efficiency, selected design point). Every change
// of its position, by the user or from code, runs the change handler.
#pragma once

#include "toolkit/control.h"

#include <QSlider>

namespace toolkit {

class TrackBar : public Control<QSlider> {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
public:
    explicit TrackBar(QWidget* parent = nullptr);

    Handler onChange;

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); } // kept inside min..max
    int min() const { return minimum(); }
    int max() const { return maximum(); }
    void setMin(int value) { setMinimum(value); }
    void setMax(int value) { setMaximum(value); }
    void setFrequency(int ticks) { setTickInterval(ticks); }
};

} // namespace toolkit
