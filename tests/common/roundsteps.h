// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests make the window do, as a child would.

#include "common/formcontrols.h"
#include "core/common/activity.h"
#include "core/game/levels.h"
#include "core/players/playerfile.h"
#include "window/form/tform1.h"
#include "window/widgets/controls.h"

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QString>

namespace roundsteps {

// Picks the name in the combo box.
inline void choose(TForm1 &form, const QString &name)
{
    ui(form).ComboBox1->setEditText(name);
    form.guarded([&] { form.ComboBox1Change(); });
}

// Answers the exercise on screen rightly, as the child would: the number
// typed, or built on the abacus and the thumb pressed.
inline void answerRightly(TForm1 &form)
{
    const int n = form.game().nombre();
    if (calimbra::activityRow(form.game().activite()).typed) {
        ui(form).Edit1->setText(QString::number(n));
        form.guarded([&] { form.verifier(); });
    } else {
        form.afficherNombreStandard(n);
        form.guarded([&] { form.Image11Click(); });
    }
}

// Scores `points` in the round under way: each a right answer followed by
// the pause that brings the next exercise.
inline void scorePoints(TForm1 &form, int points)
{
    for (int i = 0; i < points; ++i) {
        answerRightly(form);
        for (int tick = 0; tick < calimbra::Game::pauseTicks; ++tick)
            form.Timer3Timer();
    }
}

// Plays a round of the player chosen at their level: the waiting screen,
// "Commencer", `score` right answers; then the round is saved as its end
// saves it, and its clock stops.
inline void endRound(TForm1 &form, int score)
{
    form.guarded([&] {
        form.jouer();
        form.commenceClick();
    });
    scorePoints(form, score);
    form.guarded([&] { form.sauveResultat(); });
    ui(form).Timer2->stop();
    ui(form).Timer3->stop();
}

// The result line of a round played today at `level` (its range from the
// level table) with `score` points.
inline QString todaysLine(int level, int score)
{
    const calimbra::LevelSetup setup = calimbra::levelSetup(level, calimbra::Activity::Lire);
    return calimbra::resultLine(QDate::currentDate(), setup.niveau, setup.nombreMin, setup.nombreMax, score);
}

} // namespace roundsteps
