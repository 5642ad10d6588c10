// Rich edit: glossary text given as the bytes of a rich-text or plain file, wrapped at a fixed width and
// shown a step at a time; it shows characters and their formats, and reads no other file.
#include "toolkit/richedit.h"

#include "toolkit/text_encoding.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <iterator>
#include <memory>
#include <utility>

namespace toolkit {

namespace {

// Plain text: each line a paragraph in the edit's own font.
RichText plainParagraphs(const QString& text) {
    RichText page;
    for (const QStringView line : QStringView(text).tokenize(QLatin1Char('\n'))) {
        TextParagraph paragraph;
        if (!line.isEmpty())
            paragraph.runs.push_back(TextRun{line.toString(), QTextCharFormat()});
        page.push_back(std::move(paragraph));
    }
    return page;
}

// Breaks every paragraph longer than `longest` characters into paragraphs of its look, each cut after
// the last blank of the last quarter of the part before it, or at `longest` characters where that
// quarter holds no blank.
RichText breakLongParagraphs(RichText page, int longest) {
    RichText out;
    out.reserve(page.size());
    for (TextParagraph& paragraph : page) {
        qsizetype length = 0;
        for (const TextRun& run : paragraph.runs)
            length += run.text.size();
        if (length <= longest) {
            out.push_back(std::move(paragraph));
            continue;
        }
        QString text;
        text.reserve(length);
        for (const TextRun& run : paragraph.runs)
            text += run.text;
        std::vector<qsizetype> cuts; // ascending; the end of the paragraph last
        for (qsizetype start = 0; length - start > longest;) {
            qsizetype cut = start + longest;
            for (qsizetype i = cut; i > start + longest * 3 / 4; --i)
                if (text[i - 1].isSpace()) {
                    cut = i;
                    break;
                }
            cuts.push_back(cut);
            start = cut;
        }
        cuts.push_back(length);
        // Hands the runs out to the pieces, a run that spans a cut in parts.
        auto cut = cuts.begin();
        TextParagraph piece{paragraph.look, {}};
        qsizetype at = 0; // where the piece being filled has got to
        for (const TextRun& run : paragraph.runs) {
            for (qsizetype from = 0; from < run.text.size();) {
                const qsizetype take = std::min(run.text.size() - from, *cut - at);
                piece.runs.push_back(TextRun{run.text.mid(from, take), run.look});
                from += take;
                at += take;
                if (at == *cut && at < length) {
                    out.push_back(std::exchange(piece, TextParagraph{paragraph.look, {}}));
                    ++cut;
                }
            }
        }
        out.push_back(std::move(piece));
    }
    return out;
}

bool holdsCharacters(const RichText& page) {
    for (const TextParagraph& paragraph : page)
        for (const TextRun& run : paragraph.runs)
            for (const QChar c : run.text)
                if (!c.isSpace())
                    return true;
    return false;
}

} // namespace

RichEdit::RichEdit(QWidget* parent) : Control<QTextEdit>(parent) {
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
    // A step when the window has taken the events that wait, and then the next one.
    steps_.setSingleShot(true);
    steps_.setInterval(0);
    connect(&steps_, &QTimer::timeout, this, &RichEdit::showNextStep);
}

void RichEdit::loadBytes(const QByteArray& file) {
    // Rich text behind a UTF-8 byte order mark, or followed by the NUL bytes a crash can leave, is
    // rich text all the same.
    const QByteArray bytes = textBody(file).toByteArray();
    RichText page = breakLongParagraphs(
        looksLikeRtf(bytes) ? readRtf(bytes) : plainParagraphs(decodeTextFile(file)), longest_paragraph);
    holds_text_ = holdsCharacters(page);
    pending_.assign(std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
    first_paragraph_ = true;
    // The first step is filled in before the edit shows it, so that the caret stays at the start.
    auto doc = std::make_unique<QTextDocument>(this);
    doc->setDefaultFont(font());
    doc->setUndoRedoEnabled(false);
    fillStep(*doc);
    filling_ = doc.get();
    // The document shown before goes: the edit frees its own first one itself.
    const QPointer<QTextDocument> before = document();
    setDocument(doc.release());
    if (before && before->parent() == this)
        delete before;
    if (loading())
        steps_.start();
}

void RichEdit::showNextStep() {
    if (filling_ && filling_ == document())
        fillStep(*filling_);
    else // another document is shown now: the rest of this one is not
        pending_.clear();
    if (loading())
        steps_.start();
}

void RichEdit::fillStep(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Whole paragraphs: a paragraph given in parts would be laid out again at each part. Each goes
    // once it is shown.
    for (int left = step_size; left > 0 && loading(); pending_.pop_front()) {
        const TextParagraph& paragraph = pending_.front();
        if (std::exchange(first_paragraph_, false))
            cursor.setBlockFormat(paragraph.look);
        else
            cursor.insertBlock(paragraph.look, QTextCharFormat());
        left -= paragraph_weight;
        for (const TextRun& run : paragraph.runs) {
            cursor.insertText(run.text, run.look);
            left -= static_cast<int>(run.text.size()) + run_weight;
        }
    }
    cursor.endEditBlock();
}

void RichEdit::setWrapWidth(int pixels) {
    if (pixels > 0) {
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setLineWrapColumnOrWidth(pixels);
    } else {
        setLineWrapMode(QTextEdit::WidgetWidth);
    }
}

void RichEdit::moveCaretToEnd() {
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
}

} // namespace toolkit
