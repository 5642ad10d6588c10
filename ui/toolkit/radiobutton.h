// Radio button: one choice among its siblings (single, coupled, dual column...). Its click handler
// runs when it becomes checked, from the user or from code; code may also uncheck it.
#pragma once

#include "toolkit/control.h"

#include <QRadioButton>

namespace toolkit {

class RadioButton : public Control<QRadioButton> {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit RadioButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }

    // Checking unchecks the siblings; unchecking from code is allowed even when it leaves the
    // group with no choice.
    void setChecked(bool checked);

protected:
    bool clickFromMouse() const override { return false; }
};

} // namespace toolkit
