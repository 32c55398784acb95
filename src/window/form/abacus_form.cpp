// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus on the screen: the rods, the balls and the five-ball piece as
// the game's abacus holds them. The state of each piece is also its hint
// ("1"/"0" for a ball, "5"/"0" for the five-ball piece).

#include "core/abacus/geometry.h"
#include "window/form/tform1.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"

#include <QLineEdit>

using namespace calimbra;

namespace {
// A piece never laid out keeps the place and the hint of the design.
void place(TImage *piece, const Abacus::Piece &state)
{
    if (!state.placed)
        return;
    piece->move(state.left, piece->y());
    const bool quinte = piece->tag() == abacus::quinteTag;
    const QString hint = !state.active ? QStringLiteral("0") : quinte ? QStringLiteral("5") : QStringLiteral("1");
    if (piece->hint() != hint)
        piece->setHint(hint);
}
} // namespace

void TForm1::showAbacus()
{
    const Abacus &a = m_game.abacus();
    for (int i = 1; i <= abacus::groupSize; ++i)
        ball(i)->setVisible(!a.quinteShown);
    Quinte1->setVisible(a.quinteShown);
    barre1->setVisible(!a.middleBar);
    Barre2->setVisible(a.middleBar);
    for (int i = 1; i <= abacus::ballCount; ++i)
        place(ball(i), a.ball(i));
    place(Quinte1, a.quinte());
}

void TForm1::deplaceBoulesGauches(int k)
{
    m_game.layoutLeft(k);
}

void TForm1::deplaceBoulesDroites(int k)
{
    m_game.layoutRight(k);
}

void TForm1::afficherNombreStandard(int n)
{
    m_game.showStandard(n);
}

// The answer field and the big number follow the violet stop.
void TForm1::PositionInitialeBoulier()
{
    m_game.initialPosition();
    const int kind = m_game.abacus().typeBoulier;
    LabelAffichage1->move(abacus::numberLabelLeft(kind), LabelAffichage1->y());
    Edit1->move(abacus::answerFieldLeft(kind), Edit1->y());
    LabelAffichage1->setCaption(QString::number(m_game.nombre()));
}
