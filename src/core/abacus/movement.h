// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

// What a click on a piece of the abacus does, as the group layouts to call.
// Clicking an inactive ball pushes it against the violet stop with every
// inactive ball between it and the stop; clicking an active ball pushes it
// back to its yellow end with every active ball beyond it. So the active balls
// always form one run against the violet stop: in kind 1 a single run from
// ball 1 across both groups, in kinds 2 and 3 one run on each side of the
// middle bar (the all-or-nothing five-ball piece on the left in kind 3).
namespace calimbra::abacus {

// One call of a group layout: the left group (or the five-ball piece) or the
// right group, laid out with count active balls (0..5).
struct GroupLayout
{
    enum Group { Left, Right };
    Group group;
    int count;

    friend bool operator==(const GroupLayout &, const GroupLayout &) = default;
};

// The calls, in order, for a click on the piece of the given tag (balls 1..10,
// the five-ball piece 11), active or not, on abacus kind 1..3. No call for a
// piece that the kind does not show (balls 1..5 in kind 3, the five-ball
// piece in kinds 1 and 2) nor for an unknown tag or kind.
QList<GroupLayout> clickMoves(int kind, int tag, bool active);

} // namespace calimbra::abacus
