// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A data folder that cannot be made or written is reported once, at
// start-up: on standard error at once, and in a message box once the window
// shows (through the program's one door for messages). The program goes on:
// players can still be loaded where the folder can be read.
namespace calimbra {

// Makes the data folder of this run and tries to write in it; when that
// fails, prints the French text naming the folder on standard error and
// queues its message box for the event loop's first turn. Returns the text,
// empty when the folder is usable.
QString reportDataFolderProblem(QWidget *window);

} // namespace calimbra
