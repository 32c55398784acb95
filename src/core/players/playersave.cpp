// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/playersave.h"

#include "core/players/datafolder.h"
#include "core/players/player.h"
#include "core/players/playerfile.h"
#include "core/players/playerstore.h"
#include "core/players/spool.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <limits>

namespace {
// The texts of this file, in the language shown (translation context "PlayerSave").
struct PlayerSaveText
{
    Q_DECLARE_TR_FUNCTIONS(PlayerSave)
};
} // namespace

namespace calimbra {

namespace {

// Appends "/" only when it is missing: "/data" becomes "/data/", "/data/" stays as it is, and an
// empty folder becomes "/".
QByteArray withSlash(QByteArray folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// The failure of a save as the message tells it.
void describe(SaveResult &result, const QByteArray &folder, int error, const QByteArray &path, const QString &text)
{
    result.outcome = SaveOutcome::Failed;
    result.problem = problemOf(error);
    // When the share itself cannot be reached, the message names the data folder rather than the
    // player's file. For example, ENOENT maps to Unreachable, so the path becomes "<folder>/".
    result.path = result.problem == SaveProblem::Unreachable ? withSlash(folder) : path;
    result.detail = text;
}

// The rounds not written: with this computer's level change, as one entry
// of the spool, or else in the record.
void keepRounds(const QByteArray &folder, Player &player, const std::optional<QString> &resultLine, SaveResult &result)
{
    // Collects the pending rounds plus the new result line, which then go as one spool entry. When
    // spoolRounds reports 0, the record forgets them and levelRead catches up with niveau, so the
    // same level change is not spooled twice.
    QStringList lines = player.pending;
    if (resultLine)
        lines.append(*resultLine);
    result.keptHere = true;
    if (lines.isEmpty())
        return;   // only rounds of the spool, which stay there
    const SpooledRounds rounds{withSlash(folder), player.fileName, player.joueur,
                               qint64(player.niveau) - player.levelRead, lines};
    if (spoolRounds(rounds) == 0) {
        player.pending.clear();
        player.levelRead = player.niveau;
        return;
    }
    // If the spool refused, only the new line joins pending, since the older pending lines are
    // still there. niveau − levelRead stays unchanged, so the next save carries the change again.
    result.keptHere = false;
    if (resultLine)
        player.pending.append(*resultLine);
}

} // namespace

// Sorts a system error number into the categories the message tells. ENOENT and ENOTDIR count as
// Unreachable because a missing folder usually means the share is not mounted. -1, which callers
// pass for failures without an error number, falls to Other.
SaveProblem problemOf(int error)
{
    switch (error) {
    case 0:
        return SaveProblem::None;
    case ENOTCONN:
    case EIO:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ETIMEDOUT:
    case ECONNRESET:
    case ECONNABORTED:
    case ECONNREFUSED:
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ENOENT:
    case ENOTDIR:
        return SaveProblem::Unreachable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SaveProblem::Full;
    case EROFS:
        return SaveProblem::ReadOnly;
    case EACCES:
    case EPERM:
        return SaveProblem::Refused;
    case linkRefused:
        return SaveProblem::Link;
    default:
        return SaveProblem::Other;
    }
}

SaveResult saveRound(const QByteArray &folder, Player &player, const std::optional<QString> &resultLine,
                     std::chrono::milliseconds wait)
{
    SaveResult result;
    const QByteArray path = withSlash(folder) + player.fileName;
    QList<ClaimedRounds> claimed;
    QList<QByteArray> kept;
    int level = 0;
    QStringList rounds;
    Rewrite done = Rewrite::LeftAlone;
    try {
        // Checked before anything is claimed from the spool, so a vanished share leaves the spool
        // untouched. The error number then goes through describe like any other FileFailure.
        if (const int gone = dataFolderGone(folder))
            throw FileFailure(withSlash(folder), gone);
        // Claimed entries must end either dropped, after a write, or released back to the spool.
        // Every path below does one of the two.
        claimed = claimSpooled(folder, player.fileName);
        qint64 change = 0;
        QStringList spooled;
        // The kept entries' level changes are summed, and their lines are joined in claim order.
        for (const ClaimedRounds &entry : std::as_const(claimed)) {
            change += entry.rounds.levelChange;
            spooled += entry.rounds.lines;
        }
        // The builder runs under the player's lock with the file as it is now. kept, level and
        // rounds are set inside it, so after the call they describe exactly what was written.
        // Spooled rounds go before pending ones, and the new line comes last.
        done = rewritePlayerFile(
            folder, player.fileName,
            [&](const std::optional<QByteArray> &current) -> std::optional<QByteArray> {
                kept = player.linesKept(current);
                level = player.levelToSave(kept, change);
                rounds = spooled + player.pending;
                if (resultLine)
                    rounds.append(*resultLine);
                return savedPlayerFile(level, kept, rounds);
            },
            wait);
    } catch (const FileFailure &failure) {
        // A FileFailure keeps its own error and path. Other failures get -1, so they become Other
        // and name the player's file.
        describe(result, folder, failure.error(), failure.path(), failure.text());
    } catch (const Failure &failure) {
        describe(result, folder, -1, path, failure.text());
    } catch (const std::exception &e) {
        describe(result, folder, -1, path, QString::fromLocal8Bit(e.what()));
    }
    // Success needs both no exception and a real write. Busy means the lock was not taken, or
    // stillHeld turned false before the rename.
    if (result.outcome == SaveOutcome::Saved && done == Rewrite::Written) {
        for (const ClaimedRounds &entry : std::as_const(claimed))
            dropClaimed(entry.entry);
        player.saved(kept, level, rounds);
        result.roundsWritten = int(rounds.size());
        return result;
    }
    // Here no exception was caught but nothing was written, which can only be the lock case. So
    // the result is turned into Busy.
    if (result.outcome == SaveOutcome::Saved) {
        result.outcome = SaveOutcome::Busy;
        result.problem = SaveProblem::Busy;
        result.path = path;
    }
    // Released claims go back to the spool as they were. keepRounds then adds the pending rounds
    // and the new line as a separate entry.
    for (const ClaimedRounds &entry : std::as_const(claimed))
        releaseClaimed(entry.entry);
    keepRounds(folder, player, resultLine, result);
    return result;
}

SaveResult savePendingRounds(const QByteArray &folder, Player &player, std::chrono::milliseconds wait)
{
    // Avoids taking the lock when there is nothing to write. A default SaveResult reads as Saved
    // with 0 rounds written.
    if (player.pending.isEmpty() && !spoolHolds(folder, player.fileName))
        return SaveResult();
    return saveRound(folder, player, std::nullopt, wait);
}

int writeSpooledRounds(const QByteArray &folder, std::chrono::milliseconds wait)
{
    // Claims every player's entries at once. Each one is dropped or released below.
    const QList<ClaimedRounds> claimed = claimSpooled(folder);
    // Player by player, in the order each player's rounds were kept.
    QList<QByteArray> players;
    // QMap sorts by name. The players list keeps the order in which each name first appeared.
    QMap<QByteArray, QList<ClaimedRounds>> byPlayer;
    for (const ClaimedRounds &entry : claimed) {
        if (!byPlayer.contains(entry.rounds.fileName))
            players.append(entry.rounds.fileName);
        byPlayer[entry.rounds.fileName].append(entry);
    }
    int written = 0;
    for (const QByteArray &name : std::as_const(players)) {
        const QList<ClaimedRounds> &entries = byPlayer[name];
        Rewrite done = Rewrite::LeftAlone;
        try {
            // When the folder has gone, done stays LeftAlone and every entry of the player is
            // released.
            if (dataFolderGone(folder) == 0) {
                done = rewritePlayerFile(
                    folder, name,
                    [&](const std::optional<QByteArray> &current) -> std::optional<QByteArray> {
                        // A player whose file has gone, or whose level line
                        // is broken, keeps its rounds for later.
                        if (!current)
                            return std::nullopt;
                        const QList<QByteArray> kept = splitLineBytes(*current);
                        qint64 level = 0;
                        try {
                            level = parseLevel(QString::fromUtf8(kept.value(1)));
                        } catch (const Failure &) {
                            return std::nullopt;
                        }
                        QStringList rounds;
                        for (const ClaimedRounds &entry : entries) {
                            level += entry.rounds.levelChange;
                            rounds += entry.rounds.lines;
                        }
                        // The sum is clamped into int range. For example, level 2147483600 plus
                        // change 100 gives 2147483647.
                        level = std::clamp<qint64>(level, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max());
                        return savedPlayerFile(int(level), kept, rounds);
                    },
                    wait);
            }
        } catch (const std::exception &) {
            // Any failure counts as not written, so this player's entries are released and the
            // loop goes on with the next player.
            done = Rewrite::LeftAlone;
        }
        for (const ClaimedRounds &entry : entries) {
            if (done == Rewrite::Written)
                dropClaimed(entry.entry);
            else
                releaseClaimed(entry.entry);
        }
        // This counts spool entries, not result lines.
        if (done == Rewrite::Written)
            written += int(entries.size());
    }
    return written;
}

bool registerPlayer(const QByteArray &folder, const QByteArray &name, const QString &levelText,
                    std::chrono::milliseconds wait)
{
    // Unlike saveRound, this throws rather than reporting, with a text naming the folder and the
    // watched mount point.
    if (const int gone = dataFolderGone(folder))
        throw FileFailure(withSlash(folder) + name, gone, unreachableText(folder, watchedMountPoint()));
    return rewritePlayerFile(
               folder, name,
               [&](const std::optional<QByteArray> &current) -> std::optional<QByteArray> {
                   // An existing file makes the builder return nullopt, which gives LeftAlone and
                   // so false. A lock that stays taken gives Busy, which is also false.
                   if (current)
                       return std::nullopt;
                   return newPlayerFile(levelText);
               },
               wait)
        == Rewrite::Written;
}

QString saveProblemText(const QString &joueur, const SaveResult &result)
{
    const QString path = QFile::decodeName(result.path);
    QString cause;
    switch (result.problem) {
    case SaveProblem::None:
        return QString();
    case SaveProblem::Busy:
        // lockWait is 5000 ms, so the message says 5 seconds.
        cause = PlayerSaveText::tr("sa fiche est occupée par un autre ordinateur depuis plus de %1 secondes")
                    .arg(lockWait.count() / 1000);
        break;
    case SaveProblem::Unreachable:
        cause = PlayerSaveText::tr("le dossier des élèves « %1 » ne peut pas être atteint (le partage réseau "
                               "est-il débranché ?)")
                    .arg(path);
        break;
    case SaveProblem::Full:
        cause = PlayerSaveText::tr("il n'y a plus de place sur le disque ou le partage du dossier des élèves");
        break;
    case SaveProblem::ReadOnly:
        cause = PlayerSaveText::tr("le disque ou le partage du dossier des élèves est en lecture seule");
        break;
    case SaveProblem::Refused:
        cause = PlayerSaveText::tr("Calimbra n'a pas le droit d'écrire « %1 »").arg(path);
        break;
    case SaveProblem::Link:
        cause = PlayerSaveText::tr("« %1 » est un lien vers un autre fichier, que Calimbra ne suit pas").arg(path);
        break;
    case SaveProblem::Other:
        cause = result.detail;
        break;
    }
    // keptHere picks the paragraph. True means the round is in this computer's spool and survives
    // a restart. False means it is only in memory.
    const QString kept = result.keptHere
        ? PlayerSaveText::tr("Ce résultat est gardé sur cet ordinateur : il sera écrit dans la fiche au prochain "
                         "enregistrement d'une partie de %1, ou au prochain démarrage de Calimbra.")
              .arg(joueur)
        : PlayerSaveText::tr("Ce résultat est gardé tant que Calimbra reste ouvert : il sera écrit dans la fiche au "
                         "prochain enregistrement d'une partie de %1. Il n'a pas pu être gardé sur cet ordinateur : "
                         "il sera perdu si Calimbra est fermé avant.")
              .arg(joueur);
    // The cause paragraph and the kept paragraph are joined by "\n\r".
    return PlayerSaveText::tr("Message pour l'adulte : le résultat de la partie de %1 n'a pas pu être écrit dans sa "
                          "fiche : %2.\n\r")
               .arg(joueur, cause)
        + kept;
}

QString busyText(const QString &joueur)
{
    // A Busy result marked as kept here, so the message tells of the spool.
    SaveResult busy;
    busy.outcome = SaveOutcome::Busy;
    busy.problem = SaveProblem::Busy;
    busy.keptHere = true;
    return saveProblemText(joueur, busy);
}

} // namespace calimbra
