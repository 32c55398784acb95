// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Rounds kept on this computer when they could not be written to the
// player's file (the file locked by another computer, the share gone, the
// disk full): one entry per save that failed, in the user's own data folder,
// never in the class folder. An entry is written whole or not at all, and
// stays until a later save of that player (from any copy of the program of
// this user on this computer) has written its rounds into the file; the
// program also writes every entry of its data folder at start-up.
//
// Two programs never write one entry twice: a program claims an entry by
// renaming it to a name of its own before it writes its rounds, and an
// entry claimed by a program that died is free again. A program killed
// between writing the rounds and removing the entry writes them a second
// time later: a round may then show twice, it is never lost.
namespace calimbra {

struct SpooledRounds
{
    QByteArray folder;        // the data folder, ending with "/"
    QByteArray fileName;      // the player's file in it
    QString joueur;           // the player's name, for messages
    qint64 levelChange = 0;   // moves the file's level when the rounds are written
    QStringList lines;        // result lines, oldest first
    friend bool operator==(const SpooledRounds &, const SpooledRounds &) = default;
};

// The spool of this user: $XDG_DATA_HOME/Apps_Varnel/calimbra/spool/
// ($XDG_DATA_HOME: ~/.local/share when unset), or the folder given to
// setSpoolFolder; ends with "/".
QByteArray spoolFolder();
void setSpoolFolder(const QByteArray &folder);   // empty: back to the user's

// Keeps the rounds as a new entry (the spool folder is made when missing,
// readable by this user only). 0 when they are kept, else the system's
// error number (nothing is then left in the spool).
int spoolRounds(const SpooledRounds &rounds);

struct ClaimedRounds
{
    QByteArray entry;   // the claimed entry's name in the spool folder
    SpooledRounds rounds;
};

// Claims every entry of the spool whose folder is `folder` (and whose file
// is fileName, when given) that no running program has claimed, in the
// order they were kept. Entries that cannot be read are left alone.
QList<ClaimedRounds> claimSpooled(const QByteArray &folder, const std::optional<QByteArray> &fileName = std::nullopt);

// The claimed rounds are in the player's file now: the entry goes.
void dropClaimed(const QByteArray &entry);
// They could not be written: the entry is free again, for a later save.
void releaseClaimed(const QByteArray &entry);

// True when the spool holds an entry (claimed or not) of that player of that
// folder.
bool spoolHolds(const QByteArray &folder, const QByteArray &fileName);

} // namespace calimbra
