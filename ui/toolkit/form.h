// Form: a top-level window of the program (main window, ln k plot, glossary...), with its client
// size in pixels, its activation, show, resize and close events and its own key handler. A window
// whose page is larger than some screens scrolls it, and centres it when the window is larger.
#pragma once

#include "toolkit/control.h"

#include <QMainWindow>
#include <QMargins>
#include <QSize>

class QScrollArea;

namespace toolkit {

// The client size of a window that shows a page of `page` pixels in `room` pixels (the screen's
// area less task bars and the window's frame): the whole page where it fits, else as much as
// fits, with room beside or below it for the scroll bar (`bar` pixels thick) of the other way.
QSize fittedClientSize(QSize page, QSize room, int bar);

class Form : public Control<QMainWindow> {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    Handler onActivate; // the window became the active one
    Handler onShow;
    Handler onResize;
    Handler onClose; // closing hides the window; it is not freed
    // Esc that no control of the window took (a field, a button or the window itself had the focus).
    Handler onEscape;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& text) { setWindowTitle(text); }

    // The window's page (its central widget, laid out at a fixed size) goes into a scroll area: on a
    // screen smaller than the page the window is cut to the screen and scrolls; in a larger window
    // (maximised) the page stands in the middle on `surround_colour`. The client size is then the
    // page's.
    void scrollPage(int surround_colour);
    QScrollArea* pageScroller() const { return scroller_; }
    QWidget* page() const;

    int clientWidth() const;
    int clientHeight() const;
    // A scrolled page takes the size, and the window fits itself to it (fitToScreen).
    void setClientSize(int width, int height);
    void setClientWidth(int width) { setClientSize(width, clientHeight()); }
    void setClientHeight(int height) { setClientSize(clientWidth(), height); }

    // Sizes the window of a scrolled page to show the whole page where `available` (screen pixels
    // less the task bars) has room for it and its frame, else as much as fits, no larger in device
    // pixels than the area on a screen the desktop scales; a maximised or full-screen window keeps
    // its size. Without an area, its own screen's.
    void fitToScreen(const QRect& available);
    void fitToScreen();
    // Grows the window of a scrolled page, as far as its screen reaches, so that the page shows from
    // its top down to `y` pixels; a window that shows it already keeps its size.
    void showPageDownTo(int y);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's key handler sees a key only when none of its controls has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab that no key filter took move on as selectNext does.
    bool focusNextPrevChild(bool next) override;
    // The frame the desktop has put round the window (frameMargins), by which the window is fitted
    // and placed: a title bar above the client area, thin sides, none before the window shows.
    virtual QMargins desktopFrame() const;

private:
    // The screen's area less task bars, in window pixels; the device pixels a window pixel takes on
    // the window's screen (1.5 at 150 %); the largest client area whose window and frame the desktop
    // draws inside `available` on that screen (clientRoom).
    QRect availableArea() const;
    qreal screenScale() const;
    QSize clientRoomOn(const QRect& available) const;
    // A window whose frame is larger than its screen's area is fitted to it.
    void keepOnScreen();

    QScrollArea* scroller_ = nullptr;
    bool screen_watched_ = false;
};

// Moves the focus to the next control after `from` in its window's tab order that can take it (a
// visible, enabled tab stop on the screen, of a group of options the chosen one), wrapping from the
// last to the first; `from` may be the window itself, which gives the first. Returns the control
// that took the focus, or nullptr when there is none.
QWidget* selectNext(QWidget* from, bool forward = true);

} // namespace toolkit
