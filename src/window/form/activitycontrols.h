// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/game.h"

class TForm1;

// The game area shows only the controls its activity uses (the answer field,
// the big number, the thumb): none of another activity is left on screen.
void showActivityControls(TForm1 &form, const calimbra::Game::ActivityControls &controls);
