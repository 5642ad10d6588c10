// Rich edit: formatted reading text (the glossary), given as the bytes of a rich-text or plain-text
// file, with the width at which its lines wrap. It shows the characters and formats of the text only.
#pragma once

#include "toolkit/control.h"
#include "toolkit/rtf.h"

#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <deque>

class QTextDocument;

namespace toolkit {

class RichEdit : public Control<QTextEdit> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit RichEdit(QWidget* parent = nullptr);

    Handler onChange;

    // Shows a document given as its bytes: a rich-text document (.rtf) formatted, any other bytes as
    // the characters of their lines. A paragraph longer than `longest_paragraph` characters is broken
    // into paragraphs of at most that many, at a blank where there is one in its last quarter: laying
    // out a paragraph costs more than in proportion to its length, and one line of a million characters
    // would hold the window for minutes. The first `step_size` characters show at once; the rest
    // follow as many at a time while the window takes its events between the steps (loading()), so
    // that no document holds the window longer than one step takes, whatever its length.
    void loadBytes(const QByteArray& bytes);
    static constexpr int longest_paragraph = 2000;
    // Characters a step shows; each run of characters in a look of their own counts as 32 characters
    // more, and each paragraph as 16 more. A step shows whole paragraphs: it ends with the paragraph
    // that reaches this count.
    static constexpr int step_size = 4096;
    static constexpr int run_weight = 32;
    static constexpr int paragraph_weight = 16;
    // Whether some of the document loaded last is still to show.
    bool loading() const { return !pending_.empty(); }
    // Whether the document loaded last holds a character other than a blank or a line end.
    bool holdsText() const { return holds_text_; }
    // Lines wrap at this many pixels from the left edge (0: at the control's width).
    void setWrapWidth(int pixels);
    void moveCaretToEnd();

    // Adds the next step of the document loaded last to the end of the document shown, while that is
    // the one it was loaded into: what the window does whenever it has taken the events that wait.
    void showNextStep();

private:
    void fillStep(QTextDocument& doc);

    std::deque<TextParagraph> pending_; // the paragraphs of the document loaded last still to show
    bool first_paragraph_ = false;      // the next of them is the document's first
    QPointer<QTextDocument> filling_;   // the document the steps add to
    bool holds_text_ = false;
    QTimer steps_;
};

} // namespace toolkit
