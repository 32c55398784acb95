// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/abacus/keysteps.h"

#include "core/abacus/abacus.h"
#include "core/abacus/kinds.h"

namespace calimbra {

using namespace abacus;

GroupCounts groupCounts(const Abacus &a)
{
    GroupCounts g;
    if (a.quinteShown) {
        g.left = a.quinte().active ? groupSize : 0;
    } else {
        for (int i = 1; i <= groupSize; ++i)
            g.left += a.ball(i).active ? 1 : 0;
    }
    for (int i = groupSize + 1; i <= ballCount; ++i)
        g.right += a.ball(i).active ? 1 : 0;
    return g;
}

std::optional<GroupCounts> steppedGroups(int typeBoulier, GroupCounts now, int delta)
{
    const int total = now.left + now.right;
    if (delta == 0 || (delta > 0 && total >= ballCount) || (delta < 0 && total <= 0))
        return std::nullopt;
    GroupCounts next = now;
    if (kindOf(typeBoulier).fivePiece) {
        // The piece stands for five: the fifth ball of the right group is
        // exchanged for it, and it goes back as four balls of the right group.
        if (delta > 0 && now.left == 0 && now.right >= groupSize - 1)
            next = {groupSize, now.right - (groupSize - 1)};
        else if (delta > 0)
            ++next.right;
        else if (now.right > 0)
            --next.right;
        else
            next = {0, groupSize - 1};
        return next;
    }
    // Kinds 1 and 2: the left group fills first and empties last, one ball a key.
    if (delta > 0) {
        if (now.left < groupSize)
            ++next.left;
        else
            ++next.right;
    } else {
        if (now.right > 0)
            --next.right;
        else
            --next.left;
    }
    return next;
}

} // namespace calimbra
