#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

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
// files of saves under way. A folder is never a player.
inline constexpr char saveFolderName[] = ".calimbra-save";

// Preconditions: path names a file directly inside an existing folder (the
// data folder), given with that folder, never ending in "/". Not reentrant
// for one path: two saves of one file at once each land whole, the later
// rename wins.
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
// Failure("<path>: <system text>") is thrown. A process killed mid-save
// leaves its temporary file in saveFolderName; the next save removes the
// files of processes no longer running.
void writeFileSafely(const QByteArray &nativePath, const QByteArray &bytes);
inline void writeFileSafely(const QString &path, const QByteArray &bytes)
{
    writeFileSafely(QFile::encodeName(path), bytes);
}

} // namespace calimbra
