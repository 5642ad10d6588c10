// Desktop services on Qt: widget grabbing, QDesktopServices and the primary screen's geometry.
#include "toolkit/desktop.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWidget>
#include <utility>

namespace toolkit {
namespace {
// One hook for the whole process, created on first use and empty until setOpenUrlHook stores one.
OpenUrlHook& urlHook() {
    static OpenUrlHook current;
    return current;
}
} // namespace

QImage grabRect(QWidget* widget, const QRect& area) {
    if (!widget || area.isEmpty())
        return QImage();
    // RGB32 filled white, so any part of the area the widget does not paint, such as beyond its
    // edges, stays white.
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The region's top-left lands at the image origin: area (10,20,100,50) fills the 100×50 image
    // from (0,0).
    widget->render(&painter, QPoint(), QRegion(area));
    return image;
}

bool openUrl(const QString& address) {
    // A stored hook answers in place of the desktop, and nothing is opened.
    if (urlHook())
        return urlHook()(address);
    return QDesktopServices::openUrl(QUrl(address));
}

OpenUrlHook setOpenUrlHook(OpenUrlHook next) {
    return std::exchange(urlHook(), std::move(next));
}

// Edges are tried top, left, bottom, right, and the first that the available area pulls back from
// wins. For example, screen 0,0 1920×1080 with available bottom 1039 gives Bottom, starting at row
// 1040 with height 1079 - 1039 = 40.
Taskbar taskbarOf(const QRect& screen, const QRect& available) {
    if (available.top() > screen.top())
        return {TaskbarEdge::Top,
                QRect(screen.left(), screen.top(), screen.width(), available.top() - screen.top())};
    if (available.left() > screen.left())
        return {TaskbarEdge::Left,
                QRect(screen.left(), screen.top(), available.left() - screen.left(), screen.height())};
    if (available.bottom() < screen.bottom())
        return {TaskbarEdge::Bottom, QRect(screen.left(), available.bottom() + 1, screen.width(),
                                           screen.bottom() - available.bottom())};
    if (available.right() < screen.right())
        return {TaskbarEdge::Right, QRect(available.right() + 1, screen.top(),
                                          screen.right() - available.right(), screen.height())};
    // The available area equals the screen: edge None and an empty rect.
    return {};
}

Taskbar taskbar() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return taskbarOf(screen->geometry(), screen->availableGeometry());
}

} // namespace toolkit
