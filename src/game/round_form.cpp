// Round flow: screens, the three timers, the round commands of the menu.

#include "game/state.h"
#include "ui/tform1.h"

#include <QTimer>

using namespace calimbra;

void TForm1::jouer() {}
void TForm1::commenceClick() {}

void TForm1::proposer()
{
    if (activite == u"lire")
        aLire(nombreMin, nombreMax);
    if (activite == u"lire2")
        aLire2(nombreMax);
    if (activite == u"representer")
        aRepresenter(nombreMin, nombreMax);
    reponseValidee = 0;
}

void TForm1::Timer1Timer()
{
    ++tops;
}

void TForm1::Timer2Timer() {}

// The pause after a right answer: the next exercise comes at the 5th tick.
void TForm1::Timer3Timer()
{
    ++compteurAttente;
    if (compteurAttente == 5) {
        Timer3->stop();
        proposer();
    }
}

void TForm1::BitBtn1Click() {}
void TForm1::BitBtn2Click() {}
void TForm1::BitBtn3Click() {}
void TForm1::BitBtn4Click() {}
void TForm1::MenuItem5Click() {}
void TForm1::MenuItem7Click() {}
void TForm1::MenuItem6Click() {}
