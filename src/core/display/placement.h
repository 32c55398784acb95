// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window goes and how large it is drawn. The window is a game
// area with a menu bar above it. Every rectangle is in the pixels of the
// screen as they are before the window's own factor applies.
namespace calimbra::display {

// The "Taille" choices of the "Affichage" menu.
enum class Size { Normal, Large, FitScreen };

inline constexpr double largeFactor = 1.5;
// Below this the game could no longer be read or played: a smaller screen
// shows the window at this factor from its top-left corner.
inline constexpr double smallestFactor = 0.25;

struct Placement
{
    double factor = 1.0;   // the game is drawn `factor` times its designed size
    QRect window;          // the pixels the whole window then covers
    friend bool operator==(const Placement &, const Placement &) = default;
};

// The pixels the window covers at `factor`. From 1 up the whole window,
// menu bar included, is scaled; below 1 only the game area is drawn smaller
// and the menu bar keeps its height, so it stays readable.
QSize drawnSize(QSize game, int bar, double factor);

// The largest factor, in hundredths rounded down, at which the whole window
// fits in `area`; at least smallestFactor. Rounding down keeps the drawn
// window inside the area whatever rounding the toolkit does on scaled sizes.
double fittingFactor(QRect area, QSize game, int bar);

// The top-left corner of a window of `size` centred in `area` as
// QRect::moveCenter centres, then moved the least needed to lie inside it;
// a window larger than the area starts at the area's top-left corner, so the
// menu bar at its top stays on the screen.
QPoint centredInside(QRect area, QSize size);

// The top-left corner of `window` moved the least needed to lie inside
// `area`; a window larger than the area is kept as centredInside keeps it.
QPoint keptInside(QRect area, QRect window);

// The factor and place of the window: Normal draws it at 1, Large at
// largeFactor, FitScreen at the fitting factor; Normal and Large are lowered
// to the fitting factor when the window would not fit (a netbook draws the
// game smaller). The window is centred in the area.
Placement place(QRect area, QSize game, int bar, Size size);

} // namespace calimbra::display
