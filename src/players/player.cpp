#include "players/player.h"

#include "players/playerfile.h"

namespace calimbra {

void Player::choose(const QString &name)
{
    joueur = name;
    lines.clear();
    charge = false;
}

void Player::load(QByteArrayView bytes)
{
    lines.clear();
    charge = false;
    QStringList read = splitLines(bytes);
    ligne = read.value(0);
    ligne = read.value(1);
    niveau = parseLevel(ligne);
    lines = std::move(read);
    if (!lines.isEmpty())
        ligne = lines.constLast();
    charge = true;
}

QByteArray Player::savedFile(const QString &resultLine) const
{
    return savedPlayerFile(niveau, lines, resultLine);
}

void Player::saved(const QString &resultLine)
{
    // Each line read is one line of the file again: none holds a line end.
    if (lines.size() < 2)
        lines = {levelHeading, QString()};
    lines[0] = levelHeading;
    lines[1] = QString::number(niveau);
    lines.append(resultLine);
    ligne = resultLine;
}

} // namespace calimbra
