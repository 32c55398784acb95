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
// what another wrote.
namespace calimbra {

struct Player;

enum class SaveOutcome {
    Saved,   // the file holds the round (and every pending one)
    Busy,    // the lock stayed taken: the round is pending in the record
};

// Preconditions: player.charge, player.fileName a player file name.
// Under the player's lock: the file as it is now keeps all its lines from
// the third on (the lines read when it has gone), followed by the pending
// rounds and resultLine (nullopt: only the pending rounds), with
// player.niveau as its level; the record then holds the file as written.
// Busy when another program held the lock for `wait`: nothing is written and
// resultLine joins player.pending, so the next save writes it. Throws Failure (see
// rewritePlayerFile) with the record unchanged.
SaveOutcome saveRound(const QByteArray &folder, Player &player, const std::optional<QString> &resultLine,
                      std::chrono::milliseconds wait = lockWait);

// Preconditions: name a player file name. Makes the file of a brand-new
// player whose level line is levelText, unless one exists by the time the
// lock is held (another computer registered the name first). True when it
// made the file; false when the name was taken or the lock stayed taken.
bool registerPlayer(const QByteArray &folder, const QByteArray &name, const QString &levelText,
                    std::chrono::milliseconds wait = lockWait);

// What the child's teacher is told when a save found the player's file
// locked for the whole wait.
QString busyText(const QString &joueur);

} // namespace calimbra
