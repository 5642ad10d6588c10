// Rich edit: formatted reading text (the glossary), loaded from a rich-text file, with the width
// at which its lines wrap.
#pragma once

#include "toolkit/control.h"

#include <QTextEdit>

namespace toolkit {

class RichEdit : public Control<QTextEdit> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit RichEdit(QWidget* parent = nullptr);

    Handler onChange;

    // Loads a rich-text (.rtf), HTML or plain-text file; false when it cannot be read.
    bool loadFromFile(const QString& path);
    // Lines wrap at this many pixels from the left edge (0: at the control's width).
    void setWrapWidth(int pixels);
    void moveCaretToEnd();
};

} // namespace toolkit
