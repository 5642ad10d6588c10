// Form: window events passed to the window's handlers; focus moves along the tab order; a page
// larger than the screen scrolls, and the window is cut to its screen.
#include "toolkit/form.h"

#include "toolkit/screen_room.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace toolkit {

QSize fittedClientSize(QSize page, QSize room, int bar) {
    if (room.width() <= 0 || room.height() <= 0)
        return page;
    // A scroll bar one way takes room the other way, which may call for the other bar too.
    bool across = false; // a horizontal bar below the page
    bool down = false;   // a vertical bar beside it
    for (int pass = 0; pass < 2; ++pass) {
        across = page.width() + (down ? bar : 0) > room.width();
        down = page.height() + (across ? bar : 0) > room.height();
    }
    return {std::min(page.width() + (down ? bar : 0), room.width()),
            std::min(page.height() + (across ? bar : 0), room.height())};
}

namespace {

// Scrolls the page of `area` so that the whole of `w` (a field too, not only its cursor) shows, with
// `margin` pixels round it where the window has room for them.
void scrollIntoView(QScrollArea* area, const QWidget* w, int margin) {
    const QPoint centre = w->mapTo(area->widget(), w->rect().center());
    area->ensureVisible(centre.x(), centre.y(), w->width() / 2 + 1 + margin, w->height() / 2 + 1 + margin);
}

} // namespace

Form::Form(QWidget* parent) : Control<QMainWindow>(parent) {}

void Form::scrollPage(int surround_colour) {
    if (scroller_ || !centralWidget())
        return;
    QWidget* content = takeCentralWidget();
    content->resize(size());
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("pagescroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setAlignment(Qt::AlignCenter);
    scroller_->setWidgetResizable(false);
    // The area is no stop of its own for Tab: the page's controls are.
    scroller_->setFocusPolicy(Qt::NoFocus);
    QPalette around = scroller_->viewport()->palette();
    around.setColor(QPalette::Window, toQColor(surround_colour));
    scroller_->viewport()->setPalette(around);
    scroller_->viewport()->setAutoFillBackground(true);
    scroller_->setWidget(content);
    setCentralWidget(scroller_);
    // The control that takes the focus (Tab, Enter, a click, the program) is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && scroller_ && scroller_->widget() && scroller_->widget()->isAncestorOf(now))
            scrollIntoView(scroller_, now, 8);
    });
}

QWidget* Form::page() const {
    return scroller_ ? scroller_->widget() : centralWidget();
}

int Form::clientWidth() const {
    return scroller_ ? page()->width() : width();
}

int Form::clientHeight() const {
    return scroller_ ? page()->height() : height();
}

void Form::setClientSize(int width, int height) {
    if (!scroller_) {
        resize(width, height);
        return;
    }
    page()->resize(width, height);
    fitToScreen();
}

QRect Form::availableArea() const {
    const QScreen* shown_on = screen();
    return shown_on ? shown_on->availableGeometry() : QRect();
}

qreal Form::screenScale() const {
    const QScreen* shown_on = screen();
    return shown_on ? shown_on->devicePixelRatio() : 1.0;
}

QSize Form::clientRoomOn(const QRect& available) const {
    const QPoint corner = screen() ? screen()->geometry().topLeft() : QPoint();
    return clientRoom(available, corner, desktopFrame(), screenScale());
}

QMargins Form::desktopFrame() const {
    return frameMargins(*this);
}

void Form::fitToScreen() {
    fitToScreen(availableArea());
}

void Form::fitToScreen(const QRect& available) {
    if (!scroller_ || isMaximized() || isFullScreen() || available.isEmpty())
        return;
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    resize(fittedClientSize(page()->size(), clientRoomOn(available), bar));
    // A shown window keeps its frame inside the area.
    if (!isVisible())
        return;
    // Placed by its client area: the frame the window keeps for a move may still be the one of the
    // screen it came from, drawn at another scale.
    const QMargins frame = desktopFrame();
    const QPoint corner = screen() ? screen()->geometry().topLeft() : QPoint();
    const QPoint inside(frame.left(), frame.top());
    const QPoint at = geometry().topLeft() - inside;
    const QPoint place = framePlace(at, size(), frame, available, corner, screenScale());
    if (place != at)
        setGeometry(QRect(place + inside, size()));
}

void Form::showPageDownTo(int y) {
    if (!scroller_ || isMaximized() || isFullScreen())
        return;
    // A page wider than the window has a scroll bar below it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroller_);
    int wanted = y + (page()->width() > width() ? bar : 0);
    if (wanted <= height())
        return;
    const QRect available = availableArea();
    if (!available.isEmpty())
        wanted = std::min(wanted, clientRoomOn(available).height());
    if (wanted > height())
        resize(width(), wanted);
}

void Form::keepOnScreen() {
    const QRect available = availableArea();
    if (!scroller_ || available.isEmpty())
        return;
    const QSize room = clientRoomOn(available);
    if (width() > room.width() || height() > room.height())
        fitToScreen(available);
}

bool Form::event(QEvent* event) {
    const bool result = Control<QMainWindow>::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // The frame is known once the window manager has put it round the window.
        keepOnScreen();
        if (onActivate)
            onActivate();
    }
    return result;
}

void Form::showEvent(QShowEvent* event) {
    Control<QMainWindow>::showEvent(event);
    if (scroller_ && windowHandle() && !screen_watched_) {
        screen_watched_ = true;
        // Fitted once the move that took the window onto the other screen is done: fitted while the
        // move is under way, the move's own geometry would stand after it.
        connect(
            windowHandle(), &QWindow::screenChanged, this, [this] { keepOnScreen(); }, Qt::QueuedConnection);
    }
    keepOnScreen();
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
    if (event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        onEscape) {
        event->accept();
        onEscape();
        return;
    }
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

// The scroll area whose page holds `w`, if any.
QScrollArea* scrollingPageOf(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p);
            area && area->widget() && area->widget()->isAncestorOf(w))
            return area;
    return nullptr;
}

bool takesTabFocus(const QWidget* w) {
    // The text part of an editable list hands its focus on to the list: the list decides.
    const QWidget* target = w;
    while (target->focusProxy())
        target = target->focusProxy();
    const auto tabStop = [](const QWidget* v) {
        return (v->focusPolicy() & Qt::TabFocus) == Qt::TabFocus || chosenOption(v);
    };
    if (!tabStop(w) || !tabStop(target) || !w->isEnabled() || !w->isVisibleTo(w->window()) || w->isWindow() ||
        passedOption(w))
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
    static constexpr int least_px = 8;
    const auto enough = [w](const QRect& shown) {
        return shown.width() >= std::min(least_px, w->width()) &&
               shown.height() >= std::min(least_px, w->height());
    };
    if (enough(w->visibleRegion().boundingRect()))
        return true;
    // On a page that the window scrolls, a control out of view is on the screen once Tab scrolls to
    // it: what counts is what the page shows of it there.
    QScrollArea* area = scrollingPageOf(w);
    if (!area)
        return false;
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    const int across_at = across->value();
    const int down_at = down->value();
    scrollIntoView(area, w, 0);
    const bool shown = enough(w->visibleRegion().boundingRect());
    across->setValue(across_at);
    down->setValue(down_at);
    return shown;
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
