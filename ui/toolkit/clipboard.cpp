// Clipboard on Qt's application clipboard.
#include "toolkit/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace toolkit {

// Empties the application clipboard, so a later clipboardImage returns a null image and
// clipboardText an empty string.
void clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

void setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void setClipboardImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

QImage clipboardImage() {
    // A missing MIME payload, or one without an image, gives a null QImage that callers test with
    // isNull().
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage())
        return QImage();
    return qvariant_cast<QImage>(data->imageData());
}

} // namespace toolkit
