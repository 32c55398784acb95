// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What start-up has to say of the data folder, said once: on standard error
// at once, and in one message box once the window shows (through the
// program's one door for messages). The program goes on: players can still
// be loaded where the folder can be read.
namespace calimbra {

// Makes the data folder of this run and tries to write in it
// (prepareDataFolder: a share that is not there is neither made nor written);
// with the refusals of the settings files (settingsRefused, one paragraph
// each), prints the French text naming the folder on standard error and
// queues its message box for the event loop's first turn. Returns the
// text, empty when there is nothing to say.
QString reportDataFolderProblem(QWidget *window, const QStringList &settingsRefused = {});

} // namespace calimbra
