// What every control of the method windows offers: place and size in pixels, colours as integers,
// font, hint, and the events the window handlers hang on (focus Enter/Exit, mouse, key filter).
// Handlers are plain std::function members named after the events; an empty one does nothing.
#pragma once

#include "toolkit/colors.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <optional>

namespace toolkit {

// Font style bits, combined with |.
enum FontStyle : int { Regular = 0, Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

// What a mouse-down or mouse-up handler receives: the button, the modifier keys and the position
// inside the control in pixels.
struct MouseArgs {
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers modifiers;
    int x = 0;
    int y = 0;
};

using Handler = std::function<void()>;
using MouseHandler = std::function<void(const MouseArgs&)>;
// A key filter gets the typed character (Enter 13, Tab 9, Backspace 8, Ctrl+A..Ctrl+Z 1..26,
// printable characters) and may replace it, or set it to 0 to drop it.
using KeyHandler = std::function<void(int& key)>;

// Whether a focus change counts as moving between the controls of one window. Focus lost to
// another window or to a popup (a combo's list, a menu), and regained from them, does not.
inline bool isFocusMove(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The control of a window that the user entered last, and its Exit handler. A click can reach a
// control before the window is activated (a window manager that activates on the click, or none
// at all): the focus then changes with no move reported, and the activation hands it to the new
// control. The controls compare the one they are given with the one entered, so that this move
// too leaves the old control and enters the new one.
struct EnteredControl {
    const QWidget* control = nullptr;
    Handler exit;
};
EnteredControl& enteredControlOf(const QWidget* window);
// A control is destroyed: it is entered no more.
void forgetEnteredControl(const QWidget* control);

template <class Base> class Control : public Base {
public:
    using Base::Base;

    Handler onEnter;      // the control took the focus from another control of its window
    Handler onExit;       // the focus went to another control of its window
    Handler onClick;      // mouse click (for check and radio buttons: a change of state)
    Handler onDblClick;   // double click
    Handler onMouseEnter; // the mouse came over the control
    Handler onMouseLeave; // the mouse left it
    MouseHandler onMouseDown;
    MouseHandler onMouseUp;
    KeyHandler onKeyPress;

    // Place and size, relative to the parent, in pixels.
    int left() const { return this->x(); }
    int top() const { return this->y(); }
    void setLeft(int value) { this->move(value, this->y()); }
    void setTop(int value) { this->move(this->x(), value); }
    void setWidth(int value) { this->resize(value, this->height()); }
    void setHeight(int value) { this->resize(this->width(), value); }
    void setBounds(int left, int top, int width, int height) { this->setGeometry(left, top, width, height); }

    // The control's own Visible and Enabled flags, whatever its parents are.
    bool visible() const { return !this->isHidden(); }
    bool enabled() const { return !this->testAttribute(Qt::WA_ForceDisabled); }

    void bringToFront() { this->raise(); }
    void sendToBack() { this->lower(); }
    void repaintNow() { this->repaint(); }

    // The hint shown when the mouse rests on the control; ShowHint off keeps the text but shows none.
    void setHint(const QString& text) {
        hint_ = text;
        this->setToolTip(show_hint_ ? text : QString());
    }
    QString hint() const { return hint_; }
    void setShowHint(bool show) {
        show_hint_ = show;
        this->setToolTip(show ? hint_ : QString());
    }
    bool showHint() const { return show_hint_; }

    // Background and text colours as integers (red + 256 * green + 65536 * blue). The palette holds
    // nothing but these two, so giving a control the colour it has changes nothing: the refresh of
    // every edit repaints hundreds of controls in their own colours, and skips them.
    void setColor(int value) {
        if (color_ == value)
            return;
        color_ = value;
        applyColors();
    }
    int color() const { return color_ ? *color_ : fromQColor(this->palette().color(this->backgroundRole())); }
    void setFontColor(int value) {
        if (font_color_ == value)
            return;
        font_color_ = value;
        applyColors();
    }
    int fontColor() const {
        return font_color_ ? *font_color_ : fromQColor(this->palette().color(this->foregroundRole()));
    }

    // Font size in points and style bits.
    void setFontSize(int points) {
        QFont f = this->font();
        f.setPointSize(points);
        this->setFont(f);
    }
    int fontSize() const { return this->font().pointSize(); }
    void setFontStyle(int style) {
        QFont f = this->font();
        f.setBold((style & Bold) != 0);
        f.setItalic((style & Italic) != 0);
        f.setUnderline((style & Underline) != 0);
        f.setStrikeOut((style & StrikeOut) != 0);
        this->setFont(f);
    }
    int fontStyle() const {
        const QFont f = this->font();
        return (f.bold() ? Bold : 0) | (f.italic() ? Italic : 0) | (f.underline() ? Underline : 0) |
               (f.strikeOut() ? StrikeOut : 0);
    }
    void setFontName(const QString& family) {
        QFont f = this->font();
        f.setFamily(family);
        this->setFont(f);
    }

    // Runs the key filter on a character as if it had been typed; returns the character after
    // the filter (0 when dropped).
    int filterKey(int key) {
        if (onKeyPress)
            onKeyPress(key);
        return key;
    }

protected:
    // Whether a press and release of the left button over the control is its click. Check and
    // radio buttons report a change of state instead, a combo box a choice from its list.
    virtual bool clickFromMouse() const { return true; }

    // Paints the stored colours into the palette roles the control draws with.
    virtual void applyColors() {
        QPalette p = this->palette();
        if (color_) {
            const QColor c = toQColor(*color_);
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
                p.setColor(QPalette::Active, role, c);
                p.setColor(QPalette::Inactive, role, c);
                p.setColor(QPalette::Disabled, role, c);
            }
            this->setAutoFillBackground(true);
        }
        if (font_color_) {
            const QColor c = toQColor(*font_color_);
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                p.setColor(QPalette::Active, role, c);
                p.setColor(QPalette::Inactive, role, c);
            }
        }
        this->setPalette(p);
    }

    ~Control() override { forgetEnteredControl(this); }

    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        EnteredControl& entered = enteredControlOf(this->window());
        if (!isFocusMove(event->reason()) && entered.control == this)
            return; // the window regained the focus where the user left it
        if (!isFocusMove(event->reason()) && entered.control && entered.exit) {
            const Handler exit = entered.exit; // the control left while the window was inactive
            entered = {};
            exit();
        }
        EnteredControl& now = enteredControlOf(this->window());
        now.control = this;
        now.exit = [this] {
            if (onExit)
                onExit();
        };
        if (onEnter)
            onEnter();
    }
    void focusOutEvent(QFocusEvent* event) override {
        Base::focusOutEvent(event);
        if (!isFocusMove(event->reason()))
            return;
        EnteredControl& entered = enteredControlOf(this->window());
        if (entered.control == this)
            entered = {};
        if (onExit)
            onExit();
    }

    void enterEvent(QEnterEvent* event) override {
        Base::enterEvent(event);
        if (onMouseEnter)
            onMouseEnter();
    }
    void leaveEvent(QEvent* event) override {
        Base::leaveEvent(event);
        if (onMouseLeave)
            onMouseLeave();
    }

    void mousePressEvent(QMouseEvent* event) override {
        Base::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            click_armed_ = true;
        if (onMouseDown && !in_double_click_)
            onMouseDown(mouseArgs(event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        Base::mouseReleaseEvent(event);
        const bool click = click_armed_ && event->button() == Qt::LeftButton &&
                           this->rect().contains(event->position().toPoint());
        if (event->button() == Qt::LeftButton)
            click_armed_ = false;
        if (onMouseUp)
            onMouseUp(mouseArgs(event));
        if (click && clickFromMouse() && onClick)
            onClick();
    }
    // The second press of a double click: the double-click handler, then the mouse-down (whether or
    // not the Qt base class treats the press as a press too); the release that follows is no click.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        in_double_click_ = true;
        Base::mouseDoubleClickEvent(event);
        in_double_click_ = false;
        click_armed_ = false;
        if (onDblClick)
            onDblClick();
        if (onMouseDown)
            onMouseDown(mouseArgs(event));
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Esc is no typed character: it goes to the window (which closes or cancels with it).
        if (!onKeyPress || event->text().isEmpty() || event->key() == Qt::Key_Escape) {
            Base::keyPressEvent(event);
            return;
        }
        const int typed =
            event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                ? 13
                : controlCharacter(event).value_or(static_cast<int>(event->text().at(0).unicode()));
        int key = typed;
        onKeyPress(key);
        if (key == 0) {
            event->accept();
            return;
        }
        if (key == typed) {
            Base::keyPressEvent(event);
            return;
        }
        QKeyEvent replaced(QEvent::KeyPress, key == 13 ? Qt::Key_Return : 0, event->modifiers(),
                           QString(QChar(static_cast<char16_t>(key))));
        Base::keyPressEvent(&replaced);
    }

    // Tab reaches the key filter before the window moves the focus, as Enter does.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress && onKeyPress) {
            auto* key_event = static_cast<QKeyEvent*>(event);
            if (key_event->key() == Qt::Key_Tab &&
                (key_event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                int key = 9;
                onKeyPress(key);
                if (key == 0) {
                    event->accept();
                    return true;
                }
            }
        }
        return Base::event(event);
    }

private:
    // Ctrl with a letter reaches the key filter as the control character the desktop types for it
    // (Ctrl+A 1 ... Ctrl+Z 26), whichever text the event carries.
    static std::optional<int> controlCharacter(const QKeyEvent* event) {
        const Qt::KeyboardModifiers held = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (held != Qt::ControlModifier || event->key() < Qt::Key_A || event->key() > Qt::Key_Z)
            return std::nullopt;
        return event->key() - Qt::Key_A + 1;
    }

    MouseArgs mouseArgs(const QMouseEvent* event) const {
        const QPoint at = event->position().toPoint();
        return MouseArgs{event->button(), event->modifiers(), at.x(), at.y()};
    }

    std::optional<int> color_;
    std::optional<int> font_color_;
    bool click_armed_ = false;
    bool in_double_click_ = false;
    QString hint_;
    bool show_hint_ = true;
};

} // namespace toolkit
