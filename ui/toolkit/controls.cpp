// Small controls of the method windows: how each one reports its changes to the window handlers.
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/popupmenu.h"
#include "toolkit/radiobutton.h"
#include "toolkit/scrollbar.h"
#include "toolkit/trackbar.h"

#include "toolkit/busywait.h"
#include "toolkit/palette.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionFrame>
#include <unordered_map>

namespace toolkit {

namespace {
// Kept to the end of the process: controls held until then still forget themselves here.
std::unordered_map<const QWidget*, EnteredControl>& enteredControls() {
    static auto* entered = new std::unordered_map<const QWidget*, EnteredControl>;
    return *entered;
}
} // namespace

EnteredControl& enteredControlOf(const QWidget* window) {
    return enteredControls()[window];
}

void forgetEnteredControl(const QWidget* control) {
    for (auto& [window, entered] : enteredControls())
        if (entered.control == control)
            entered = {};
}

Label::Label(QWidget* parent) : Control<QLabel>(parent) {}

Edit::Edit(QWidget* parent) : Control<QLineEdit>(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

void Edit::flash(const QString& text, int colour, int ms) {
    if (!flash_) {
        flash_ = new QLabel(this);
        flash_->setAttribute(Qt::WA_TransparentForMouseEvents);
        flash_->setAutoFillBackground(true);
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    flash_->setGeometry(contents);
    // The field keeps 2 pixels clear on either side of its text, and on the right one more and the
    // caret's width, so that a right-aligned value ends where the caret stands after it.
    const int caret = style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
    flash_->setContentsMargins(textMargins().left() + 2, 0, textMargins().right() + 3 + caret, 0);
    flash_->setAlignment(alignment());
    flash_->setFont(font());
    // The label paints in the field's roles (Base and Text), which it takes over from the field.
    QPalette p = flash_->palette();
    for (auto role : {QPalette::Window, QPalette::Base})
        p.setColor(role, palette().color(QPalette::Base));
    for (auto role : {QPalette::WindowText, QPalette::Text})
        p.setColor(role, toQColor(colour));
    flash_->setPalette(p);
    flash_->setText(text);
    flash_colour_ = colour;
    flash_->show();
    flash_->raise();
    flash_->repaint();
    const int count = ++flash_count_;
    showFor(ms, this, [this, count] {
        if (count == flash_count_)
            endFlash();
    });
}

bool Edit::flashing() const {
    return flash_ && !flash_->isHidden();
}

void Edit::endFlash() {
    if (flash_)
        flash_->hide();
}

QString Edit::shownText() const {
    return flashing() ? flash_->text() : text();
}

int Edit::shownColour() const {
    return flashing() ? flash_colour_ : fontColor();
}

void Edit::keyPressEvent(QKeyEvent* event) {
    endFlash();
    Control<QLineEdit>::keyPressEvent(event);
}

void Edit::mousePressEvent(QMouseEvent* event) {
    endFlash();
    Control<QLineEdit>::mousePressEvent(event);
}

bool Edit::showsWhole(const QString& text) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // The line edit keeps 2 pixels between its contents and the text on either side.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return fontMetrics().horizontalAdvance(text) <= room;
}

CheckBox::CheckBox(QWidget* parent) : Control<QCheckBox>(parent) {
    connect(this, &QAbstractButton::toggled, this, [this] {
        if (onClick)
            onClick();
    });
}

namespace {

// The desktop's look of an option button, with a dotted frame round the button while it has the
// keyboard focus: the options stand without a caption of their own (their label stands beside
// them), and the desktop style marks the focus on the caption, or only after a Tab.
class FocusMarkStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_RadioButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        QPen dotted(toQColor(palette::focus_mark));
        dotted.setStyle(Qt::DotLine);
        painter->setPen(dotted);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

QStyle* focusMarkStyle() {
    static QPointer<FocusMarkStyle> style;
    if (!style) {
        style = new FocusMarkStyle;
        style->setParent(qApp);
    }
    return style;
}

} // namespace

RadioButton::RadioButton(QWidget* parent) : Control<QRadioButton>(parent) {
    setStyle(focusMarkStyle());
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked && onClick)
            onClick();
    });
}

void RadioButton::setChecked(bool checked) {
    if (checked || !isChecked()) {
        QRadioButton::setChecked(checked);
        return;
    }
    // Qt keeps the one checked button of a group checked; code may clear it.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    QRadioButton::setChecked(false);
    setAutoExclusive(exclusive);
}

ComboBox::ComboBox(QWidget* parent) : Control<QComboBox>(parent) {
    connect(this, &QComboBox::activated, this, [this] {
        if (onChange)
            onChange();
    });
}

void ComboBox::setItemIndex(int index) {
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void ComboBox::setDroppedDown(bool dropped) {
    if (dropped)
        showPopup();
    else
        hidePopup();
}

ScrollBar::ScrollBar(QWidget* parent) : Control<QScrollBar>(parent) {
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

bool ScrollBar::setMin(int value) {
    if (value > maximum())
        return false;
    setMinimum(value);
    return true;
}

bool ScrollBar::setMax(int value) {
    if (value < minimum() || value < this->value())
        return false;
    setMaximum(value);
    return true;
}

TrackBar::TrackBar(QWidget* parent) : Control<QSlider>(parent) {
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

Image::Image(QWidget* parent) : Control<QLabel>(parent) {}

bool Image::loadPicture(const QString& path) {
    QPixmap picture;
    if (!picture.load(path))
        return false;
    setPixmap(picture);
    return true;
}

Memo::Memo(QWidget* parent) : Control<QPlainTextEdit>(parent) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
}

QStringList Memo::lines() const {
    QStringList result = toPlainText().split('\n');
    if (result.size() == 1 && result.front().isEmpty())
        result.clear();
    return result;
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

QAction* PopupMenu::addItem(const QString& caption, std::function<void()> onClick) {
    QAction* action = addAction(caption);
    connect(action, &QAction::triggered, this, [handler = std::move(onClick)] {
        if (handler)
            handler();
    });
    return action;
}

} // namespace toolkit
