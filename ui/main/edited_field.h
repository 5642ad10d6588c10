// The text a field being edited goes back to, kept in step with the redraws of the page.
#pragma once

#include "state/shared_statics.h"
#include "toolkit/edit.h"

#include <QApplication>
#include <QPointer>
#include <QString>

namespace window_state {

// The field being edited keeps the text it showed when the user entered it, which a refused entry
// puts back and an unchanged one leaves unstored. A redraw that rewrites that field (an arrow,
// Restore Program Default Settings, a list choice while the caret stays in it) makes the redrawn
// text the one to go back to: the text kept from before would describe a program the state no
// longer holds.
class EditedFieldFollowsRedraw {
public:
    explicit EditedFieldFollowsRedraw(QWidget& window)
        : edit_(qobject_cast<toolkit::Edit*>(QApplication::focusWidget())) {
        if (edit_ && !window.isAncestorOf(edit_))
            edit_ = nullptr;
        if (edit_)
            before_ = edit_->text();
    }
    ~EditedFieldFollowsRedraw() {
        if (edit_ && edit_->text() != before_)
            engine::saved_edit_text = edit_->text().toStdString();
    }
    EditedFieldFollowsRedraw(const EditedFieldFollowsRedraw&) = delete;
    EditedFieldFollowsRedraw& operator=(const EditedFieldFollowsRedraw&) = delete;

private:
    QPointer<toolkit::Edit> edit_;
    QString before_;
};

} // namespace window_state
