// SPDX-License-Identifier: GPL-3.0-or-later
// Ball movement: a click sends a ball, with every ball in its way, to the
// other side of the rod. A move changes only the places and marks of the
// pieces: no label, no colour, nothing else of the game.

#include "window/form/tform1.h"
#include "window/widgets/timage.h"

using namespace calimbra;

void TForm1::Image1Click() { DeplacerBouleActive(Image1); }
void TForm1::Image2Click() { DeplacerBouleActive(Image2); }
void TForm1::Image3Click() { DeplacerBouleActive(Image3); }
void TForm1::Image4Click() { DeplacerBouleActive(Image4); }
void TForm1::Image5Click() { DeplacerBouleActive(Image5); }
void TForm1::Image6Click() { DeplacerBouleActive(Image6); }
void TForm1::Image7Click() { DeplacerBouleActive(Image7); }
void TForm1::Image8Click() { DeplacerBouleActive(Image8); }
void TForm1::Image9Click() { DeplacerBouleActive(Image9); }
void TForm1::Image10Click() { DeplacerBouleActive(Image10); }
void TForm1::Quinte1Click() { DeplacerBouleActive(Quinte1); }

// The pieces move only while the game lets them (Game::piecesMove: an
// exercise that builds its number, in a round or the learning mode).
void TForm1::DeplacerBouleActive(TImage *piece)
{
    m_game.clickPiece(piece->tag());
}
