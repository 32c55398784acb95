// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/levels.h"

#include "core/abacus/kinds.h"

namespace calimbra {

// Row k - 1 holds level k, as the trailing numbers show. levelSetup reads a row by niveau - 1, so
// the rows must stay in level order and the array must hold exactly levelCount rows.
const std::array<LevelRow, levelCount> levelTable = {{
    {Activity::Lire, 0, 5},          // 1
    {Activity::Representer, 0, 5},   // 2
    {Activity::Lire, 0, 6},          // 3
    {Activity::Representer, 0, 6},   // 4
    {Activity::Lire, 0, 7},          // 5
    {Activity::Representer, 0, 7},   // 6
    {Activity::Lire, 4, 8},          // 7
    {Activity::Representer, 4, 8},   // 8
    {Activity::Lire, 4, 9},          // 9
    {Activity::Representer, 4, 9},   // 10
    {Activity::Lire, 0, 10},         // 11
    {Activity::Representer, 0, 10},  // 12
    {Activity::Lire, 0, 5},          // 13
    {Activity::Lire2, 0, 5},         // 14
    {Activity::Representer, 0, 5},   // 15
    {Activity::Lire, 0, 6},          // 16
    {Activity::Lire2, 0, 6},         // 17
    {Activity::Representer, 0, 6},   // 18
    {Activity::Lire, 3, 8},          // 19
    {Activity::Lire2, 2, 8},         // 20
    {Activity::Representer, 3, 8},   // 21
    {Activity::Lire, 4, 10},         // 22
    {Activity::Lire2, 2, 10},        // 23
    {Activity::Representer, 4, 10},  // 24
    {Activity::Lire, 0, 8},          // 25
    {Activity::Representer, 0, 8},   // 26
    {Activity::Lire, 4, 9},          // 27
    {Activity::Lire2, 5, 9},         // 28
    {Activity::Representer, 4, 9},   // 29
    {Activity::Lire, 2, 10},         // 30
    {Activity::Lire2, 5, 10},        // 31
    {Activity::Representer, 2, 10},  // 32
}};

// nombreMax 9 and 10 share 750 ms. Any other value, such as 0, 4 or 11, falls to the 500 ms of the
// first levels.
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

// Example: level 40 is played as levelAfterLast, 29, which gives Lire2, 5 to 9 and a 750 ms
// interval. Level 0 or below matches no row, so it keeps 0 to 10, the caller's activity and 750
// ms.
LevelSetup levelSetup(int niveau, Activity currentActivite)
{
    LevelSetup s;
    s.niveau = niveau > levelCount ? levelAfterLast : niveau;
    // The abacus kind is taken from the remapped level, so it always matches the row actually
    // played.
    s.typeBoulier = abacus::kindOfLevel(s.niveau);
    s.activite = currentActivite;
    s.nombreMin = 0;
    s.nombreMax = 10;
    if (s.niveau >= 1 && s.niveau <= levelCount) {
        // The range check just above keeps this index within 0..levelCount - 1.
        const LevelRow &row = levelTable[std::size_t(s.niveau - 1)];
        s.activite = row.activite;
        s.nombreMin = row.nombreMin;
        s.nombreMax = row.nombreMax;
    }
    s.interval = roundInterval(s.nombreMax);
    return s;
}

} // namespace calimbra
