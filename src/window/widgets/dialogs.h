// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

// The one door through which the program shows its modal boxes. Tests replace
// the two handlers to record what would have been shown.
namespace calimbra::dialogs {

// A modal message to the child: one French text and an OK button.
void message(const QString &text);

// The application-wide error dialog: the error's text; the user chooses to go
// on or to end the program. Returns true when the user chose to end it.
bool error(const QString &text);

// Shows a failure of a handler in the error dialog (a calimbra::Failure by
// its text, any other exception by what()) and ends the event loop when the
// user chooses to end the program.
void reportFailure(const std::exception &e);

using MessageHandler = std::function<void(const QString &)>;
using ErrorHandler = std::function<bool(const QString &)>;

// Installs replacements; an empty function restores the real boxes.
void setMessageHandler(MessageHandler handler);
void setErrorHandler(ErrorHandler handler);

// The window that owns the boxes (the main window), or none.
void setOwner(QWidget *owner);

} // namespace calimbra::dialogs
