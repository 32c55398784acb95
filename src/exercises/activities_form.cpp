// The three activities and the learning panel's activity buttons. Each
// activity opens a new exercise: the verdict goes back to white, the answer
// control of the activity is shown and the others hidden, and a number is
// drawn that differs from the previous one. A range that cannot be drawn from
// is refused before anything changes on the screen.

#include "exercises/draw.h"
#include "game/levels.h"
#include "game/state.h"
#include "ui/controls.h"
#include "ui/timage.h"
#include "ui/tform1.h"

#include <QLineEdit>
#include <QPushButton>

using namespace calimbra;

namespace {
const QColor white(0xFF, 0xFF, 0xFF);

// nombre becomes a number of lowest..max other than the previous one.
void tirer(qint64 lowest, int max)
{
    nombre = drawNumber(nombre, nombrePrecedent, lowest, max, tops, randomDozen);
    nombrePrecedent = nombre;
}

// The field is emptied (which leaves the verdict as it is) and takes the
// keyboard focus when it can.
void preparerSaisie(QLineEdit *field)
{
    field->clear();
    if (field->isEnabled() && field->isVisible())
        field->setFocus();
}
} // namespace

// "lire": read min < n <= max shown in the standard way, and type it.
void TForm1::aLire(int min, int max)
{
    checkDrawRange(qint64(min) + 1, max);
    Shape1->setBrushColor(white);
    Image11->hide();
    Button3->setEnabled(true);
    LabelAffichage1->hide();
    Edit1->show();
    boulesMobiles = false;
    tirer(qint64(min) + 1, max);
    afficherNombreStandard(nombre);
    preparerSaisie(Edit1);
}

// "lire2": the number, from 2 (from 6 on kind 3) to max, shown split over both
// halves of the abacus. "boulier 1" keeps its state.
void TForm1::aLire2(int max)
{
    const int lowest = lire2Lowest(typeBoulier);
    checkDrawRange(lowest, max);
    LabelAffichage1->hide();
    Edit1->show();
    Shape1->setBrushColor(white);
    Image11->hide();
    boulesMobiles = false;
    tirer(lowest, max);
    const abacus::Split split = lire2Split(typeBoulier, nombre);
    deplaceBoulesDroites(split.right);
    deplaceBoulesGauches(split.left);
    preparerSaisie(Edit1);
}

// "representer": min < n <= max in large digits; the child builds it on an
// abacus with no active ball and clicks the thumb.
void TForm1::aRepresenter(int min, int max)
{
    checkDrawRange(qint64(min) + 1, max);
    Shape1->setBrushColor(white);
    Image11->show();
    Button3->setEnabled(true);
    LabelAffichage1->show();
    Edit1->hide();
    boulesMobiles = true;
    tirer(qint64(min) + 1, max);
    LabelAffichage1->setCaption(QString::number(nombre));
    PositionInitialeBoulier();
}

// Learning panel: the yellow marker stands behind the chosen activity.

void TForm1::Button7Click()
{
    Shape5->move(Button7->x() - 2, Shape5->y());
    aLire(0, 10);
    Label1->setCaption(readingInstruction());
}

void TForm1::Button8Click()
{
    Shape5->move(Button8->x() - 2, Shape5->y());
    aRepresenter(0, 10);
    Label1->setCaption(representingInstruction());
}

// "Lire 2" needs the middle bar: "boulier 1" stays disabled until the next
// "Lire" or "Représenter".
void TForm1::Button9Click()
{
    Button3->setEnabled(false);
    Shape5->move(Button9->x() - 2, Shape5->y());
    aLire2(10);
    Label1->setCaption(readingInstruction());
}
