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

#include <QStyle>
#include <QStyleOptionFrame>

namespace toolkit {

Label::Label(QWidget* parent) : Control<QLabel>(parent) {}

Edit::Edit(QWidget* parent) : Control<QLineEdit>(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange)
            onChange();
    });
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

RadioButton::RadioButton(QWidget* parent) : Control<QRadioButton>(parent) {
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
