// Message boxes on Qt's standard dialogs, or the test hook when one is set.
#include "toolkit/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace toolkit {
namespace {
// One hook shared by showMessage and confirm; while it is empty the Qt dialogs are shown.
MessageHook& message_hook() {
    static MessageHook current;
    return current;
}
} // namespace

void showMessage(const QString& text, QWidget* parent) {
    if (message_hook()) {
        message_hook()(MessageKind::Information, text);
        return;
    }
    QMessageBox::information(parent, QApplication::applicationDisplayName(), text);
}

Choice confirm(const QString& text, QWidget* parent) {
    // Any hook answer other than Yes, Ok included, counts as No.
    if (message_hook())
        return message_hook()(MessageKind::Confirmation, text) == Choice::Yes ? Choice::Yes : Choice::No;
    // No is the default button, and since only Yes maps to Yes, closing the box also gives No.
    const auto answer = QMessageBox::question(parent, QApplication::applicationDisplayName(), text,
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes ? Choice::Yes : Choice::No;
}

MessageHook setMessageHook(MessageHook next) {
    // std::exchange returns the previous hook, so the caller can put it back afterwards.
    return std::exchange(message_hook(), std::move(next));
}

} // namespace toolkit
