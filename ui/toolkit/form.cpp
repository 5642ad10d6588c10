// Form: window events passed to the window's handlers; focus moves along the tab order.
#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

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

bool Form::focusNextPrevChild(bool next) {
    // Tab from any control, a button or a table too, walks the same tab stops as the key filters.
    QWidget* from = QApplication::focusWidget();
    return selectNext(from && isAncestorOf(from) ? from : this, next) != nullptr;
}

namespace {

// An unchecked option button is no tab stop while another of its group is checked: Tab reaches a
// group of options once, at the chosen one, and the arrow keys choose within it.
bool passedOption(const QWidget* w) {
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || !option->autoExclusive() || option->isChecked() || !w->parentWidget())
        return false;
    for (const QRadioButton* other :
         w->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != option && other->autoExclusive() && other->isChecked() &&
            other->isVisibleTo(w->window()))
            return true;
    return false;
}

// Qt keeps the Tab stop of a group of options at the option that last had the focus, also after the
// program chose another one: the chosen option is the group's stop.
bool chosenOption(const QWidget* w) {
    const auto* option = qobject_cast<const QRadioButton*>(w);
    return option && option->autoExclusive() && option->isChecked() &&
           (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

bool takesTabFocus(const QWidget* w) {
    // The text part of an editable list hands its focus on to the list: the list decides.
    const QWidget* target = w;
    while (target->focusProxy())
        target = target->focusProxy();
    const auto tabStop = [](const QWidget* v) {
        return (v->focusPolicy() & Qt::TabFocus) == Qt::TabFocus || chosenOption(v);
    };
    if (!tabStop(w) || !tabStop(target) || !w->isEnabled() ||
        !w->isVisibleTo(w->window()) || w->isWindow() || passedOption(w))
        return false;
    // Tab goes from one field the user types into to the next: a computed figure (read-only) is
    // read, clicked and copied, not passed through.
    if (const auto* line = qobject_cast<const QLineEdit*>(w); line && line->isReadOnly())
        return false;
    // A control cut off by its panel (a gradient row beyond the steps shown, of which a pixel row
    // shows) or under another one (a field in the place of another) is not on the screen: Tab
    // passes it.
    if (!w->window()->isVisible())
        return true;
    constexpr int least_px = 8;
    const QRect shown = w->visibleRegion().boundingRect();
    return shown.width() >= std::min(least_px, w->width()) &&
           shown.height() >= std::min(least_px, w->height());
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
