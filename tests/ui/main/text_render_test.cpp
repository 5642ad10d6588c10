// Text must be legible offscreen: the default font has real glyphs, not empty boxes.
#include "main/phase.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

TEST(TextRendering, DefaultFontHasGlyphForLetters) {
    const QFont font;
    QFontMetrics metrics(font);
    EXPECT_TRUE(metrics.inFont(QChar('A')));
    QRawFont raw = QRawFont::fromFont(font);
    ASSERT_TRUE(raw.isValid());
    EXPECT_TRUE(raw.supportsCharacter(QChar('A')));
}

namespace {
QImage painted_letter(QChar letter) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString(letter));
    return image;
}
int ink(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}
} // namespace

// Without a usable font every letter renders as the same empty box, so 'A' and 'B' would match.
TEST(TextRendering, LettersPaintDistinctGlyphs) {
    const QImage a = painted_letter('A');
    const QImage b = painted_letter('B');
    EXPECT_GT(ink(a), 20);
    EXPECT_GT(ink(b), 20);
    EXPECT_NE(a, b);
}

TEST(MainWindow, StartsAndShows) {
    TForm1 window;
    window.show();
    EXPECT_TRUE(window.isVisible());
}
