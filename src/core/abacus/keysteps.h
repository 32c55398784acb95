// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace calimbra {

class Abacus;

// Building a number with the keyboard: one key puts one more ball against the
// violet stop, another takes one back. The step keeps the active balls of
// each side in one run against the stop, as clicks do.
struct GroupCounts
{
    int left = 0;    // active balls of the left group, 0..5 (5 for the five-ball piece)
    int right = 0;   // active balls of the right group, 0..5
    friend bool operator==(const GroupCounts &, const GroupCounts &) = default;
};

// The active balls of each side as the abacus shows them.
GroupCounts groupCounts(const Abacus &abacus);

// The groups after one more (delta = +1) or one fewer (delta = -1) active
// ball; none when the abacus already shows 10 (or 0). The total always moves
// by exactly one:
// - kinds 1 and 2: the left group fills first (kind 1: balls 1 … 5 from the
//   left stop; kind 2: balls 5, 4 … 1 against the middle bar), then the right
//   one (6 … 10); one ball a key, back in reverse;
// - kind 3: the right group counts 1 to 4, the fifth comes as the five-ball
//   piece with the right group emptied (the exchange of five balls for the
//   piece), then the right group again; back in reverse.
std::optional<GroupCounts> steppedGroups(int typeBoulier, GroupCounts now, int delta);

} // namespace calimbra
