#pragma once

#include <QString>

// Where the players live. Every player is one file directly inside the data
// folder, named by the player's name exactly as typed.
namespace calimbra {

// The data folder below the home folder.
inline const QString dossier = QStringLiteral("/Apps_Varnel/Eleves/Calimbra1/");

// The home folder, always ending with "/": "HOME", or when it is unset or
// empty the temporary folder ("TEMP", else "TMP", else "/tmp/"). Read from the
// environment at the first call and kept unchanged for the rest of the run.
QString homeFolder();

// homeFolder() followed by dossier: it holds two "/" in a row (the file
// system reads them as one) and ends with "/".
QString dataFolder();

// dataFolder() followed by the name, unchanged (no extension, case and blanks
// kept). Meaningful only for a name without "/".
QString playerFilePath(const QString &name);

// True when any entry (a folder, a dangling link, a FIFO included) exists at
// the player file path of the name. False without looking for a name that
// contains "/" and for "", "." and "..", which would name the data folder or
// its parent rather than a file inside it, and for a name holding a NUL
// character, which the system would cut short into another name.
bool playerFileExists(const QString &name);

} // namespace calimbra
