// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/abacus/geometry.h"

#include "core/abacus/kinds.h"

namespace calimbra::abacus {

namespace {
constexpr int step = 46;
constexpr int leftEnd = 76;          // ball 1 against the left end
constexpr int rightEnd = 717;        // ball 10 against the right end
constexpr int middleLeftOf = 142;    // ball i of the left group active at 142 + 46 i
constexpr int middleRightOf = 430;   // ball 6 against the right side of the middle bar
} // namespace

int activeLeft(int kind, int ball)
{
    if (!kindOf(kind).middleBar)
        return leftEnd + step * (ball - 1);
    if (ball <= groupSize)
        return middleLeftOf + step * ball;
    return middleRightOf + step * (ball - 6);
}

int inactiveLeft(int kind, int ball)
{
    if (kindOf(kind).middleBar && ball <= groupSize)
        return leftEnd + step * (ball - 1);
    return rightEnd - step * (ballCount - ball);
}

int numberLabelLeft(int kind)
{
    return kindOf(kind).numberLabelLeft;
}

int answerFieldLeft(int kind)
{
    return kindOf(kind).answerFieldLeft;
}

Split standardSplit(int kind, int n)
{
    if (!kindOf(kind).middleBar)
        return {n <= groupSize ? n : groupSize, n <= groupSize ? 0 : n - groupSize};
    return {n >= groupSize ? groupSize : 0, n == ballCount ? groupSize : n % groupSize};
}

Split lire2Split(int kind, int n)
{
    if (kindOf(kind).fivePiece)
        return {groupSize, n - groupSize};
    return {n / 2, n - n / 2};
}

} // namespace calimbra::abacus
