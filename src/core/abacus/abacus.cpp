// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/abacus/abacus.h"

#include "core/abacus/kinds.h"
#include "core/abacus/movement.h"

namespace calimbra {

using namespace abacus;

// Each placement sets placed, which click needs before it acts on the five-ball piece.
void Abacus::place(Piece &piece, int left, bool active)
{
    piece = {.left = left, .active = active, .placed = true};
}

void Abacus::initialPosition()
{
    // The flags are set from the kind before showStandard(0), since layoutLeft reads quinteShown
    // to choose between the piece and balls 1..5.
    const AbacusKind &kind = kindOf(typeBoulier);
    quinteShown = kind.fivePiece;
    middleBar = kind.middleBar;
    showStandard(0);
}

void Abacus::layoutLeft(int k)
{
    if (quinteShown) {
        // Only k == 5 makes the piece active; k = 3, say, leaves it inactive at the left end.
        place(m_quinte, k == groupSize ? quinteActiveLeft : quinteInactiveLeft, k == groupSize);
        return;
    }
    const AbacusKind &kind = kindOf(typeBoulier);
    // A kind with the five-ball piece whose piece is not shown matches neither branch, so its left
    // balls stay as they were.
    if (!kind.middleBar) {
        middleBar = false;
        for (int i = 1; i <= groupSize; ++i)
            place(ballAt(i), i <= k ? activeLeft(kind.number, i) : inactiveLeft(kind.number, i), i <= k);
    } else if (!kind.fivePiece) {
        middleBar = true;
        // The k balls nearest the middle bar, 6 - k .. 5, are the active ones.
        for (int i = 1; i <= groupSize; ++i) {
            // For k = 2, balls 4 and 5 are active, 6 - 2 = 4 being the first.
            const bool active = i >= groupSize + 1 - k;
            place(ballAt(i), active ? activeLeft(kind.number, i) : inactiveLeft(kind.number, i), active);
        }
    }
}

void Abacus::layoutRight(int k)
{
    // In every kind the active balls of the right group are 6 .. 5 + k.
    const int kind = typeBoulier;
    for (int i = groupSize + 1; i <= ballCount; ++i) {
        const bool active = i <= groupSize + k;
        place(ballAt(i), active ? activeLeft(kind, i) : inactiveLeft(kind, i), active);
    }
}

void Abacus::showStandard(int n)
{
    const Split split = standardSplit(typeBoulier, n);
    layoutLeft(split.left);
    layoutRight(split.right);
}

void Abacus::showSplit(int n)
{
    const Split split = lire2Split(typeBoulier, n);
    layoutRight(split.right);
    layoutLeft(split.left);
}

void Abacus::click(int tag)
{
    bool active = false;
    if (tag == quinteTag) {
        if (!m_quinte.placed)
            return;
        active = m_quinte.active;
    } else if (tag >= 1 && tag <= ballCount) {
        active = ball(tag).active;
    } else {
        return;
    }
    // Each move lays out a whole group again, in the order clickMoves gives, from the piece's mark
    // before the click.
    for (const GroupLayout &call : clickMoves(typeBoulier, tag, active)) {
        if (call.group == GroupLayout::Left)
            layoutLeft(call.count);
        else
            layoutRight(call.count);
    }
}

int Abacus::activeCount() const
{
    int count = 0;
    for (int i = 1; i <= ballCount; ++i)
        if (ball(i).active && (i > groupSize || !quinteShown))
            ++count;
    // With the piece and balls 6 and 7 active the count is 5 + 2 = 7, whatever marks balls 1..5
    // keep.
    if (m_quinte.active && quinteShown)
        count += groupSize;
    return count;
}

} // namespace calimbra
