// Check box: an option switch (verification run, extra levels...). Its click handler runs whenever
// the checked state changes, from the user or from code.
#pragma once

#include "toolkit/control.h"

#include <QCheckBox>

namespace toolkit {

class CheckBox : public Control<QCheckBox> {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit CheckBox(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }

protected:
    bool clickFromMouse() const override { return false; }
};

} // namespace toolkit
