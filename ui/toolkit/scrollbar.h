// Scroll bar: scrolls the result chart or pages through a compound list. Every change of its
// position, by the user or from code, runs the change handler.
#pragma once

#include "toolkit/control.h"

#include <QScrollBar>

namespace toolkit {

class ScrollBar : public Control<QScrollBar> {
    Q_OBJECT
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    Handler onChange;

    int position() const { return value(); }
    void setPosition(int position) { setValue(position); } // kept inside min..max
    int min() const { return minimum(); }
    int max() const { return maximum(); }
    // A lower bound above the upper bound is rejected (returns false, nothing changes); a position
    // below the new bound moves up to it.
    bool setMin(int value);
    // An upper bound below the lower bound or below the position is rejected.
    bool setMax(int value);
    void setLargeChange(int step) { setPageStep(step); }
    void setSmallChange(int step) { setSingleStep(step); }
};

} // namespace toolkit
