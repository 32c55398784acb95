// SPDX-License-Identifier: GPL-3.0-or-later
// Ball movement: a click sends a ball, with every ball in its way, to the
// other side of the rod. A move changes only the places and marks of the
// pieces: no label, no colour, nothing else of the game.

#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QPushButton>

using namespace calimbra;

// The pieces move only while the exercise lets them (representing a number).
void TForm1::ballClick(TImage *piece)
{
    if (m_game.boulesMobiles)
        DeplacerBouleActive(piece);
}

void TForm1::Image1Click() { ballClick(Image1); }
void TForm1::Image2Click() { ballClick(Image2); }
void TForm1::Image3Click() { ballClick(Image3); }
void TForm1::Image4Click() { ballClick(Image4); }
void TForm1::Image5Click() { ballClick(Image5); }
void TForm1::Image6Click() { ballClick(Image6); }
void TForm1::Image7Click() { ballClick(Image7); }
void TForm1::Image8Click() { ballClick(Image8); }
void TForm1::Image9Click() { ballClick(Image9); }
void TForm1::Image10Click() { ballClick(Image10); }
void TForm1::Quinte1Click() { ballClick(Quinte1); }

// Nothing moves while the end-of-round panel or "Commencer" is shown.
void TForm1::DeplacerBouleActive(TImage *piece)
{
    if (!Fini->isHidden() || !commence->isHidden())
        return;
    m_game.abacus.click(piece->tag());
    showAbacus();
}
