// Form: a top-level window of the program (main window, ln k plot, glossary...), with its client
// size in pixels, its activation, show, resize and close events and its own key handler.
#pragma once

#include "toolkit/control.h"

#include <QMainWindow>

namespace toolkit {

class Form : public Control<QMainWindow> {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    Handler onActivate; // the window became the active one
    Handler onShow;
    Handler onResize;
    Handler onClose; // closing hides the window; it is not freed

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& text) { setWindowTitle(text); }

    int clientWidth() const { return width(); }
    int clientHeight() const { return height(); }
    void setClientSize(int width, int height) { resize(width, height); }
    void setClientWidth(int width) { resize(width, height()); }
    void setClientHeight(int height) { resize(width(), height); }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The window's key handler sees a key only when none of its controls has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    // Tab and Shift+Tab that no key filter took move on as selectNext does.
    bool focusNextPrevChild(bool next) override;
};

// Moves the focus to the next control after `from` in its window's tab order that can take it (a
// visible, enabled tab stop on the screen, of a group of options the chosen one), wrapping from the
// last to the first; `from` may be the window itself, which gives the first. Returns the control
// that took the focus, or nullptr when there is none.
QWidget* selectNext(QWidget* from, bool forward = true);

} // namespace toolkit
