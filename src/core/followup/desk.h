// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <chrono>

// What the teacher does from the follow-up window: set a child's level,
// rename a child, archive a child at the year's end. Each action takes the
// player's lock as a save of a round does (players/playerlock.h), so it is
// refused while a round of that child is being saved, and never loses a
// round written just before; each is written to the journal of the data
// folder's hidden save folder.
namespace calimbra::followup {

// How long an action waits for a round of the child being saved elsewhere.
inline constexpr std::chrono::milliseconds deskWait{2000};

// The folder, inside the data folder, that receives the archived children,
// one folder per archive (a school year "2025-2026" by default). Being a
// folder, it is never a player.
inline constexpr char archiveFolderName[] = "Archives";

// The follow-up window's property that names (as bytes) the player whose
// file the program that opened it has loaded: that child's next round
// would be saved under its present name, so the desk never renames nor
// archives it meanwhile.
inline constexpr char loadedPlayerProperty[] = "calimbraLoadedPlayer";

// The journal of the desk's actions, in the data folder's save folder.
inline constexpr char journalName[] = "journal-suivi.txt";

enum class DeskOutcome {
    Done,
    Busy,      // a round of the child was being saved for the whole wait
    Gone,      // the child's file is no longer there
    Taken,     // the new name or the archive's entry already exists
    Invalid,   // the new name or level cannot be used
    Failed,    // the system refused (the text says why)
};

struct DeskResult
{
    DeskOutcome outcome = DeskOutcome::Done;
    QString text;   // in French, for the teacher: what was done, or why not
};

// Preconditions: folder the data folder; fileName a player file name there.
// Under the player's lock: the file keeps every line from the third on and
// its level line becomes `level` (1 or more). Logged.
DeskResult setPlayerLevel(const QByteArray &folder, const QByteArray &fileName, int level,
                          std::chrono::milliseconds wait = deskWait);

// Why a new name cannot be a player's name ("" when it can): empty, only
// blanks, ".", "..", a "/" or a NUL, or a path too long.
QString nameRefusal(const QByteArray &folder, const QString &name);

// Under the locks of both names: the file is given the new name, never
// replacing an entry of that name. Logged.
DeskResult renamePlayer(const QByteArray &folder, const QByteArray &fileName, const QString &newName,
                        std::chrono::milliseconds wait = deskWait);

// "2025-2026" for a day of that school year (1 September to 31 August).
QString schoolYearName(const QDate &day);

// The folder of the archive named `archive`: folder/Archives/archive/.
QByteArray archiveFolder(const QByteArray &folder, const QString &archive);

// The archives of the data folder, by name, most recent name first.
QStringList archiveNames(const QByteArray &folder);

// Under the player's lock: the file moves into the archive's folder (made
// when missing), never replacing a file of that name there. The follow-up
// reads the archive as it reads the class. Logged.
DeskResult archivePlayer(const QByteArray &folder, const QByteArray &fileName, const QString &archive,
                         std::chrono::milliseconds wait = deskWait);

// One line appended to the journal, in one write: the local date and time
// (ISO 8601 with its offset), the user and the computer, the action, the
// child, the detail, separated by tabs; control characters and "\" in a
// field are written as \xNN and \\, so a name never starts a line of its
// own. Returns false when it could not be written.
bool logAction(const QByteArray &folder, const QString &action, const QByteArray &fileName, const QString &detail);

} // namespace calimbra::followup
