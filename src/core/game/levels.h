// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/activity.h"

#include <array>

namespace calimbra {

constexpr int levelCount = 32;
constexpr int levelAfterLast = 29;   // a level above 32 is played as this one
constexpr int ticksPerRound = 100;

// One row of the level table. The abacus kind and the round clock's interval
// are not stored: they follow from the level (abacus::kindOfLevel) and from
// nombreMax (roundInterval).
struct LevelRow
{
    Activity activite;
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
    Activity activite;
    int nombreMin;
    int nombreMax;
    int interval;   // ms per tick of the round clock
};

LevelSetup levelSetup(int niveau, Activity currentActivite);

// 500, 600, 650, 700, 750, 750 ms for nombreMax 5..10; 500 for anything else.
int roundInterval(int nombreMax);

} // namespace calimbra
