// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/display/placement.h"

class QSettings;

// The three choices of the "Affichage" menu, remembered between runs.
namespace calimbra::display {

struct Choices
{
    bool backdrop = false;   // "Fond plein écran"
    bool movable = false;    // "Déplaçable"
    Size size = Size::Normal;
    friend bool operator==(const Choices &, const Choices &) = default;
};

// The choices stored in `settings`; a missing or unreadable value (another
// program's, an older or newer Calimbra's) leaves that choice at its default.
Choices readChoices(const QSettings &settings);

// Stores the choices in `settings` and writes them to its file at once, so a
// run that ends without closing still starts the next one with them.
void writeChoices(QSettings &settings, const Choices &choices);

} // namespace calimbra::display
