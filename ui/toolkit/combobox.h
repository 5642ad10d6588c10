// Combo box: a list choice (carrier gas, pressure unit, regulation mode, stationary phase...).
// Only the user's choice runs the change handler; setting the item index from code runs nothing.
#pragma once

#include "toolkit/control.h"

#include <QComboBox>

namespace toolkit {

class ComboBox : public Control<QComboBox> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    explicit ComboBox(QWidget* parent = nullptr);

    Handler onChange; // the user chose an item from the list

    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index); // -1 or an index past the list clears the choice
    QString text() const { return currentText(); }
    void setDroppedDown(bool dropped);

protected:
    bool clickFromMouse() const override { return false; }
};

} // namespace toolkit
