// Rich edit: glossary text given as the bytes of a rich-text, HTML or plain file, wrapped at a fixed
// width; it shows what the text itself holds and reads no other file.
#include "toolkit/richedit.h"

#include "toolkit/html_nesting.h"
#include "toolkit/rtf.h"
#include "toolkit/text_encoding.h"

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <vector>

namespace toolkit {

namespace {

// A document that shows only what its own text holds. A picture written into the text as a data:
// address shows; one that the text names by a file name or any other address is left out unread, as a
// link is: a glossary saved by another editor may name a pipe that nobody writes into (the window
// would wait for good), a device that never ends (the program would run out of memory) or a picture
// of hundreds of megabytes, and none of them is bounded by the glossary's own size. A style sheet
// counts only where the text's own <style> elements hold it, whose rules the nesting check weighs: one
// behind an address, a data: address too, is left out, since its rules would go unweighed.
class OwnTextDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant held;
        if (type == QTextDocument::StyleSheetResource)
            return held;
        if (name.scheme() == QLatin1String("data"))
            held = QTextDocument::loadResource(type, name); // decoded from the address, nothing opened
        if (type != QTextDocument::ImageResource)
            return held;
        const bool picture = held.userType() == QMetaType::QPixmap || held.userType() == QMetaType::QImage;
        if (picture && !qvariant_cast<QImage>(held).isNull())
            return held;
        // A picture left out is a blank point: given none, the picture drawer would read the file of
        // that name itself.
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            return QPixmap::fromImage(blank);
        return blank;
    }
};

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

RichEdit::RichEdit(QWidget* parent) : Control<QTextEdit>(parent) {
    setDocument(new OwnTextDocument(this));
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

QString RichEdit::loadBytes(const QByteArray& file) {
    // Filled and broken apart before the edit shows it, so that only short paragraphs are laid out.
    auto doc = std::make_unique<OwnTextDocument>(this);
    doc->setDefaultFont(font());
    // Rich text behind a UTF-8 byte order mark, or followed by the NUL bytes a crash can leave, is
    // rich text all the same. Its page nests nothing: paragraphs of spans, whatever its groups.
    const QByteArray bytes = textBody(file).toByteArray();
    if (looksLikeRtf(bytes)) {
        doc->setHtml(rtfToHtml(bytes));
    } else {
        const QString text = decodeTextFile(file);
        if (Qt::mightBeRichText(text)) {
            // Looked at before it is read: reading and laying out a deep document is what holds the
            // window (or overruns the stack).
            if (QString why = htmlNestingProblem(text); !why.isEmpty())
                return why;
            doc->setHtml(text);
        } else {
            doc->setPlainText(text);
        }
    }
    breakLongParagraphs(*doc, longest_paragraph);
    setDocument(doc.release()); // the document shown before goes with it
    return {};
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
