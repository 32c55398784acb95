// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// The keyboard and screen-reader aids of the window (keyboardaids.h,
// screenreader.h), installed on its controls. Called once, when the window's
// design is built.
void installAccessAids(TForm1 &form);
// Removes them, first thing when the window goes: the controls they watch
// are destroyed after the window's own part.
void removeAccessAids(TForm1 &form);
