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

    // Shows a document given as its bytes: a rich-text document (.rtf, looksLikeRtf) formatted, any
    // other bytes as the characters of their lines. A paragraph longer than `longest_paragraph`
    // characters, or whose characters could stand taller than `tallest_paragraph` pixels (each on a
    // line of its own, a line as tall as twice its font size), is broken into shorter paragraphs, at a
    // blank where there is one in the last quarter of the part that may stand alone: laying out a
    // paragraph costs more than in proportion to its length, and one line of a million characters would
    // hold the window for minutes. The first step shows at once; the rest follow a step at a time while
    // the window takes its events between the steps (loading()), so that no document holds the window
    // longer than one step takes, whatever its length.
    void loadBytes(const QByteArray& bytes);
    static constexpr int longest_paragraph = 2000;
    static constexpr int tallest_paragraph = 500000; // pixels
    // A step shows whole paragraphs, `step_size` characters of them: each run of characters in a look
    // of their own counts as 32 characters more, and each paragraph as 16 more; it ends with the
    // paragraph that reaches this count, or whose characters could stand `tallest_step` pixels tall.
    static constexpr int step_size = 4096;
    static constexpr int run_weight = 32;
    static constexpr int paragraph_weight = 16;
    static constexpr int tallest_step = 500000; // pixels
    // The text shows no taller than this, 1,000,000 pixels: the paragraphs that end beyond it are left
    // out, and a last line (`cut_note`) says so. Text laid out 8,388,608 pixels tall (2^23) would hold
    // the window for good.
    static constexpr int tallest_document = 1000000; // pixels
    static const QString cut_note;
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
    // Leaves out the paragraphs that end beyond `tallest_document` pixels and the rest still to show,
    // and adds the line that says so, where the text shown stands taller.
    void keepWithinTallest();
    // How tall a line of characters in this look may stand at most, in pixels: twice its font size.
    double tallestLine(const QTextCharFormat& look) const;
    double tallestParagraph(const TextParagraph& paragraph) const;
    RichText breakLongParagraphs(RichText page) const;

    std::deque<TextParagraph> pending_; // the paragraphs of the document loaded last still to show
    bool first_paragraph_ = false;      // the next of them is the document's first
    QPointer<QTextDocument> filling_;   // the document the steps add to
    bool holds_text_ = false;
    QTimer steps_;
    double pixels_a_point_ = 96.0 / 72; // of the screen the edit is laid out for
    double own_points_ = 9;             // the edit's own font size, for plain text
};

} // namespace toolkit
