// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/player.h"

#include "core/common/errors.h"
#include "core/players/playerfile.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace calimbra {

namespace {

// The bytes of the lines: lineBytes, or, for a record whose lines were given
// as text alone (lineBytes not of the same length), their UTF-8.
QList<QByteArray> bytesOf(const Player &player)
{
    if (player.lineBytes.size() == player.lines.size())
        return player.lineBytes;
    QList<QByteArray> bytes;
    bytes.reserve(player.lines.size());
    for (const QString &line : player.lines)
        bytes.append(line.toUtf8());
    return bytes;
}

} // namespace

void Player::choose(const QString &name)
{
    choose(name, QFile::encodeName(name));
}

void Player::choose(const QString &name, const QByteArray &nativeName)
{
    joueur = name;
    fileName = nativeName;
    lines.clear();
    lineBytes.clear();
    pending.clear();
    levelRead = niveau;
    charge = false;
}

void Player::load(QByteArrayView bytes)
{
    lines.clear();
    lineBytes.clear();
    charge = false;
    QList<QByteArray> read = splitLineBytes(bytes);
    QStringList shown = decodeLines(read);
    ligne = shown.value(0);
    ligne = shown.value(1);
    niveau = parseLevel(ligne);
    levelRead = niveau;
    lineBytes = std::move(read);
    lines = std::move(shown);
    if (!lines.isEmpty())
        ligne = lines.constLast();
    charge = true;
}

QByteArray Player::savedFile(const QString &resultLine) const
{
    return savedFile(bytesOf(*this), resultLine);
}

void Player::saved(const QString &resultLine)
{
    saved(bytesOf(*this), resultLine);
}

namespace {

// True when bytes are exactly the lines, each followed by LF: the file as
// this record read or wrote it. Checked in place, without splitting.
bool holdsExactly(QByteArrayView bytes, const QList<QByteArray> &lines)
{
    qsizetype at = 0;
    for (const QByteArray &line : lines) {
        if (bytes.size() - at < line.size() + 1 || bytes.sliced(at, line.size()) != QByteArrayView(line)
            || bytes[at + line.size()] != '\n')
            return false;
        at += line.size() + 1;
    }
    return at == bytes.size();
}

} // namespace

QList<QByteArray> Player::linesKept(const std::optional<QByteArray> &current) const
{
    QList<QByteArray> own = bytesOf(*this);
    if (!current || holdsExactly(*current, own))
        return own;
    return splitLineBytes(*current);
}

int Player::levelToSave(const QList<QByteArray> &kept, qint64 otherChanges) const
{
    qint64 level = qint64(niveau) + otherChanges;
    if (kept.size() >= 2) {
        try {
            level = qint64(parseLevel(QString::fromUtf8(kept[1]))) + (qint64(niveau) - levelRead) + otherChanges;
        } catch (const Failure &) {
            // A level line broken by hand: this computer's level stands.
        }
    }
    return int(std::clamp<qint64>(level, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QByteArray Player::savedFile(const QList<QByteArray> &kept, const std::optional<QString> &resultLine) const
{
    QStringList rounds = pending;
    if (resultLine)
        rounds.append(*resultLine);
    return savedPlayerFile(levelToSave(kept), kept, rounds);
}

void Player::saved(const QList<QByteArray> &kept, const std::optional<QString> &resultLine)
{
    QStringList rounds = pending;
    if (resultLine)
        rounds.append(*resultLine);
    saved(kept, levelToSave(kept), rounds);
}

void Player::saved(const QList<QByteArray> &kept, int level, const QStringList &rounds)
{
    pending.clear();
    niveau = level;
    levelRead = level;
    // Each line kept is one line of the file again: none holds a line end.
    // The lines shown are decoded again only when the file changed under
    // this record (another program saved since it was read).
    if (!(lineBytes.size() == lines.size() && kept == lineBytes)) {
        lineBytes = kept;
        lines = decodeLines(kept);
    }
    if (lines.size() < 2) {
        lines = {levelHeading, QString()};
        lineBytes = {QByteArray(), QByteArray()};
    }
    lines[0] = levelHeading;
    lines[1] = QString::number(niveau);
    lineBytes[0] = levelHeading.toUtf8();
    lineBytes[1] = QByteArray::number(niveau);
    for (const QString &round : rounds) {
        lines.append(round);
        lineBytes.append(round.toUtf8());
    }
    if (!rounds.isEmpty())
        ligne = rounds.constLast();
}

} // namespace calimbra
