// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include "core/players/playerlock.h"

#include <chrono>
#include <functional>
#include <optional>

// The player files on disk. Paths are bytes, handed to the system unchanged
// (see players/paths.h); the QString overloads take a path as text and use
// its QFile::encodeName. Every failure is thrown as a calimbra::Failure
// carrying the text the error dialog shows, "<path>: <system text>", the
// path shown as QFile::decodeName of its bytes.
namespace calimbra {

// Creates the folder with every missing parent. Each step goes through the
// system's own reading of the path, which is never cleaned as text: in
// "a/link/../b" the ".." is the parent of link's target. True when the path
// names a folder afterwards.
bool makeFolder(const QByteArray &nativePath);

// One entry of a folder: its name as the system gives it, and whether it is
// a folder (a link to a folder counts as one).
struct FolderEntry
{
    QByteArray name;
    bool folder = false;
};

// Every entry of the folder, "." and ".." and hidden names included, in the
// order the system gives them. Empty when the folder cannot be read.
QList<FolderEntry> folderEntries(const QByteArray &nativeFolder);

// Precondition: path is a player file path (nativePlayerFilePath of a name
// for which nativePlayerFileExists may be true), or any path of a regular file.
// The whole content of a player file. Only a regular file (or a link to one)
// is read: a folder, a FIFO or a device is refused before it is opened, and
// again after (the open never blocks, so a FIFO swapped in between cannot
// hang the caller). Throws Failure("<path>: <system text>") when it cannot
// be read.
QByteArray readPlayerFile(const QByteArray &nativePath);
inline QByteArray readPlayerFile(const QString &path)
{
    return readPlayerFile(QFile::encodeName(path));
}

// The folder, inside the folder of the file saved, that holds the temporary
// files of saves under way and the players' lock files (playerlock.h). A
// folder is never a player. Made by the first save and kept.
inline constexpr char saveFolderName[] = ".calimbra-save";

// Preconditions: path names a file directly inside an existing folder (the
// data folder), given with that folder, never ending in "/". Not reentrant
// for one path: two saves of one file at once each land whole, the later
// rename wins (rewritePlayerFile below takes turns).
// Replaces the file at path by bytes, all or nothing, with the rights of the
// file's own folder only: the bytes go to a temporary file in saveFolderName
// inside that folder (created when needed, with the folder's mode, and
// removed again once empty), so the rename never leaves the file system of
// the folder, whatever links or mount points lead there. Every byte is
// checked written, the file is synced, renamed over path, and the folder is
// synced. A file being replaced keeps its owner, group and mode; one the user
// may not write (say 0444) is refused with EACCES, as one whose owner or group
// cannot be kept is with the system's refusal: not a byte of it changes. On
// any failure the former file is untouched, the temporary file is removed and
// Failure("<path>: <system text>") is thrown. The temporary file is named
// "save-<host name>-<pid>-<random hex>"; a process killed mid-save leaves it
// in saveFolderName, and the next save on the same computer removes it once
// its process no longer runs. Another computer's files are never removed.
void writeFileSafely(const QByteArray &nativePath, const QByteArray &bytes);
inline void writeFileSafely(const QString &path, const QByteArray &bytes)
{
    writeFileSafely(QFile::encodeName(path), bytes);
}

// What rewritePlayerFile did.
enum class Rewrite {
    Written,    // the file now holds what build returned
    LeftAlone,  // build returned nothing: the file is as it was
    Busy,       // another program held the player's lock for the whole wait
};

// The file's content as it is now: nullopt when nothing is there (a
// dangling link included); build returns the new content, or nullopt to
// leave the file alone.
using Rewriter = std::function<std::optional<QByteArray>(const std::optional<QByteArray> &current)>;

// Preconditions: folder is the data folder (it may end with "/"), name a
// player file name (no "/", not "", "." or "..").
// Rewrites the player's file under the player's lock, so that saves from
// several programs at once take turns and each builds on what the one
// before wrote: takes the lock (waiting at most `wait`), reads the file as
// it is now, calls build, writes its result with writeFileSafely and
// releases the lock. Busy when the lock stayed taken: nothing was read or
// written and build was not called. Throws Failure as PlayerLock::take,
// readPlayerFile and writeFileSafely do.
Rewrite rewritePlayerFile(const QByteArray &folder, const QByteArray &name, const Rewriter &build,
                          std::chrono::milliseconds wait = lockWait);

// Whether a save can write in the folder: a temporary file is made in its
// save folder (made when missing, and kept) and removed at once. 0 when that
// works, else the system's error number.
int writeProbe(const QByteArray &folder);

} // namespace calimbra
