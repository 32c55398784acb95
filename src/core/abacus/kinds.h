// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The abacus kinds, as one table: what each shows and where the controls
// that follow the violet stop sit. A new kind is a new row here, its
// geometry (geometry.cpp), its picture and its button on the learning panel.
namespace calimbra::abacus {

struct AbacusKind
{
    int number;            // typeBoulier: 1, 2, 3
    bool middleBar;        // the violet bar in the middle; otherwise the violet stop at the left end
    bool fivePiece;        // balls 1..5 are replaced by one five-ball piece (needs the middle bar)
    int splitLowest;       // the smallest number shown split over both sides ("lire2")
    int numberLabelLeft;   // the big number and the answer field follow the violet stop
    int answerFieldLeft;
    int firstLevel;        // the first level played on this kind
};

inline constexpr std::array<AbacusKind, 3> abacusKinds = {{
    {.number = 1, .middleBar = false, .fivePiece = false, .splitLowest = 2,
     .numberLabelLeft = 40, .answerFieldLeft = 30, .firstLevel = 1},
    {.number = 2, .middleBar = true, .fivePiece = false, .splitLowest = 2,
     .numberLabelLeft = 397, .answerFieldLeft = 387, .firstLevel = 13},
    {.number = 3, .middleBar = true, .fivePiece = true, .splitLowest = 6,
     .numberLabelLeft = 397, .answerFieldLeft = 387, .firstLevel = 25},
}};

// The kind numbered `number`, or nullptr for a number no kind has.
constexpr const AbacusKind *findKind(int number)
{
    for (const AbacusKind &kind : abacusKinds)
        if (kind.number == number)
            return &kind;
    return nullptr;
}

// Precondition: `number` is a kind's number (1..3).
constexpr const AbacusKind &kindOf(int number)
{
    return *findKind(number);
}

// The kind a level is played on: the last kind whose first level it has
// reached; a level of 0 or below is played on the first kind.
constexpr int kindOfLevel(int niveau)
{
    int number = abacusKinds.front().number;
    for (const AbacusKind &kind : abacusKinds)
        if (niveau >= kind.firstLevel)
            number = kind.number;
    return number;
}

} // namespace calimbra::abacus
