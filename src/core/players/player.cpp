// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/player.h"

#include "core/players/playerfile.h"

#include <QFile>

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

QByteArray Player::savedFile(const QList<QByteArray> &kept, const std::optional<QString> &resultLine) const
{
    QStringList rounds = pending;
    if (resultLine)
        rounds.append(*resultLine);
    return savedPlayerFile(niveau, kept, rounds);
}

void Player::saved(const QList<QByteArray> &kept, const std::optional<QString> &resultLine)
{
    QStringList rounds = pending;
    if (resultLine)
        rounds.append(*resultLine);
    pending.clear();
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
    for (const QString &round : std::as_const(rounds)) {
        lines.append(round);
        lineBytes.append(round.toUtf8());
    }
    if (!rounds.isEmpty())
        ligne = rounds.constLast();
}

} // namespace calimbra
