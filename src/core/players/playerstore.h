// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include "core/common/errors.h"
#include "core/players/playerlock.h"

#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>

struct stat;

// The player files on disk. Paths are bytes, handed to the system unchanged
// (see players/paths.h); the QString overloads take a path as text and use
// its QFile::encodeName. Every failure is thrown as a calimbra::Failure
// carrying the text the error dialog shows, "<path>: <system text>", the
// path shown as QFile::decodeName of its bytes.
namespace calimbra {

// A failure of the system on one file: the text the error dialog shows
// ("<path>: <system text>" unless another text is given), the path as
// bytes and the system's error number, by which a save tells its causes
// apart (share gone, disk full, read-only...).
class FileFailure : public Failure
{
public:
    FileFailure(const QByteArray &path, int error);
    FileFailure(const QByteArray &path, int error, const QString &text);
    const QByteArray &path() const noexcept { return m_path; }
    int error() const noexcept { return m_error; }

private:
    QByteArray m_path;
    int m_error;
};

// The error number given to a player entry that is a symbolic link: never
// followed, whatever it leads to.
inline constexpr int linkRefused = ELOOP;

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

// Reads the open file from its first byte to its end as the file system
// holds it now. Its size is first asked of the file system itself
// (statx with AT_STATX_FORCE_SYNC), so that a network mount's cached size
// of an older copy (sshfs keeps one for 20 s, and a file replaced by another
// computer keeps the size it had) never cuts the reading short; the reading
// goes on to the end whatever that size says. info receives the file's
// status so read. nullopt with *error set when it cannot be read.
std::optional<QByteArray> readOpenFile(int fd, struct stat *info, int *error);

// Writes all of bytes to fd from its current offset, again after an
// interruption or a short write. 0, or the errno of the failure (ENOSPC
// when the system writes nothing and says no error).
int writeAll(int fd, const QByteArray &bytes);

// Removes each file of the open folder `folder` whose name `leftOver`
// accepts: the short-lived files of this computer's programs that no
// longer run. Never a folder; nothing when the folder cannot be listed.
void removeLeftovers(int folder, const std::function<bool(const char *name)> &leftOver);

// Precondition: path is a player file path (nativePlayerFilePath of a name
// for which nativePlayerFileExists may be true), or any path of a regular file.
// The whole content of a player file, read as readOpenFile does. Only a
// regular file is read: a symbolic link is never followed, whatever it leads
// to (FileFailure with linkRefused and a French text naming the entry, never
// anything of the target); a folder, a FIFO or a device is refused before it
// is opened, and again after (the open never blocks, so a FIFO swapped in
// between cannot hang the caller). Throws FileFailure("<path>: <system
// text>") when it cannot be read.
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
// it is now (readOpenFile: never a stale copy of a network mount), calls
// build, writes its result as writeFileSafely does and releases the lock.
// Busy when the lock stayed taken: nothing was read or written and build
// was not called; Busy too when the lock was found lost just before the new
// file would have replaced the old one (another program took it for
// abandoned): nothing was written. An entry that is a symbolic link is
// neither read nor replaced (FileFailure with linkRefused). Throws Failure
// as PlayerLock::take, readPlayerFile and writeFileSafely do.
Rewrite rewritePlayerFile(const QByteArray &folder, const QByteArray &name, const Rewriter &build,
                          std::chrono::milliseconds wait = lockWait);

// Whether a save can write in the folder: a temporary file is made in its
// save folder (made when missing, and kept) and removed at once. 0 when that
// works, else the system's error number.
int writeProbe(const QByteArray &folder);

} // namespace calimbra
