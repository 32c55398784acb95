// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/playersave.h"

#include "core/players/player.h"
#include "core/players/playerfile.h"
#include "core/players/playerstore.h"

namespace calimbra {

SaveOutcome saveRound(const QByteArray &folder, Player &player, const std::optional<QString> &resultLine,
                      std::chrono::milliseconds wait)
{
    QList<QByteArray> kept;
    Rewrite done;
    try {
        done = rewritePlayerFile(
            folder, player.fileName,
            [&](const std::optional<QByteArray> &current) -> std::optional<QByteArray> {
                kept = player.linesKept(current);
                return player.savedFile(kept, resultLine);
            },
            wait);
    } catch (...) {
        // A write that fails keeps the round, judged once, for the next save
        // to write, as a busy file does; the failure still reaches the caller.
        if (resultLine)
            player.pending.append(*resultLine);
        throw;
    }
    if (done == Rewrite::Busy) {
        if (resultLine)
            player.pending.append(*resultLine);
        return SaveOutcome::Busy;
    }
    player.saved(kept, resultLine);
    return SaveOutcome::Saved;
}

bool registerPlayer(const QByteArray &folder, const QByteArray &name, const QString &levelText,
                    std::chrono::milliseconds wait)
{
    return rewritePlayerFile(
               folder, name,
               [&](const std::optional<QByteArray> &current) -> std::optional<QByteArray> {
                   if (current)
                       return std::nullopt;
                   return newPlayerFile(levelText);
               },
               wait)
        == Rewrite::Written;
}

QString busyText(const QString &joueur)
{
    return QStringLiteral("La fiche de %1 est occupée par un autre ordinateur : le résultat de la partie "
                          "n'a pas pu être enregistré tout de suite.\n\r"
                          "Il sera enregistré avec la prochaine partie.")
        .arg(joueur);
}

} // namespace calimbra
