// SPDX-License-Identifier: GPL-3.0-or-later
// The three activities and the learning panel's activity buttons. Each
// activity opens a new exercise: the verdict goes back to white, the answer
// control of the activity is shown and the others hidden, and a number is
// drawn that differs from the previous one. A range that cannot be drawn from
// is refused by the game before anything changes on the screen.

#include "core/game/levels.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"
#include "window/parts/voice.h"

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

// "lire": read min < n <= max shown in the standard way, and type it.
void TForm1::aLire(int min, int max)
{
    m_game.lire(min, max);
    showVerdict();
    Image11->hide();
    Button3->setEnabled(true);
    LabelAffichage1->hide();
    Edit1->show();
    showAbacus();
    prepareAnswer();
}

// "lire2": the number, from 2 (from 6 on kind 3) to max, shown split over both
// halves of the abacus. "boulier 1" keeps its state.
void TForm1::aLire2(int max)
{
    m_game.lire2(max);
    LabelAffichage1->hide();
    Edit1->show();
    showVerdict();
    Image11->hide();
    showAbacus();
    prepareAnswer();
}

// "representer": min < n <= max in large digits; the child builds it on an
// abacus with no active ball and clicks the thumb.
void TForm1::aRepresenter(int min, int max)
{
    m_game.representer(min, max);
    showVerdict();
    Image11->show();
    Button3->setEnabled(true);
    LabelAffichage1->show();
    Edit1->hide();
    LabelAffichage1->setCaption(QString::number(m_game.nombre));
    PositionInitialeBoulier();
}

// Learning panel: the yellow marker stands behind the chosen activity.

void TForm1::Button7Click()
{
    Shape5->move(Button7->x() - 2, Shape5->y());
    aLire(0, 10);
    Label1->setCaption(readingInstruction());
    voice->instructionGiven();
}

void TForm1::Button8Click()
{
    Shape5->move(Button8->x() - 2, Shape5->y());
    aRepresenter(0, 10);
    Label1->setCaption(representingInstruction());
    voice->instructionGiven();
}

// "Lire 2" needs the middle bar: "boulier 1" stays disabled until the next
// "Lire" or "Représenter".
void TForm1::Button9Click()
{
    Button3->setEnabled(false);
    Shape5->move(Button9->x() - 2, Shape5->y());
    aLire2(10);
    Label1->setCaption(readingInstruction());
    voice->instructionGiven();
}
