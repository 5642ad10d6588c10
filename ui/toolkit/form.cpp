// Form: window events passed to the window's handlers; focus moves along the tab order.
#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>

namespace toolkit {

Form::Form(QWidget* parent) : Control<QMainWindow>(parent) {}

bool Form::event(QEvent* event) {
    const bool result = Control<QMainWindow>::event(event);
    if (event->type() == QEvent::WindowActivate && onActivate)
        onActivate();
    return result;
}

void Form::showEvent(QShowEvent* event) {
    Control<QMainWindow>::showEvent(event);
    if (onShow)
        onShow();
}

void Form::resizeEvent(QResizeEvent* event) {
    Control<QMainWindow>::resizeEvent(event);
    if (onResize)
        onResize();
}

void Form::closeEvent(QCloseEvent* event) {
    Control<QMainWindow>::closeEvent(event);
    if (event->isAccepted() && onClose)
        onClose();
}

void Form::keyPressEvent(QKeyEvent* event) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus != this && isAncestorOf(focus)) {
        // A key a control let through: not the window's to filter.
        QMainWindow::keyPressEvent(event);
        return;
    }
    Control<QMainWindow>::keyPressEvent(event);
}

namespace {
bool takesTabFocus(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() &&
           w->isVisibleTo(w->window()) && !w->isWindow();
}
} // namespace

QWidget* selectNext(QWidget* from, bool forward) {
    if (!from)
        return nullptr;
    QWidget* window = from->window();
    QWidget* w = from;
    // The focus chain of a window is a ring through all its widgets.
    for (int guard = 0; guard < 100000; ++guard) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            break;
        if (w->window() != window)
            continue;
        if (takesTabFocus(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return w;
        }
    }
    return nullptr;
}

} // namespace toolkit
