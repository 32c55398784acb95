// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class TForm1;

// The keyboard and screen-reader aids of the window (keyboardaids.h,
// screenreader.h), made children of the window and installed on its
// controls. Called once, when the window's design is built.
void installAccessAids(TForm1 &form);
