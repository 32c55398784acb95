// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QString>

// Where the players live. Every player is one file directly inside the data
// folder, named by the player's name exactly as typed.
//
// Paths travel as bytes, exactly as the environment and the directory listing
// give them, to the system calls: a home folder or a name that is not UTF-8
// reaches the same file, and a path is never cleaned as text (the system
// alone reads "link/..", as the parent of link's target). The text forms
// below are for what is shown (error texts) and for names typed; a path whose
// bytes are not UTF-8 shows U+FFFD in their place and cannot reach its file.
namespace calimbra {

// The data folder below the home folder.
inline const QString dossier = QStringLiteral("/Apps_Varnel/Eleves/Calimbra1/");

// The home folder, always ending with "/": the bytes of "HOME", or when it is
// unset or empty of the temporary folder ("TEMP", else "TMP", else "/tmp/").
// Read from the environment at the first call and kept unchanged for the
// rest of the run.
QByteArray nativeHomeFolder();

// nativeHomeFolder() followed by dossier in UTF-8: it holds two "/" in a row
// (the file system reads them as one) and ends with "/". The data folder
// when nothing else is chosen.
QByteArray defaultDataFolder();

// The data folder of this run, always ending with "/": the one given to
// setDataFolder, else defaultDataFolder().
QByteArray nativeDataFolder();

// From now on the data folder is path (bytes, given to the system
// unchanged), with a "/" appended when missing. An empty path puts the
// default back. Called once at start-up, before the folder is first used.
void setDataFolder(const QByteArray &path);

// The program's own folder in the user's data ($XDG_DATA_HOME, else
// ~/.local/share, followed by "/Apps_Varnel/calimbra/"), on this computer:
// what it keeps for itself (rounds not yet written, remembered mount
// points), never in the class folder. Ends with "/".
QByteArray userDataFolder();

// Text that keeps every byte of a path or an argument: valid UTF-8 is
// decoded, and each byte that is not part of a valid sequence becomes the
// lone surrogate U+DC00 + byte (never produced by valid UTF-8).
// losslessBytes(losslessText(b)) == b for all bytes b, and for valid UTF-8
// the text is the plain decoding. losslessBytes encodes every other
// character as UTF-8.
QString losslessText(QByteArrayView bytes);
QByteArray losslessBytes(QStringView text);

// nativeDataFolder() followed by the name's bytes, unchanged. Meaningful only
// for a name without "/".
QByteArray nativePlayerFilePath(const QByteArray &name);

// True when any entry (a folder, a dangling link, a FIFO included) exists at
// the player file path of the name. False without looking for a name that
// contains "/" and for "", "." and "..", which would name the data folder or
// its parent rather than a file inside it, and for a name holding a NUL
// byte, which the system would cut short into another name.
bool nativePlayerFileExists(const QByteArray &name);

// True when the data folder's path leaves no room for a name within a
// player file path of at most maxPathBytes bytes: even a one-byte name would
// make it longer. No name can then be registered, however short; the files
// of players already there are still read and written.
bool dataFolderLeavesNoRoom(qsizetype maxPathBytes);

// The same as text (QFile::decodeName of the bytes).
QString homeFolder();
QString dataFolder();
// dataFolder() followed by the name, unchanged (no extension, case and blanks
// kept).
QString playerFilePath(const QString &name);
// nativePlayerFileExists of the name's bytes (QFile::encodeName).
bool playerFileExists(const QString &name);

} // namespace calimbra
