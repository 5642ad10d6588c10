// Label: a line of text in the method windows (units, result texts, notices), transparent until a
// colour is given.
#pragma once

#include "toolkit/control.h"

#include <QLabel>

namespace toolkit {

class Label : public Control<QLabel> {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& text) { setText(text); }
};

} // namespace toolkit
