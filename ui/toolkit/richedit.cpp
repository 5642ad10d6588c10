// Rich edit: glossary text loaded from a rich-text, HTML or plain file, wrapped at a fixed width.
#include "toolkit/richedit.h"

#include "toolkit/rtf.h"
#include "toolkit/text_encoding.h"

#include <QFile>
#include <QTextCursor>

namespace toolkit {

RichEdit::RichEdit(QWidget* parent) : Control<QTextEdit>(parent) {
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

bool RichEdit::loadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (looksLikeRtf(bytes)) {
        setHtml(rtfToHtml(bytes));
        return true;
    }
    const QString text = decodeTextFile(bytes);
    if (Qt::mightBeRichText(text))
        setHtml(text);
    else
        setPlainText(text);
    return true;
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
