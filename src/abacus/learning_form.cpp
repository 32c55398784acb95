// The learning mode: free practice on any abacus kind, without a player, a
// clock or points. The kind chosen is kept from one visit to the next.

#include "game/state.h"
#include "ui/controls.h"
#include "ui/timage.h"
#include "ui/tform1.h"

#include <QLineEdit>
#include <QPushButton>

using namespace calimbra;

namespace {
const QColor white(0xFF, 0xFF, 0xFF);
}

// "Mode apprentissage"
void TForm1::Button11Click()
{
    Panel3->show();
    commence->hide();
    Entree->hide();
    Edit1->clear();
    Edit1->setEnabled(true);
    Shape1->setBrushColor(white);
    BitBtn5->hide();
    modeApprentissage = 1;
    Label6->setCaption(QStringLiteral("Mode apprentissage"));
    nombre = 0;
    typeBoulier = typeBoulierApprentissage;
    PositionInitialeBoulier();
}

// "Sortie". "Vérifier" is shown again: the rounds enable and disable it, and
// a child who visited the learning mode must still be able to validate.
void TForm1::Button10Click()
{
    Entree->show();
    Panel3->hide();
    typeBoulierApprentissage = typeBoulier;
    nombre = 0;
    PositionInitialeBoulier();
    Edit1->clear();
    modeApprentissage = 0;
    Shape1->setBrushColor(white);
    LabelAffichage1->setCaption(QStringLiteral("0"));
    BitBtn5->show();
}

void TForm1::choisirBoulier(int kind, QPushButton *button)
{
    Edit1->clear();
    Shape1->setBrushColor(white);
    typeBoulier = kind;
    Button9->setEnabled(kind != 1);   // "Lire 2" needs the middle bar
    nombre = 0;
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
