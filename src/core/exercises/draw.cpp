// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/draw.h"

#include "core/abacus/geometry.h"
#include "core/common/errors.h"

#include <algorithm>

namespace calimbra {

int randomDozen(std::mt19937 &generator)
{
    // A fresh distribution on each call over the twelve values 0..11, both ends included.
    std::uniform_int_distribution<int> dozen(0, 11);
    return dozen(generator);
}

void checkDrawRange(qint64 lowest, int max)
{
    if (max > drawMaxLimit)
        throw Failure(QStringLiteral("Tirage impossible : le plus grand nombre demandé (%1) dépasse %2.")
                          .arg(max)
                          .arg(drawMaxLimit));
    // The draw gives values of 0..max only.
    const qint64 from = std::max<qint64>(lowest, 0);
    // Counts the values from max(lowest, 0) to max inclusive. lowest 5 and max 5 give one value
    // and are refused; lowest -3 and max 1 count 0..1, which is two values, and pass.
    if (qint64(max) - from + 1 < 2)
        throw Failure(QStringLiteral("Tirage impossible : il faut au moins deux nombres possibles "
                                     "de %1 à %2.")
                          .arg(from)
                          .arg(max));
}

void checkExerciseRange(qint64 lowest, int max)
{
    checkDrawRange(lowest, max);
    // Checked after checkDrawRange, so a max above drawMaxLimit reports that limit first.
    if (max > abacus::ballCount)
        throw Failure(QStringLiteral("Tirage impossible : le plus grand nombre demandé (%1) dépasse %2, "
                                     "le nombre de boules du boulier.")
                          .arg(max)
                          .arg(abacus::ballCount));
}

int drawNumber(int current, int previous, qint64 lowest, int max, qint64 tops,
               const std::function<int()> &random)
{
    checkDrawRange(lowest, max);
    const auto acceptable = [&](int n) { return n >= lowest && n <= max && n != previous; };
    const quint64 modulus = quint64(max) + 1;
    // tops is reduced once. tops 25 and max 9 give modulus 10 and base 5; r = 7 then gives (7 + 5)
    // mod 10 = 2.
    const quint64 base = quint64(tops) % modulus;
    int n = current;
    // The accepted ranges, together with random() covering all of 0..11, guarantee that this loop
    // ends.
    while (!acceptable(n))
        n = int((quint64(random()) % modulus + base) % modulus);
    return n;
}

} // namespace calimbra
