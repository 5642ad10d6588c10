// Rich edit: formatted reading text (the glossary), given as the bytes of a rich-text file, with the
// width at which its lines wrap. It shows no picture or style sheet from outside its text.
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

    // Shows a rich-text (.rtf), HTML or plain-text document given as its bytes. A paragraph longer than
    // `longest_paragraph` characters is broken into paragraphs of at most that many, at a blank where
    // there is one in its last quarter: laying out a paragraph costs more than in proportion to its
    // length, and one line of a million characters would hold the window for minutes. Pictures and
    // style sheets show only where the document holds them itself (a data: address in HTML); one named
    // by a file name or another address is never opened. An HTML document that nests deeper or holds
    // larger tables or lists than the edit lays out at once (htmlNestingProblem) is not shown: the
    // edit is left as it was, and the answer says why; empty when the document is shown.
    QString loadBytes(const QByteArray& bytes);
    static constexpr int longest_paragraph = 2000;
    // Lines wrap at this many pixels from the left edge (0: at the control's width).
    void setWrapWidth(int pixels);
    void moveCaretToEnd();
};

} // namespace toolkit
