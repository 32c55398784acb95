// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <functional>
#include <random>

// The draw of the number of an exercise. A value is acceptable when it lies in
// lowest..max and differs from the previous number; the current value is
// tested first and, while it is not acceptable, replaced by
// (r + tops) mod (max + 1), r drawn uniformly from 0..11. A range is refused
// (calimbra::Failure, before anything is drawn) unless max <= 11, so that all
// of 0..max can come up while tops stays the same, and lowest..max holds at
// least two values of 0..max, so that one of them differs from the previous
// number: every accepted range ends its draw.
namespace calimbra {

// One value r of a generator: uniform over 0..11.
int randomDozen(std::mt19937 &generator);

// The largest upper bound a draw accepts.
constexpr int drawMaxLimit = 11;

// Throws calimbra::Failure with a French message when lowest..max cannot be
// drawn from (see above).
void checkDrawRange(qint64 lowest, int max);

// As checkDrawRange, and refuses a max above the ten balls of the abacus: an
// exercise shows or builds its number with the balls.
void checkExerciseRange(qint64 lowest, int max);

// The number of the new exercise: current if it is already acceptable, else
// the first acceptable (r + tops) mod (max + 1) with r taken from random().
// The arithmetic is unsigned, so any tops, however large, keeps the result in
// 0..max. random() must give values of 0..11 covering all twelve in time.
int drawNumber(int current, int previous, qint64 lowest, int max, qint64 tops,
               const std::function<int()> &random);

} // namespace calimbra
