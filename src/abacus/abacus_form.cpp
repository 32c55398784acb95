// The abacus at rest and the standard display of a number. The state of each
// piece is its hint: "1"/"0" for a ball, "5"/"0" for the five-ball piece.

#include "abacus/geometry.h"
#include "game/state.h"
#include "ui/controls.h"
#include "ui/timage.h"
#include "ui/tform1.h"

#include <QLineEdit>

using namespace calimbra;

namespace {
// Moves a piece to its place and records its state, which a screen reader
// also tells: "Boule 3, active", "Pièce de cinq boules, inactive".
void place(TImage *piece, int left, const char *hint)
{
    piece->move(left, piece->y());
    piece->setHint(QString::fromLatin1(hint));
    const QString what = piece->tag() == abacus::quinteTag
                             ? QStringLiteral("Pièce de cinq boules")
                             : QStringLiteral("Boule %1").arg(piece->tag());
    piece->setAccessibleName(what + (piece->hint() == u"0" ? QStringLiteral(", inactive")
                                                           : QStringLiteral(", active")));
}
} // namespace

void TForm1::deplaceBoulesGauches(int k)
{
    if (!Quinte1->isHidden()) {
        if (k == abacus::groupSize)
            place(Quinte1, abacus::quinteActiveLeft, "5");
        else
            place(Quinte1, abacus::quinteInactiveLeft, "0");
        return;
    }
    if (typeBoulier == 1) {
        barre1->show();
        Barre2->hide();
        for (int i = k + 1; i <= abacus::groupSize; ++i)
            place(ball(i), abacus::inactiveLeft(1, i), "0");
        for (int i = k; i >= 1; --i)
            place(ball(i), abacus::activeLeft(1, i), "1");
    } else if (typeBoulier == 2) {
        Barre2->show();
        barre1->hide();
        // The k balls nearest the middle bar, 6 - k .. 5, are the active ones.
        for (int i = abacus::groupSize; i >= 6 - k; --i)
            place(ball(i), abacus::activeLeft(2, i), "1");
        for (int i = abacus::groupSize - k; i >= 1; --i)
            place(ball(i), abacus::inactiveLeft(2, i), "0");
    }
}

void TForm1::deplaceBoulesDroites(int k)
{
    // In every kind the active balls of the right group are 6 .. 5 + k.
    const int kind = typeBoulier == 1 ? 1 : 2;
    for (int i = 6; i <= 5 + k; ++i)
        place(ball(i), abacus::activeLeft(kind, i), "1");
    for (int i = 6 + k; i <= abacus::ballCount; ++i)
        place(ball(i), abacus::inactiveLeft(kind, i), "0");
}

void TForm1::afficherNombreStandard(int n)
{
    const abacus::Split split = abacus::standardSplit(typeBoulier, n);
    deplaceBoulesGauches(split.left);
    deplaceBoulesDroites(split.right);
}

void TForm1::PositionInitialeBoulier()
{
    // Visibility first: the group layout tests whether the five-ball piece is shown.
    const bool quinte = typeBoulier >= 3;
    for (int i = 1; i <= abacus::groupSize; ++i)
        ball(i)->setVisible(!quinte);
    Quinte1->setVisible(quinte);

    barre1->setVisible(typeBoulier == 1);
    Barre2->setVisible(typeBoulier != 1);
    LabelAffichage1->move(abacus::numberLabelLeft(typeBoulier), LabelAffichage1->y());
    Edit1->move(abacus::answerFieldLeft(typeBoulier), Edit1->y());

    afficherNombreStandard(0);
    LabelAffichage1->setCaption(QString::number(nombre));
}
