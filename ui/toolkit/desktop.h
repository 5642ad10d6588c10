// What the windows ask of the desktop: a picture of part of a window, the product web page opened
// in the browser, and where the task bar sits so that a window opens beside it.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

// The pixels of `area` (in the widget's own coordinates) as the widget draws them; the part of
// the area outside the widget is left white.
QImage grabRect(QWidget* widget, const QRect& area);

// Asks the desktop to open a web address in its browser; false when the desktop has no program that
// opens it (or said it could not).
bool openUrl(const QString& address);
using OpenUrlHook = std::function<bool(const QString& address)>; // the desktop's answer
OpenUrlHook setOpenUrlHook(OpenUrlHook hook);                    // returns the hook that was in place

enum class TaskbarEdge { None, Top, Left, Bottom, Right };
struct Taskbar {
    TaskbarEdge edge = TaskbarEdge::None;
    QRect rect; // in screen pixels; empty when there is no task bar
    int bottomEdge() const { return rect.y() + rect.height(); } // first row below the bar
    int rightEdge() const { return rect.x() + rect.width(); }   // first column right of the bar
};

// The task bar of a screen, told from the screen's whole and available areas.
Taskbar taskbarOf(const QRect& screen, const QRect& available);
// The task bar of the primary screen.
Taskbar taskbar();

} // namespace toolkit
