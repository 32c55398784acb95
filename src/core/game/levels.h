// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

namespace calimbra {

constexpr int levelCount = 32;
constexpr int levelAfterLast = 29;   // a level above 32 is played as this one
constexpr int ticksPerRound = 100;

// One row of the level table. The abacus kind and the round clock's interval
// are not stored: they follow from the level and from nombreMax.
struct LevelRow
{
    const char16_t *activite;
    int nombreMin;
    int nombreMax;
};

extern const std::array<LevelRow, levelCount> levelTable;

// What applying a level gives. niveau is the level after the "above 32 plays
// as 29" rule; activite is unchanged (taken from the caller) for a level of 0
// or below, which matches no row.
struct LevelSetup
{
    int niveau;
    int typeBoulier;
    QString activite;
    int nombreMin;
    int nombreMax;
    int interval;   // ms per tick of the round clock
};

LevelSetup levelSetup(int niveau, const QString &currentActivite);

// 500, 600, 650, 700, 750, 750 ms for nombreMax 5..10; 500 for anything else.
int roundInterval(int nombreMax);

// Instruction texts of the label at the top of the game area.
QString readingInstruction();        // "lire" and "lire2"
QString representingInstruction();   // "representer"
QString instructionFor(const QString &activite);  // empty for an unknown activity

} // namespace calimbra
