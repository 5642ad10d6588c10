// Message boxes of the windows: a notice with an OK button ("Maximum of 1000 saved files", an
// unreadable method text) and a question answered Yes or No.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace toolkit {

enum class MessageKind { Information, Confirmation };
enum class Choice { Ok, Yes, No };

// A hook answers in place of the user (offscreen tests): it receives the kind and the text and
// returns the button pressed.
using MessageHook = std::function<Choice(MessageKind kind, const QString& text)>;

// Shows a notice and waits for OK.
void showMessage(const QString& text, QWidget* parent = nullptr);
// Asks a Yes/No question; returns Yes or No (closing the box counts as No).
Choice confirm(const QString& text, QWidget* parent = nullptr);

// Replaces the boxes; an empty hook restores them. Returns the hook that was in place.
MessageHook setMessageHook(MessageHook hook);

} // namespace toolkit
