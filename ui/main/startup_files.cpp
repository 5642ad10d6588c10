// The main window's place beside the desktop's task bar, in pixels.

#include "main/startup_files.h"

QPoint window_place(const toolkit::Taskbar& bar) {
    const QRect r = bar.rect;
    if (bar.edge == toolkit::TaskbarEdge::None || r.isEmpty())
        return {0, 0};
    if (r.top() == 0 && r.left() == 0 && bar.bottomEdge() < 100)
        return {0, bar.bottomEdge()}; // a task bar along the top
    if (r.left() <= 200 && r.width() <= 200)
        return {r.width(), 0}; // a task bar on the left edge
    return {0, 0};
}
