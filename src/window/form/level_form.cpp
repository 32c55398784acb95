// SPDX-License-Identifier: GPL-3.0-or-later
// Level set-up: turns the player's level into a ready game screen.

#include "core/common/colours.h"
#include "window/form/tform1.h"
#include "window/widgets/colour.h"
#include "window/widgets/controls.h"

#include <QLineEdit>
#include <QTimer>

using namespace calimbra;

void TForm1::leniveau()
{
    Timer2->setInterval(m_game.applyLevel());
    Label1->setCaption(instructionOf(m_game.activite()));
    reinitialiser();
    Edit1->setEnabled(true);
    Label6->setCaption(
        tr("%1, tu es au niveau %2.").arg(m_game.player().joueur, QString::number(m_game.player().niveau)));
}

void TForm1::reinitialiser()
{
    setWindowTitle(tr(" Titre. Tu es %1 et tu joues au niveau %2.")
                       .arg(m_game.player().joueur, QString::number(m_game.player().niveau)));
    m_game.resetScore();
    gaugeProgress(0);
    lescore(0);
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Base, toColour(answerField::normal));
    Edit1->setPalette(p);
    PositionInitialeBoulier();
}
