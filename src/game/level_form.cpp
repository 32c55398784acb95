// Level set-up: turns niveau into a ready game screen.

#include "game/levels.h"
#include "game/state.h"
#include "ui/controls.h"
#include "ui/tform1.h"

#include <QLineEdit>
#include <QTimer>

using namespace calimbra;

// levelSetup may correct niveau, and the corrected value is what the labels show; an empty
// instruction leaves Label1 as it was.
void TForm1::leniveau()
{
    const LevelSetup setup = levelSetup(niveau, activite);
    niveau = setup.niveau;
    typeBoulier = setup.typeBoulier;
    activite = setup.activite;
    nombreMin = setup.nombreMin;
    nombreMax = setup.nombreMax;
    Timer2->setInterval(setup.interval);
    const QString instruction = instructionFor(activite);
    if (!instruction.isEmpty())
        Label1->setCaption(instruction);
    // Runs after the level fields are set, since the window title it writes shows niveau.
    reinitialiser();
    Edit1->setEnabled(true);
    Label6->setCaption(joueur + QStringLiteral(", tu es au niveau ") + QString::number(niveau)
                       + QStringLiteral("."));
}

void TForm1::reinitialiser()
{
    setWindowTitle(QStringLiteral(" Titre. Tu es ") + joueur + QStringLiteral(" et tu joues au niveau ")
                   + QString::number(niveau) + QStringLiteral("."));
    points = 0;
    compteurTemps = 0;
    gaugeProgress(0);
    lescore(0);
    // The answer field goes back to the colour of answerField::normal, ending any refused red
    // carried over from the last round.
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0x9C, 0xFF));
    Edit1->setPalette(p);
    PositionInitialeBoulier();
}
