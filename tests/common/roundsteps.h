// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the save tests make the window do, as a child would.

#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include <QComboBox>
#include <QString>

namespace roundsteps {

// Picks the name in the combo box.
inline void choose(TForm1 &form, const QString &name)
{
    form.ComboBox1->setEditText(name);
    form.guarded([&] { form.ComboBox1Change(); });
}

// Ends a round of the level set up as level 3 is (numbers above 0 up to 6)
// with that score.
inline void endRound(TForm1 &form, int score)
{
    form.game().points = score;
    form.game().nombreMin = 0;
    form.game().nombreMax = 6;
    form.game().dejaEnregistre = 0;
    form.guarded([&] { form.sauveResultat(); });
}

} // namespace roundsteps
