// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/players/playerlock.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// A round's result going to the player's file, and a new player's file,
// when several programs (the computers of a classroom on one shared data
// folder) may write the same file at the same moment: each save takes the
// player's lock and builds on the file as it is then, so no program drops
// what another wrote. A round that cannot be written is never dropped: it
// goes to this computer's spool (players/spool.h), or stays in the record
// when even that fails, and a later save writes it.
namespace calimbra {

struct Player;

enum class SaveOutcome {
    Saved,    // the file holds the round (and every round kept before)
    Busy,     // another program held the player's lock for the whole wait
    Failed,   // the file could not be written
};

// Why a save did not write, in the words the message uses.
enum class SaveProblem {
    None,
    Busy,          // the player's file locked by another computer
    Unreachable,   // the data folder cannot be reached: the share is gone or not mounted
    Full,          // no space left (or a quota, or a size limit)
    ReadOnly,      // the disk or share is read-only
    Refused,       // the user may not write there
    Link,          // the player's entry is a symbolic link, never followed
    Other,         // anything else: the system's own text is given
};

struct SaveResult
{
    SaveOutcome outcome = SaveOutcome::Saved;
    SaveProblem problem = SaveProblem::None;
    QByteArray path;     // the file or folder the problem is about
    QString detail;      // the failure's own text, for SaveProblem::Other
    // Where the rounds not written are: true in this computer's spool,
    // false in the record only (they are lost if the program ends first).
    bool keptHere = false;
    int roundsWritten = 0;   // the result lines the save put in the file
    friend bool operator==(const SaveResult &result, SaveOutcome outcome) { return result.outcome == outcome; }
};

// The cause of a system error number, as a save tells it.
SaveProblem problemOf(int error);

// Preconditions: player.charge, player.fileName a player file name.
// Never throws. Under the player's lock: the file as it is now keeps all its
// lines from the third on (the lines read when it has gone), followed by the
// rounds kept in the spool for this player and folder, the pending rounds
// and resultLine (nullopt: only those kept before), with the file's level
// moved by this computer's change and the kept rounds' changes
// (Player::levelToSave); the record then holds the file as written and the
// spool entries written are removed. When the data folder is no longer
// where start-up found it (dataFolderGone), nothing is written there. When
// the lock stays taken for `wait` or the write fails, the round (with the
// pending ones and this computer's level change) goes to the spool as one
// entry, or, if the spool cannot take it, joins player.pending; the result
// says which and why.
SaveResult saveRound(const QByteArray &folder, Player &player, const std::optional<QString> &resultLine,
                     std::chrono::milliseconds wait = lockWait);

// The next save when there is no new round: writes the rounds kept for
// the player (pending in the record, or in the spool). Saved when there is
// nothing to write.
SaveResult savePendingRounds(const QByteArray &folder, Player &player, std::chrono::milliseconds wait = lockWait);

// Writes every round kept in the spool for the folder, player by player,
// waiting at most `wait` for each player's lock; what cannot be written
// stays for later. Start-up calls it. Returns how many entries were written.
int writeSpooledRounds(const QByteArray &folder, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

// Preconditions: name a player file name. Makes the file of a brand-new
// player whose level line is levelText, unless one exists by the time the
// lock is held (another computer registered the name first). True when it
// made the file; false when the name was taken or the lock stayed taken.
// Throws FileFailure when the data folder is no longer where start-up found
// it, or as rewritePlayerFile does.
bool registerPlayer(const QByteArray &folder, const QByteArray &name, const QString &levelText,
                    std::chrono::milliseconds wait = lockWait);

// What the adult is told when a save of joueur's round did not write: the
// cause in French, then where the round is kept and when it will be
// written. Two paragraphs, broken by LF CR as the program's messages are.
QString saveProblemText(const QString &joueur, const SaveResult &result);

// The message of a save that found the player's file locked for the whole
// wait, the round kept on this computer.
QString busyText(const QString &joueur);

} // namespace calimbra
