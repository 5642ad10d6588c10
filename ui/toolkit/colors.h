// Colours of the window controls as stored integers: red + 256 * green + 65536 * blue, each 0..255.
// The method and layout code writes colours in this form; toolkit/palette.h names the windows' colours.
#pragma once

#include <QColor>

namespace toolkit {

// The integer of a colour; the alpha channel is dropped.
inline int fromQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgb.red() + 256 * rgb.green() + 65536 * rgb.blue();
}

// The colour of an integer. Bits above the 24 colour bits are ignored, so negative or oversized
// values still give a colour rather than an invalid one.
inline QColor toQColor(int value) {
    const unsigned v = static_cast<unsigned>(value);
    return QColor(static_cast<int>(v & 0xFFu), static_cast<int>((v >> 8) & 0xFFu),
                  static_cast<int>((v >> 16) & 0xFFu));
}

} // namespace toolkit
