#pragma once

#include <QByteArray>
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
// (the file system reads them as one) and ends with "/".
QByteArray nativeDataFolder();

// nativeDataFolder() followed by the name's bytes, unchanged. Meaningful only
// for a name without "/".
QByteArray nativePlayerFilePath(const QByteArray &name);

// True when any entry (a folder, a dangling link, a FIFO included) exists at
// the player file path of the name. False without looking for a name that
// contains "/" and for "", "." and "..", which would name the data folder or
// its parent rather than a file inside it, and for a name holding a NUL
// byte, which the system would cut short into another name.
bool nativePlayerFileExists(const QByteArray &name);

// The same as text (QFile::decodeName of the bytes).
QString homeFolder();
QString dataFolder();
// dataFolder() followed by the name, unchanged (no extension, case and blanks
// kept).
QString playerFilePath(const QString &name);
// nativePlayerFileExists of the name's bytes (QFile::encodeName).
bool playerFileExists(const QString &name);

} // namespace calimbra
