// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the pieces of the abacus sit. Only the Left of a piece ever changes;
// balls are 46 px across and neighbouring places are 46 px apart, so balls in
// a run touch. Kind 1: violet stop at the left end; kinds 2 and 3: violet bar
// in the middle (kind 3 replaces balls 1..5 by the five-ball piece).
namespace calimbra::abacus {

constexpr int ballCount = 10;
constexpr int groupSize = 5;
constexpr int quinteTag = 11;
constexpr int ballTop = 275;
constexpr int quinteTop = 250;
constexpr int quinteActiveLeft = 319;    // against the left side of the middle bar
constexpr int quinteInactiveLeft = 77;   // at the left end of the rod

// 1 <= ball <= 10, 1 <= kind <= 3.
int activeLeft(int kind, int ball);
int inactiveLeft(int kind, int ball);

// Left of the big number label and of the answer field: they follow the
// violet stop (left end in kind 1, middle bar otherwise).
int numberLabelLeft(int kind);
int answerFieldLeft(int kind);

// How the standard display of n (0..10) splits over the two groups: the
// count of active balls given to each group's layout operation.
struct Split
{
    int left;
    int right;
};
Split standardSplit(int kind, int n);

// "lire2": how n is shown over the two groups. Kind 3: the five-ball piece
// and n - 5 on the right (6 <= n <= 10); kinds 1 and 2: n div 2 on the left
// and the larger share, n - n div 2, on the right (2 <= n <= 10).
Split lire2Split(int kind, int n);

} // namespace calimbra::abacus
