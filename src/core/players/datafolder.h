// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QSettings;

// Which data folder a run uses, and whether it can be used. A classroom
// points every computer at one folder on a network share: an administrator
// for every user of a machine in the system-wide settings file, a user in
// their own, anybody with the command-line option for one run.
namespace calimbra {

// The key that names the folder in a settings file.
inline const QString dataFolderKey = QStringLiteral("dossier");

struct DataFolderChoice
{
    enum Source { Option, UserSettings, SystemSettings, Default };
    QByteArray path;   // ends with "/"
    Source source = Default;
    friend bool operator==(const DataFolderChoice &, const DataFolderChoice &) = default;
};

// The first of: the option's value (bytes as given; a relative path is taken
// from the current folder), the user's settings, the system's settings (a
// relative path in a settings file is taken from the home folder), the
// default folder (defaultDataFolder()). An empty value counts as none. A
// value in a settings file goes through losslessBytes, so a lone surrogate
// written "\xdcNN" stands for the byte NN of a name that is not UTF-8.
// Neither settings object should fall back to the other.
DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option, const QSettings &user,
                                  const QSettings &system);

// The same with the program's settings files: on Linux
// $XDG_CONFIG_HOME/<organisation>/<application>.conf (~/.config/...) for the
// user and the first folder of $XDG_CONFIG_DIRS (/etc/xdg) for the system,
// by the names QCoreApplication carries.
DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option);

// Makes the folder with its missing parents and tries to write in it (a
// file created and removed in its save folder, which a save needs). Empty
// when that works; otherwise one French sentence that names the folder and
// says what fails, for the user who starts the program.
QString prepareDataFolder(const QByteArray &folder);

} // namespace calimbra
