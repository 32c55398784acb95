// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/placement.h"

#include <algorithm>
#include <cmath>

namespace calimbra::display {

namespace {

// A product such as 620 * 1.69 = 1047.8 rounded up; the allowance keeps an
// exact product (999 * 1.5) from being pushed to the next pixel.
int scaled(int length, double factor)
{
    return int(std::ceil(length * factor - 1e-9));
}

// Keeps two decimals, rounding down: 1.237 becomes 1.23.
double hundredthsBelow(double raw)
{
    // The allowance absorbs a quotient such as 0.29 * 100 = 28.999….
    return std::floor(raw * 100.0 + 1e-9) / 100.0;
}

} // namespace

QSize drawnSize(QSize game, int bar, double factor)
{
    // At or above 1 the bar scales with the game. Game 800×600, bar 20, factor 1.5 gives 1200×930.
    // Below 1 the bar is added unscaled: at 0.5 the result is 400×320.
    if (factor >= 1.0)
        return {scaled(game.width(), factor), scaled(game.height() + bar, factor)};
    return {scaled(game.width(), factor), scaled(game.height(), factor) + bar};
}

double fittingFactor(QRect area, QSize game, int bar)
{
    // An empty area or game would divide by zero below; it gets the smallest factor.
    if (area.isEmpty() || game.isEmpty())
        return smallestFactor;
    // Example: area 1024×600, game 800×600, bar 20. across is 1.28 and 600/620 is about 0.967, so
    // whole is below 1. Then down = min(1.28, 580/600 ≈ 0.967), which gives 0.96.
    const double across = double(area.width()) / game.width();
    const double whole = std::min(across, double(area.height()) / (game.height() + bar));
    if (whole >= 1.0)
        return hundredthsBelow(whole);
    // Smaller than designed: the menu bar keeps its height.
    const double down = std::min(across, double(area.height() - bar) / game.height());
    // The floor at smallestFactor can make the window larger than the area; centredInside then
    // pins it to the area's top-left corner.
    return std::max(smallestFactor, hundredthsBelow(down));
}

QPoint keptInside(QRect area, QRect window)
{
    // Works on one axis at a time. A window too long for the area starts at the area's start;
    // otherwise its start is clamped so that start and end both stay inside.
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        if (length >= areaLength)
            return areaStart;
        return std::clamp(start, areaStart, areaStart + areaLength - length);
    };
    return {along(window.x(), window.width(), area.x(), area.width()),
            along(window.y(), window.height(), area.y(), area.height())};
}

QPoint centredInside(QRect area, QSize size)
{
    // Builds the rectangle at the origin only to use moveCenter, then keeps it inside the area.
    QRect window(QPoint(), size);
    window.moveCenter(area.center());
    return keptInside(area, window);
}

Placement place(QRect area, QSize game, int bar, Size size)
{
    const double fits = fittingFactor(area, game, bar);
    // FitScreen takes the fitting factor as is. With fits = 1.28, Large asks for 1.5 and the min
    // lowers it to 1.28.
    const double wanted = size == Size::Normal  ? 1.0
                          : size == Size::Large ? largeFactor
                                                : fits;
    const double factor = std::min(wanted, fits);
    const QSize drawn = drawnSize(game, bar, factor);
    return {factor, QRect(centredInside(area, drawn), drawn)};
}

} // namespace calimbra::display
