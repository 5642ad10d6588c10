// The room a window has on a screen the desktop scales (125 %, 150 %, 175 %...). The screen's free area
// and a window's size are both given in window pixels, each rounded to the nearest from the screen's
// device pixels: a window as large as the area may come out a device pixel larger than the screen (the
// 1366 device pixels of a laptop at 150 % are 910.7 window pixels, given as 911, and a window 911 wide
// is drawn 1366.5, so 1367, device pixels wide).
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace toolkit {

// The largest client size, in window pixels, that the desktop draws with its frame (`frame`, window
// pixels) inside the free area `available` (window pixels) at `scale` device pixels a window pixel,
// the frame standing at the area's top left, whatever device pixels the area was rounded from (at 150 %
// an area given as 911 wide may be 1366 device pixels: a client of 910 takes 1365 of them, one of 911
// would take 1367). `screen_corner` is the top left of the area's screen, from which the desktop
// scales positions. At 100 % it is the area less the frame.
QSize clientRoom(const QRect& available, QPoint screen_corner, QMargins frame, qreal scale);

// Where a frame (`frame` round a client area of `client`, window pixels) stands that starts at `at`
// where it ends inside the free area `available`, else moved left and up until it ends inside it in
// device pixels too, though never past the area's left or top edge. `screen_corner` is the top left
// of the area's screen, from which the desktop scales positions.
QPoint framePlace(QPoint at, QSize client, QMargins frame, const QRect& available, QPoint screen_corner,
                  qreal scale);

// The frame the desktop has put round a window's client area, in window pixels: none before the
// window shows, and none on a desktop that draws no frames.
QMargins frameMargins(const QWidget& window);

} // namespace toolkit
