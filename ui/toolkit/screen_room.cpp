// The room and place of a window on a scaled screen, worked out in the screen's device pixels from
// the window pixels the desktop gives, as Qt rounds one to the other (to the nearest).
#include "toolkit/screen_room.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace toolkit {
namespace {

// The fewest device pixels that are given as `logical` window pixels at `scale`.
int fewestDevicePixels(int logical, qreal scale) {
    int device = static_cast<int>(std::floor(scale * (logical - 0.5))) - 2;
    while (qRound(device / scale) < logical)
        ++device;
    return device;
}

// The most device pixels that are given as `logical` window pixels at `scale` (a frame's edge).
int mostDevicePixels(int logical, qreal scale) {
    int device = static_cast<int>(std::ceil(scale * (logical + 0.5))) + 2;
    while (qRound(device / scale) > logical)
        --device;
    return device;
}

// The most window pixels that are drawn in no more than `device` device pixels at `scale`.
int mostWindowPixels(int device, qreal scale) {
    int logical = static_cast<int>(std::ceil(device / scale)) + 2;
    while (logical > 0 && qRound(logical * scale) > device)
        --logical;
    return std::max(logical, 0);
}

// The start of a frame along one axis: `at` where the frame ends inside the area of `length` from
// `from`, else as far back as it must go, in window pixels and in device pixels, but not before `from`.
// Positions count from the screen's edge `corner`, where window and device pixels meet.
int frameStart(int at, int client, int before, int after, int from, int length, int corner, qreal scale) {
    const int start = from - corner;
    const int device_end = fewestDevicePixels(start, scale) + fewestDevicePixels(length, scale);
    const int device_frame =
        mostDevicePixels(before, scale) + qRound(client * scale) + mostDevicePixels(after, scale);
    int x = std::min(at - corner, start + length - (before + client + after));
    while (x > start && qRound(x * scale) + device_frame > device_end)
        --x;
    return std::max(x, start) + corner;
}

} // namespace

QSize clientRoom(const QRect& available, QPoint screen_corner, QMargins frame, qreal scale) {
    if (!(scale > 0))
        scale = 1;
    // From the device pixel a frame at the area's first window pixel starts on to the area's last one.
    const auto room = [scale](int from, int length, int before, int after) {
        const int device_end = fewestDevicePixels(from, scale) + fewestDevicePixels(length, scale);
        const int device = device_end - qRound(from * scale) - mostDevicePixels(before, scale) -
                           mostDevicePixels(after, scale);
        return mostWindowPixels(device, scale);
    };
    return {room(available.left() - screen_corner.x(), available.width(), frame.left(), frame.right()),
            room(available.top() - screen_corner.y(), available.height(), frame.top(), frame.bottom())};
}

QPoint framePlace(QPoint at, QSize client, QMargins frame, const QRect& available, QPoint screen_corner,
                  qreal scale) {
    if (!(scale > 0))
        scale = 1;
    return {frameStart(at.x(), client.width(), frame.left(), frame.right(), available.left(),
                       available.width(), screen_corner.x(), scale),
            frameStart(at.y(), client.height(), frame.top(), frame.bottom(), available.top(),
                       available.height(), screen_corner.y(), scale)};
}

QMargins frameMargins(const QWidget& window) {
    // The desktop's own window knows its frame as drawn on the screen it is on now.
    if (const QWindow* shown = window.windowHandle())
        return shown->frameMargins();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace toolkit
