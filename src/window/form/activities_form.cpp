// SPDX-License-Identifier: GPL-3.0-or-later
// The three activities and the learning panel's activity buttons. Each
// activity opens a new exercise in the game: the verdict goes back to white,
// a number is drawn that differs from the previous one, and the screen shows
// the controls of that activity only (showExercise). A range that cannot be
// drawn from is refused by the game before anything changes on the screen.

#include "core/abacus/kinds.h"
#include "window/form/learningpanel.h"
#include "window/form/tform1.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"

#include <QLineEdit>
#include <QPushButton>

using namespace calimbra;

// The field is emptied (which leaves the verdict as it is) and takes the
// keyboard focus when it can.
void TForm1::prepareAnswer()
{
    Edit1->clear();
    if (Edit1->isEnabled() && Edit1->isVisible())
        Edit1->setFocus();
}

void TForm1::showActivityControls(std::optional<Activity> activity)
{
    const ActivityControls controls = controlsOf(activity);
    Edit1->setVisible(controls.answerField);
    LabelAffichage1->setVisible(controls.bigNumber);
    Image11->setVisible(controls.thumb);
}

// The learning panel's buttons of the kinds without the middle bar are
// offered (or not) to the next activity.
void TForm1::offerKindsWithoutMiddleBar(bool offered)
{
    for (const learningpanel::KindButton &k : learningpanel::kindButtons)
        if (!abacus::kindOf(k.kind).middleBar)
            (this->*k.button)->setEnabled(offered);
}

// A new exercise of the game, whoever opened it: its controls; a typed answer
// starts from an empty field, a number to build is shown in large digits over
// an abacus at rest. "boulier 1" is offered again unless the activity needs
// the middle bar (it then keeps its state).
void TForm1::showExercise(Activity activity)
{
    const ActivityRow &row = activityRow(activity);
    showActivityControls(activity);
    if (!row.needsMiddleBar)
        offerKindsWithoutMiddleBar(true);
    if (row.typed) {
        prepareAnswer();
    } else {
        LabelAffichage1->setCaption(QString::number(m_game.nombre()));
        PositionInitialeBoulier();
    }
}

// "lire": read min < n <= max shown in the standard way, and type it.
void TForm1::aLire(int min, int max)
{
    m_game.openExercise(Activity::Lire, min, max);
}

// "lire2": the number, from 2 (from 6 on kind 3) to max, shown split over both
// halves of the abacus.
void TForm1::aLire2(int max)
{
    m_game.openExercise(Activity::Lire2, 0, max);
}

// "representer": min < n <= max in large digits; the child builds it on an
// abacus with no active ball and clicks the thumb.
void TForm1::aRepresenter(int min, int max)
{
    m_game.openExercise(Activity::Representer, min, max);
}

// Learning panel: the yellow marker stands behind the chosen activity, whose
// exercise takes any number of 0..10. An activity that needs the middle bar
// keeps "boulier 1" disabled until the next one that does not.
void TForm1::chooseLearningActivity(Activity activity, QPushButton *button)
{
    if (activityRow(activity).needsMiddleBar)
        offerKindsWithoutMiddleBar(false);
    Shape5->move(button->x() - 2, Shape5->y());
    m_game.openExercise(activity, 0, 10);
    Label1->setCaption(instructionOf(activity));
}

void TForm1::Button7Click()
{
    chooseLearningActivity(Activity::Lire, Button7);
}

void TForm1::Button8Click()
{
    chooseLearningActivity(Activity::Representer, Button8);
}

void TForm1::Button9Click()
{
    chooseLearningActivity(Activity::Lire2, Button9);
}
