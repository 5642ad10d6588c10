// Rich edit: glossary text given as the bytes of a rich-text or plain file, wrapped at a fixed width and
// shown a step at a time; it shows characters and their formats, and reads no other file.
#include "toolkit/richedit.h"

#include "toolkit/text_encoding.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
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

bool holdsCharacters(const RichText& page) {
    for (const TextParagraph& paragraph : page)
        for (const TextRun& run : paragraph.runs)
            for (const QChar c : run.text)
                if (!c.isSpace())
                    return true;
    return false;
}

} // namespace

const QString RichEdit::cut_note =
    QStringLiteral("The rest of the text is not shown: it would stand more than 1,000,000 pixels tall.");

double RichEdit::tallestLine(const QTextCharFormat& look) const {
    const double points = look.hasProperty(QTextFormat::FontPointSize) ? look.fontPointSize() : own_points_;
    return 2 * points * pixels_a_point_;
}

double RichEdit::tallestParagraph(const TextParagraph& paragraph) const {
    // Each character on a line of its own, and the empty line a line break may leave last.
    double last_line = tallestLine(QTextCharFormat());
    double height = paragraph.look.topMargin() + paragraph.look.bottomMargin();
    for (const TextRun& run : paragraph.runs) {
        const double line = tallestLine(run.look);
        height += line * static_cast<double>(run.text.size());
        last_line = std::max(last_line, line);
    }
    return height + last_line;
}

// Breaks every paragraph longer than `longest_paragraph` characters, or that could stand taller than
// `tallest_paragraph` pixels, into paragraphs of its look, each cut after the last blank of the last
// quarter of the part that may stand alone, or at the end of that part where its last quarter holds no
// blank.
RichText RichEdit::breakLongParagraphs(RichText page) const {
    RichText out;
    out.reserve(page.size());
    for (TextParagraph& paragraph : page) {
        qsizetype length = 0;
        for (const TextRun& run : paragraph.runs)
            length += run.text.size();
        if (length <= longest_paragraph && tallestParagraph(paragraph) <= tallest_paragraph) {
            out.push_back(std::move(paragraph));
            continue;
        }
        QString text;
        text.reserve(length);
        // rise[i]: how tall the characters before the i-th could stand, each on a line of its own.
        std::vector<double> rise{0};
        rise.reserve(length + 1);
        double last_line = tallestLine(QTextCharFormat());
        for (const TextRun& run : paragraph.runs) {
            text += run.text;
            const double line = tallestLine(run.look);
            last_line = std::max(last_line, line);
            for (qsizetype i = 0; i < run.text.size(); ++i)
                rise.push_back(rise.back() + line);
        }
        const double room =
            tallest_paragraph - paragraph.look.topMargin() - paragraph.look.bottomMargin() - last_line;
        std::vector<qsizetype> cuts; // ascending; the end of the paragraph last
        for (qsizetype start = 0; length - start > longest_paragraph || rise[length] - rise[start] > room;) {
            // The part from `start` that may stand alone ends at `limit`: at least one character.
            const auto fits =
                std::upper_bound(rise.begin() + start, rise.begin() + length + 1, rise[start] + room);
            const qsizetype limit =
                std::max(start + 1, std::min<qsizetype>(start + longest_paragraph, fits - rise.begin() - 1));
            qsizetype cut = limit;
            for (qsizetype i = limit; i > start + (limit - start) * 3 / 4; --i)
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
    pixels_a_point_ = logicalDpiY() / 72.0;
    own_points_ = font().pointSizeF() > 0 ? font().pointSizeF() : font().pixelSize() / pixels_a_point_;
    // Rich text behind a UTF-8 byte order mark, or followed by the NUL bytes a crash can leave, is
    // rich text all the same.
    RichText page = breakLongParagraphs(looksLikeRtf(file) ? readRtf(textBody(file).toByteArray())
                                                           : plainParagraphs(decodeTextFile(file)));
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
    keepWithinTallest();
    if (loading())
        steps_.start();
}

void RichEdit::showNextStep() {
    if (filling_ && filling_ == document()) {
        fillStep(*filling_);
        keepWithinTallest();
    } else { // another document is shown now: the rest of this one is not
        pending_.clear();
    }
    if (loading())
        steps_.start();
}

void RichEdit::keepWithinTallest() {
    QTextDocument& doc = *document();
    const QAbstractTextDocumentLayout& layout = *doc.documentLayout();
    if (layout.documentSize().height() <= tallest_document)
        return;
    // The steps before this one stood within the height: the paragraphs beyond it are of this one.
    QTextBlock first_out = doc.lastBlock();
    if (layout.blockBoundingRect(first_out).bottom() <= tallest_document) {
        if (!loading())
            return; // only the room below the last line stands beyond: the text shows whole
        first_out = QTextBlock();
    } else {
        while (first_out.previous().isValid() &&
               layout.blockBoundingRect(first_out.previous()).bottom() > tallest_document)
            first_out = first_out.previous();
    }
    pending_.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    if (first_out.isValid()) {
        cursor.setPosition(first_out == doc.begin() ? 0 : first_out.position() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    QTextBlockFormat look;
    look.setTopMargin(12);
    look.setBottomMargin(12);
    if (doc.isEmpty())
        cursor.setBlockFormat(look);
    else
        cursor.insertBlock(look, QTextCharFormat());
    QTextCharFormat slanted;
    slanted.setFontItalic(true);
    cursor.insertText(cut_note, slanted);
    cursor.endEditBlock();
}

void RichEdit::fillStep(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Whole paragraphs: a paragraph given in parts would be laid out again at each part. Each goes
    // once it is shown.
    double height = 0; // how tall the paragraphs of the step could stand at most
    for (int left = step_size; left > 0 && height < tallest_step && loading(); pending_.pop_front()) {
        const TextParagraph& paragraph = pending_.front();
        height += tallestParagraph(paragraph);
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
