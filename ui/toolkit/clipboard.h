// The desktop clipboard: text, and pictures of a window page or a chart.
#pragma once

#include <QImage>
#include <QString>

namespace toolkit {

void clearClipboard();
void setClipboardText(const QString& text);
QString clipboardText();
void setClipboardImage(const QImage& image);
QImage clipboardImage(); // a null image when the clipboard holds no picture

} // namespace toolkit
