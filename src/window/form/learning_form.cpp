// SPDX-License-Identifier: GPL-3.0-or-later
// The learning mode: free practice on any abacus kind, without a player, a
// clock or points. The kind chosen is kept from one visit to the next.

#include "core/abacus/kinds.h"
#include "window/form/learningpanel.h"
#include "window/form/tform1.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"

#include <QLineEdit>
#include <QPushButton>

using namespace calimbra;

// "Mode apprentissage": the screen shows what the activity marked on the
// panel uses, with its instruction, and nothing of the last round.
void TForm1::Button11Click()
{
    Panel3->show();
    commence->hide();
    Entree->hide();
    Edit1->clear();
    Edit1->setEnabled(true);
    BitBtn5->hide();
    Label6->setCaption(QStringLiteral("Mode apprentissage"));
    m_game.enterLearning();
    showActivityControls(m_game.activiteApprentissage());
    Label1->setCaption(instructionOf(m_game.activiteApprentissage()));
    PositionInitialeBoulier();
}

// "Sortie". "Vérifier" is shown again: the rounds enable and disable it, and
// a child who visited the learning mode must still be able to validate.
void TForm1::Button10Click()
{
    Entree->show();
    Panel3->hide();
    m_game.leaveLearning();
    PositionInitialeBoulier();
    Edit1->clear();
    LabelAffichage1->setCaption(QStringLiteral("0"));
    BitBtn5->show();
}

void TForm1::choisirBoulier(int kind, QPushButton *button)
{
    Edit1->clear();
    m_game.chooseKind(kind);
    // An activity that needs the middle bar is offered on a kind that has it.
    for (const learningpanel::ActivityButton &a : learningpanel::activityButtons)
        (this->*a.button)->setEnabled(!activityRow(a.activity).needsMiddleBar || abacus::kindOf(kind).middleBar);
    PositionInitialeBoulier();
    Shape4->move(button->x() - 2, Shape4->y());
}

void TForm1::Button3Click()
{
    choisirBoulier(1, Button3);
}

void TForm1::Button4Click()
{
    choisirBoulier(2, Button4);
}

void TForm1::Button6Click()
{
    choisirBoulier(3, Button6);
}
