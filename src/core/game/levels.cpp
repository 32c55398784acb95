// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/levels.h"

namespace calimbra {

const std::array<LevelRow, levelCount> levelTable = {{
    {u"lire", 0, 5},          // 1
    {u"representer", 0, 5},   // 2
    {u"lire", 0, 6},          // 3
    {u"representer", 0, 6},   // 4
    {u"lire", 0, 7},          // 5
    {u"representer", 0, 7},   // 6
    {u"lire", 4, 8},          // 7
    {u"representer", 4, 8},   // 8
    {u"lire", 4, 9},          // 9
    {u"representer", 4, 9},   // 10
    {u"lire", 0, 10},         // 11
    {u"representer", 0, 10},  // 12
    {u"lire", 0, 5},          // 13
    {u"lire2", 0, 5},         // 14
    {u"representer", 0, 5},   // 15
    {u"lire", 0, 6},          // 16
    {u"lire2", 0, 6},         // 17
    {u"representer", 0, 6},   // 18
    {u"lire", 3, 8},          // 19
    {u"lire2", 2, 8},         // 20
    {u"representer", 3, 8},   // 21
    {u"lire", 4, 10},         // 22
    {u"lire2", 2, 10},        // 23
    {u"representer", 4, 10},  // 24
    {u"lire", 0, 8},          // 25
    {u"representer", 0, 8},   // 26
    {u"lire", 4, 9},          // 27
    {u"lire2", 5, 9},         // 28
    {u"representer", 4, 9},   // 29
    {u"lire", 2, 10},         // 30
    {u"lire2", 5, 10},        // 31
    {u"representer", 2, 10},  // 32
}};

int roundInterval(int nombreMax)
{
    switch (nombreMax) {
    case 5: return 500;
    case 6: return 600;
    case 7: return 650;
    case 8: return 700;
    case 9:
    case 10: return 750;
    default: return 500;
    }
}

LevelSetup levelSetup(int niveau, const QString &currentActivite)
{
    LevelSetup s;
    s.niveau = niveau > levelCount ? levelAfterLast : niveau;
    s.typeBoulier = 3;
    if (s.niveau < 25)
        s.typeBoulier = 2;
    if (s.niveau < 13)
        s.typeBoulier = 1;
    s.activite = currentActivite;
    s.nombreMin = 0;
    s.nombreMax = 10;
    if (s.niveau >= 1 && s.niveau <= levelCount) {
        const LevelRow &row = levelTable[std::size_t(s.niveau - 1)];
        s.activite = QString::fromUtf16(row.activite);
        s.nombreMin = row.nombreMin;
        s.nombreMax = row.nombreMax;
    }
    s.interval = roundInterval(s.nombreMax);
    return s;
}

QString readingInstruction()
{
    return QStringLiteral("Indique le nombre de boules actives de ce boulier.\n\r"
                          "Elles sont du côté de la butée violette.");
}

QString representingInstruction()
{
    return QStringLiteral("Place les boules pour représenter le nombre proposé.");
}

QString instructionFor(const QString &activite)
{
    if (activite == u"lire" || activite == u"lire2")
        return readingInstruction();
    if (activite == u"representer")
        return representingInstruction();
    return {};
}

} // namespace calimbra
