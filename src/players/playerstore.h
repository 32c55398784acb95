#pragma once

#include <QByteArray>
#include <QString>

// The player files on disk. Every failure is thrown as a calimbra::Failure
// carrying the text the error dialog shows, "<path>: <system text>".
namespace calimbra {

// Precondition: path is a player file path (playerFilePath of a name for
// which playerFileExists may be true), or any path of a regular file.
// The whole content of a player file. Only a regular file (or a link to one)
// is read: a folder, a FIFO or a device is refused before it is opened, and
// again after (the open never blocks, so a FIFO swapped in between cannot
// hang the caller). Throws Failure("<path>: <system text>") when it cannot
// be read.
QByteArray readPlayerFile(const QString &path);

// Preconditions: path names a file directly inside an existing folder (the
// data folder), given with that folder, never ending in "/"; the process may
// create files in the folder above it. Not reentrant for one path: two saves
// of one file at once each land whole, the later rename wins.
// Replaces the file at path by bytes, all or nothing: the bytes go to a
// temporary file in the parent of path's folder (same file system, never in
// the folder that holds the players), every byte is checked written, the
// file is synced, then renamed over path, and the folder of path is synced.
// An existing file keeps its permissions. On any failure the former file is
// untouched, the temporary file is removed and Failure("<path>: <system
// text>") is thrown. A process killed mid-save leaves its temporary file in
// the parent folder (never in the players' folder); the next save removes it.
void writeFileSafely(const QString &path, const QByteArray &bytes);

} // namespace calimbra
