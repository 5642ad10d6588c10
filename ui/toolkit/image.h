// Image: a picture on the window (logo, arrows, warning sign, picture buttons); it can take the
// picture of another image and report mouse events like a panel.
#pragma once

#include "toolkit/control.h"

#include <QLabel>
#include <QPixmap>

namespace toolkit {

class Image : public Control<QLabel> {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    QPixmap picture() const { return pixmap(); }
    void setPicture(const QPixmap& picture) { setPixmap(picture); }
    void copyPicture(const Image& other) { setPixmap(other.pixmap()); }
    bool loadPicture(const QString& path);
    void clearPicture() { clear(); }
    // Stretch the picture over the whole control.
    void setStretch(bool stretch) { setScaledContents(stretch); }
};

} // namespace toolkit
