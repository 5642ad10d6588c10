// Panel: the clickable coloured blocks of the method windows (buttons, toggles, framed groups),
// with a centred caption, a background and text colour and a flat, raised or lowered border.
#pragma once

#include "toolkit/control.h"

#include <QFrame>

namespace toolkit {

enum class Bevel : int { None = 0, Lowered = 1, Raised = 2 };

class Panel : public Control<QFrame> {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int color READ color WRITE setColor)
    Q_PROPERTY(int fontColor READ fontColor WRITE setFontColor)
    Q_PROPERTY(int bevel READ bevelValue WRITE setBevelValue)
public:
    explicit Panel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);

    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);
    int bevelValue() const { return static_cast<int>(bevel_); }
    void setBevelValue(int value) { setBevel(static_cast<Bevel>(value)); }

    // Where the caption sits (centred unless told otherwise).
    void setCaptionAlignment(Qt::Alignment alignment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Bevel bevel_ = Bevel::Raised;
    Qt::Alignment alignment_ = Qt::AlignCenter;
};

} // namespace toolkit
