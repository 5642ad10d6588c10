// Popup menu: the list that drops from a print or copy button (method page, frequency chart...);
// each item runs its own handler.
#pragma once

#include <QMenu>
#include <functional>

namespace toolkit {

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    // Adds an item with its caption and click handler; returns it to name or hide it later.
    QAction* addItem(const QString& caption, std::function<void()> onClick);
    // Opens the menu at a point of the screen, in pixels.
    void popupAt(int x, int y) { popup(QPoint(x, y)); }
};

} // namespace toolkit
