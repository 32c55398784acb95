// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/abacus/geometry.h"

#include <array>

namespace calimbra {

// The abacus as the child sees it: which rod is drawn, which pieces are shown,
// and the place and mark of every piece. The window draws exactly this. Only
// the group layouts move pieces; they keep the active balls of a group in one
// run against the violet stop, each piece at abacus::activeLeft/inactiveLeft
// of the kind it was last laid out in.
class Abacus
{
public:
    struct Piece
    {
        int left = 0;
        bool active = false;
        bool placed = false;   // false until a layout first puts the piece in place

        friend bool operator==(const Piece &, const Piece &) = default;
    };

    int typeBoulier = 1;       // abacus kind in use: 1, 2 or 3
    bool quinteShown = false;  // the five-ball piece is shown, balls 1..5 are not
    bool middleBar = false;    // the rod with the violet middle bar, else the one with the left stop

    // 1 <= i <= 10.
    const Piece &ball(int i) const { return m_balls[std::size_t(i - 1)]; }
    const Piece &quinte() const { return m_quinte; }

    // The pieces and the rod of typeBoulier, every piece inactive.
    void initialPosition();

    // The left group (balls 1..5, or the five-ball piece when it is shown) with
    // k active balls, 0 <= k <= 5 (the piece is active for k == 5 only).
    void layoutLeft(int k);
    // The right group, balls 6..10, with k active balls, 0 <= k <= 5.
    void layoutRight(int k);

    // n (0..10) the standard way: kind 1 fills from ball 1 on; kinds 2 and 3
    // put fives on the left of the middle bar and the rest on its right.
    void showStandard(int n);
    // n split over both sides of the middle bar for reading ("lire2").
    void showSplit(int n);

    // A click on the piece of the given tag (balls 1..10, the piece 11):
    // pushes it, with every piece in its way, to the other side of the rod.
    // Pieces the kind does not show never move.
    void click(int tag);

    // The active balls shown: a hidden ball never counts, whatever its mark
    // (balls 1..5 beside the five-ball piece); the piece counts 5.
    int activeCount() const;

private:
    Piece &ballAt(int i) { return m_balls[std::size_t(i - 1)]; }
    static void place(Piece &piece, int left, bool active);

    std::array<Piece, abacus::ballCount> m_balls{};
    Piece m_quinte{};
};

} // namespace calimbra
