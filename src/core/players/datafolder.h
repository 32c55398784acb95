// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/players/mounts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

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
    // One French paragraph per settings file whose folder was not taken (a
    // value refused, a file that cannot be read), for start-up to report.
    QStringList refused;
    friend bool operator==(const DataFolderChoice &, const DataFolderChoice &) = default;
};

// The value of `dossier` in a settings file's general part (before any
// section, or in [General]), read as written: the bytes after "=" with the
// blanks around them removed, commas, semicolons and bytes that are not
// UTF-8 included; a value between double quotes loses them, and inside them
// a backslash before " or before a backslash is dropped. "\x" and up to four
// hexadecimal digits is one character, as Qt writes characters it escapes
// (a lone surrogate \xdcNN being the byte NN). The last `dossier` of the
// part counts. nullopt without one; a refusal (a quote not closed, a NUL)
// is one French phrase in *refusal and gives nullopt.
std::optional<QByteArray> settingsFolderValue(const QByteArray &fileContent, QString *refusal);

// The first of: the option's value (bytes as given; a relative path is taken
// from the current folder), the user's settings file, the system's settings
// file, the default folder (defaultDataFolder()). An empty value counts as
// none. In a settings file "~" and "~/..." are the home folder, a relative
// path is taken from the home folder, and "~name/..." is refused (another
// user's home folder is not looked up). Each value refused, and each file
// that exists but cannot be read, is named in `refused`.
DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option, const QByteArray &userFile,
                                  const QByteArray &systemFile);

// The same with the program's settings files, by the names QCoreApplication
// carries: $XDG_CONFIG_HOME/<organisation>/<application>.conf
// (~/.config/...) for the user, and in the first folder of $XDG_CONFIG_DIRS
// (/etc/xdg) for the system.
DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option);

// ---- Where the folder lives: a share that is not there ----

// Start-up, before anything is made in the data folder: finds the mount
// that holds it and the share that should and is not mounted
// (missingMountPoint, with the mount point remembered for this folder), and
// from then on dataFolderGone() watches the folder. Returns the missing
// mount point, empty when the folder can be reached.
QByteArray watchDataFolder(const QByteArray &folder, const MountTables &tables = {});
// Nothing is watched any more (tests).
void stopWatchingDataFolder();

// 0 when saves may go to the folder: it is not the folder watched, or it is
// on the mount it was on at start-up (or, when its share was missing then,
// on that share now). ENOTCONN when its path now leads elsewhere: the share
// was unmounted (its path leads to the local disk) or is still missing.
int dataFolderGone(const QByteArray &folder);

// The mount point that must hold the folder watched; empty when none is
// watched.
QByteArray watchedMountPoint();

// makeFolder for the data folder, unless dataFolderGone: a missing share is
// never replaced by a folder of the local disk.
bool makeDataFolder(const QByteArray &folder);

// The mount point that held the folder when it was last used, and
// remembering it (empty: forget), in $XDG_DATA_HOME/Apps_Varnel/calimbra/partages.
QByteArray rememberedMountPoint(const QByteArray &folder);
void rememberMountPoint(const QByteArray &folder, const QByteArray &point);

// The French sentence for a folder that cannot be reached because the share
// mounted at `point` is not there.
QString unreachableText(const QByteArray &folder, const QByteArray &point);

// Makes the folder with its missing parents and tries to write in it (a
// file created and removed in its save folder, which a save needs). Empty
// when that works; otherwise one French sentence that names the folder and
// says what fails, for the user who starts the program. A folder watched
// whose share is missing is neither made nor written: the sentence says it
// cannot be reached. A usable folder's mount point is remembered; a folder
// on a file system whose sharing between computers is not known to keep
// every save gets a warning paragraph instead of the empty text.
QString prepareDataFolder(const QByteArray &folder);

} // namespace calimbra
