// Edit: a one-line field for a number or a name (column length, flow, title...). Enter and Exit
// follow the focus between the window's controls; the key filter may drop a typed character.
#pragma once

#include "toolkit/control.h"

#include <QLineEdit>

namespace toolkit {

class Edit : public Control<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit Edit(QWidget* parent = nullptr);

    Handler onChange; // the text changed, by typing or from code

    // Whether the field shows the text whole in its font, within the margins its style keeps.
    bool showsWhole(const QString& text) const;
};

} // namespace toolkit
