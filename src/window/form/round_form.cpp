// SPDX-License-Identifier: GPL-3.0-or-later
// Round flow: the screens (player choice, waiting, playing, round over), the
// two round timers and the round commands of the menu. A round is exactly 100
// ticks of Timer2: it is started only by "Commencer", after the level set-up
// has put the tick count to 0, and every other way to a new screen stops it.
// Each screen change goes through the game, which tells the parts.

#include "core/players/playersave.h"
#include "window/form/tform1.h"
#include "window/widgets/controls.h"
#include "window/widgets/dialogs.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace calimbra;

// "Jouer": only for a player whose file exists and loaded without a failure.
void TForm1::BitBtn1Click()
{
    if (m_game.canPlay())
        jouer();
}

// The waiting screen for the current level. The pause of a right answer ends
// with its round, and nothing is asked before "Commencer": no answer control
// of any activity is shown.
void TForm1::jouer()
{
    Timer2->stop();
    Timer3->stop();
    leniveau();
    showActivityControls(std::nullopt);
    commence->show();
    commence->setFocus();   // the window's default button: Enter starts the round
    Entree->hide();
    BitBtn1->setEnabled(false);
    m_game.showWaiting();
}

// "Commencer": the level is applied again, so the round starts from 0 points
// and 0 ticks.
void TForm1::commenceClick()
{
    commence->hide();
    m_game.startRound();
    leniveau();
    BitBtn5->setEnabled(true);
    Timer2->start();
    Timer3->stop();
    proposer();
}

void TForm1::proposer()
{
    m_game.propose();
}

// One tick of the round clock. The 100th ends the round: both round timers
// stop before the message is shown, so nothing of the round can happen while
// it is open, and the result is saved once it is closed.
void TForm1::Timer2Timer()
{
    const bool last = m_game.tick();
    gaugeProgress(m_game.compteurTemps());
    lescore(m_game.points());
    if (last) {
        Timer2->stop();
        Timer3->stop();
        Edit1->setEnabled(false);
        BitBtn5->setEnabled(false);
        dialogs::message(QStringLiteral("C'est fini pour cette fois."));
        Fini->show();
        // The verdict as the save decides it, also for a round of 0 points,
        // which the save leaves alone: not passed.
        showRoundVerdict(m_game.roundVerdict());
        m_game.showRoundOver();
        sauveResultat();
    }
}

// The pause after a right answer: the next exercise comes at the 5th tick.
void TForm1::Timer3Timer()
{
    if (m_game.pauseTick()) {
        Timer3->stop();
        proposer();
    }
}

// "Continuer": the next round, at the level decided when the last one ended.
void TForm1::BitBtn2Click()
{
    Fini->hide();
    jouer();
}

// "Autre joueur": the player loaded can play again at once.
void TForm1::BitBtn3Click()
{
    Fini->hide();
    Entree->show();
    BitBtn1->setEnabled(m_game.canPlay());
    m_game.showPlayerChoice();
}

// "Quitter" of the end-of-round panel: the round was saved when it ended;
// rounds still pending (their save found the file locked) are written.
void TForm1::BitBtn4Click()
{
    if (!savePending())
        dialogs::message(busyText(m_game.player().joueur));
    QCoreApplication::exit(0);   // ends the event loop without closing (and saving) again
}

// "Changer de joueur": a round broken off with points is saved and judged
// like a finished one. Not while the end-of-round panel is shown ("Autre
// joueur" is the way there), nor in the learning mode.
void TForm1::MenuItem6Click()
{
    if (m_game.screen() == Game::Screen::RoundOver || m_game.screen() == Game::Screen::Learning)
        return;
    Timer2->stop();
    Timer3->stop();
    Edit1->setEnabled(false);
    BitBtn5->setEnabled(false);
    sauveResultat();
    Fini->hide();
    Entree->show();
    commence->hide();
    BitBtn1->setEnabled(m_game.canPlay());
    m_game.showPlayerChoice();
}

// "Niveau précédent" / "Niveau suivant", from the waiting screen, a round or
// the end-of-round panel. The bound is tested before the save, and the save
// itself raises the level of a round holding 10 points or more. At a bound
// nothing changes: the end-of-round panel, with its "Continuer", stays where
// it was shown.
void TForm1::changeLevel(int step)
{
    if (m_game.screen() == Game::Screen::ChoosingPlayer || m_game.screen() == Game::Screen::Learning)
        return;
    if (!m_game.canChangeLevel(step))
        return;
    Edit1->setEnabled(false);
    BitBtn5->setEnabled(false);
    sauveResultat();
    m_game.changeLevel(step);
    jouer();
    Fini->hide();
}

void TForm1::MenuItem5Click()
{
    changeLevel(-1);
}

void TForm1::MenuItem7Click()
{
    changeLevel(+1);
}
