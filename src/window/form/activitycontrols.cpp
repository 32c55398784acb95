// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form/activitycontrols.h"

#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>

// Only visibility changes; the field's text, the number's caption and the keyboard focus stay as
// they are.
void showActivityControls(TForm1 &form, const calimbra::Game::ActivityControls &controls)
{
    form.Edit1->setVisible(controls.answerField);
    form.LabelAffichage1->setVisible(controls.bigNumber);
    form.Image11->setVisible(controls.thumb);
}
