// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The factor at which the toolkit draws every window of the program, on top
// of any factor the desktop asks for (a high-density screen, QT_SCALE_FACTOR).
// Qt draws pictures and text at the scaled size, so both stay sharp.
namespace calimbra::display {

// Qt takes a new factor only before the program's first window is created:
// returns false, and changes nothing, once one exists.
bool setDrawingFactor(double factor);

} // namespace calimbra::display
