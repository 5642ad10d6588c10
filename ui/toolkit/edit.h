// Edit: a one-line field for a number or a name (column length, flow, title...). Enter and Exit
// follow the focus between the window's controls; the key filter may drop a typed character.
#pragma once

#include "toolkit/control.h"

#include <QLineEdit>
#include <QPointer>

class QLabel;

namespace toolkit {

class Edit : public Control<QLineEdit> {
    Q_OBJECT
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
public:
    explicit Edit(QWidget* parent = nullptr);

    Handler onChange; // the text changed, by typing or from code

    // Whether the field shows the text whole in its font, within the margins its style keeps.
    bool showsWhole(const QString& text) const;

    // Shows `text` in the colour `colour` over the field for `ms` milliseconds ("ERR" for a refused
    // entry) while the window goes on answering; the field's own text stays under it. A key typed
    // into the field or a click on it ends the showing at once.
    void flash(const QString& text, int colour, int ms);
    // What the field shows: the flashed text while one is shown, else its own text and colour.
    QString shownText() const;
    int shownColour() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool flashing() const;
    void endFlash();

    QPointer<QLabel> flash_;
    int flash_colour_ = 0;
    int flash_count_ = 0; // a later flash outlives the timer of an earlier one
};

} // namespace toolkit
