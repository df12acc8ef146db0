// The one place where a command's failure reaches the user: its Polish text in a message box.
#pragma once

#include <exception>
#include <functional>

class QWidget;

namespace mirax::ui {

// Shows the error's text (UTF-8) titled with the application's title; the program carries on.
void ShowCommandError(QWidget* parent, const std::exception& error);

// Runs a command; a mirax::Error or other std::exception it raises is shown as above.
// Returns false when the command failed.
bool RunCommand(QWidget* parent, const std::function<void()>& command);

// The same, packed for a signal connection: connect(action, &QAction::triggered,
// Guarded(this, [this] { ... })).
inline auto Guarded(QWidget* parent, std::function<void()> command) {
    return [parent, command = std::move(command)] { RunCommand(parent, command); };
}

}  // namespace mirax::ui
