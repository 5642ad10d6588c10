// Memo: several lines of plain text (notes, lists of measured runs), read and written by line.
#pragma once

#include "toolkit/control.h"

#include <QPlainTextEdit>

namespace toolkit {

class Memo : public Control<QPlainTextEdit> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit Memo(QWidget* parent = nullptr);

    Handler onChange;

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
    QStringList lines() const;
    void addLine(const QString& line) { appendPlainText(line); }
};

} // namespace toolkit
