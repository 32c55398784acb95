#include "players/player.h"

#include "players/playerfile.h"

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
    return savedPlayerFile(niveau, bytesOf(*this), resultLine);
}

void Player::saved(const QString &resultLine)
{
    // Each line read is one line of the file again: none holds a line end.
    lineBytes = bytesOf(*this);
    if (lines.size() < 2) {
        lines = {levelHeading, QString()};
        lineBytes = {QByteArray(), QByteArray()};
    }
    lines[0] = levelHeading;
    lines[1] = QString::number(niveau);
    lines.append(resultLine);
    lineBytes[0] = levelHeading.toUtf8();
    lineBytes[1] = QByteArray::number(niveau);
    lineBytes.append(resultLine.toUtf8());
    ligne = resultLine;
}

} // namespace calimbra
