// Rich edit: glossary text loaded from a rich-text, HTML or plain file, wrapped at a fixed width.
#include "toolkit/richedit.h"

#include "toolkit/rtf.h"
#include "toolkit/text_encoding.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace toolkit {

RichEdit::RichEdit(QWidget* parent) : Control<QTextEdit>(parent) {
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

namespace {

// Breaks every paragraph of the document longer than `longest` characters, from its end backwards so
// that the places still to break keep their positions. The document has no layout yet, and keeps no
// undo steps of the breaks: nothing is laid out or recorded while it is broken.
void breakLongParagraphs(QTextDocument& doc, int longest) {
    std::vector<int> breaks; // document positions, ascending
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        for (qsizetype start = 0; text.size() - start > longest;) {
            qsizetype cut = start + longest;
            for (qsizetype i = cut; i > start + longest * 3 / 4; --i)
                if (text[i - 1].isSpace()) {
                    cut = i;
                    break;
                }
            breaks.push_back(block.position() + static_cast<int>(cut));
            start = cut;
        }
    }
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (auto at = breaks.rbegin(); at != breaks.rend(); ++at) {
        cursor.setPosition(*at);
        cursor.insertBlock();
    }
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

} // namespace

bool RichEdit::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    loadBytes(file.readAll());
    return true;
}

void RichEdit::loadBytes(const QByteArray& file) {
    // Filled and broken apart before the edit shows it, so that only short paragraphs are laid out.
    auto* doc = new QTextDocument(this);
    doc->setDefaultFont(font());
    // Rich text behind a UTF-8 byte order mark, or followed by the NUL bytes a crash can leave, is
    // rich text all the same.
    const QByteArray bytes = textBody(file).toByteArray();
    if (looksLikeRtf(bytes)) {
        doc->setHtml(rtfToHtml(bytes));
    } else {
        const QString text = decodeTextFile(file);
        if (Qt::mightBeRichText(text))
            doc->setHtml(text);
        else
            doc->setPlainText(text);
    }
    breakLongParagraphs(*doc, longest_paragraph);
    setDocument(doc); // the document shown before goes with it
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
