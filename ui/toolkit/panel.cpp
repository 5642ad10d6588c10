// Panel: caption painted centred over the background, border drawn as a raised or lowered bevel.
#include "toolkit/panel.h"

#include <QPainter>

namespace toolkit {

// Fills its own background so that the control's colour shows, takes no keyboard focus, and calls
// setBevel so that the frame style of the default raised border is applied at once.
Panel::Panel(QWidget* parent) : Control<QFrame>(parent) {
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setBevel(Bevel::Raised);
}

void Panel::setCaption(const QString& text) {
    // Skips the repaint when the caption is unchanged.
    if (text == caption_)
        return;
    caption_ = text;
    update();
}

void Panel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    switch (bevel) {
    case Bevel::None:
        setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Lowered:
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Bevel::Raised:
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    }
    // Every bevel, the flat one included, keeps a one-pixel line.
    setLineWidth(1);
    update();
}

void Panel::setCaptionAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    // The frame and background paint first and the caption over them; a panel with an empty
    // caption paints only its frame.
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The caption sits two pixels in from the left and right edges so that it does not touch the
    // bevel.
    painter.drawText(contentsRect().adjusted(2, 0, -2, 0), static_cast<int>(alignment_), caption_);
}

} // namespace toolkit
