// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/abacus/movement.h"

#include "core/abacus/geometry.h"
#include "core/abacus/kinds.h"

namespace calimbra::abacus {

QList<GroupLayout> clickMoves(int kind, int tag, bool active)
{
    constexpr auto L = GroupLayout::Left;
    constexpr auto R = GroupLayout::Right;

    const AbacusKind *traits = findKind(kind);
    if (!traits)
        return {};
    if (tag == quinteTag) {
        if (!traits->fivePiece)
            return {};
        return {{L, active ? 0 : groupSize}};
    }

    const bool left = tag >= 1 && tag <= groupSize;
    const bool right = tag > groupSize && tag <= ballCount;

    if (!traits->middleBar) {
        // One run from ball 1: balls 1..t (inactive t) or 1..t-1 (active t).
        if (left)
            return active ? QList<GroupLayout>{{L, tag - 1}, {R, 0}}
                          : QList<GroupLayout>{{L, tag}};
        if (right)
            return active ? QList<GroupLayout>{{R, tag - 6}}
                          : QList<GroupLayout>{{R, tag - 5}, {L, groupSize}};
        return {};
    }
    if (!traits->fivePiece && left)
        // The run against the left side of the middle bar: balls t..5 or t+1..5.
        return {{L, active ? groupSize - tag : groupSize + 1 - tag}};
    if (right)
        // The run against the right side of the middle bar: balls 6..t or 6..t-1.
        return {{R, active ? tag - 6 : tag - 5}};
    return {};
}

} // namespace calimbra::abacus
