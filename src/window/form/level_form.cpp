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
    // The game applies the player's level, which puts the tick count back to 0, and returns the
    // round clock's interval. Timer2 is only set here; commenceClick starts it.
    Timer2->setInterval(m_game.applyLevel());
    Label1->setCaption(instructionOf(m_game.activite()));
    // Resets the score, the gauge and the answer field's colour, and puts the abacus back in its
    // starting position.
    reinitialiser();
    // Enabled again at each set-up, because the end of a round disables it.
    Edit1->setEnabled(true);
    Label6->setCaption(m_game.player().joueur + QStringLiteral(", tu es au niveau ")
                       + QString::number(m_game.player().niveau) + QStringLiteral("."));
}

void TForm1::reinitialiser()
{
    setWindowTitle(QStringLiteral(" Titre. Tu es ") + m_game.player().joueur + QStringLiteral(" et tu joues au niveau ")
                   + QString::number(m_game.player().niveau) + QStringLiteral("."));
    m_game.resetScore();
    gaugeProgress(0);
    lescore(0);
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Base, toColour(answerField::normal));
    Edit1->setPalette(p);
    PositionInitialeBoulier();
}
