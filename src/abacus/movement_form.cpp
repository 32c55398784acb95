// Ball movement: a click sends a ball, with every ball in its way, to the
// other side of the rod.

#include "game/state.h"
#include "ui/timage.h"
#include "ui/tform1.h"

using namespace calimbra;

void TForm1::ballClick(TImage *) {}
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
void TForm1::DeplacerBouleActive(TImage *) {}
