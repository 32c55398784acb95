// The three activities and the learning panel's activity buttons.

#include "game/state.h"
#include "ui/tform1.h"

using namespace calimbra;

void TForm1::aLire(int, int) {}
void TForm1::aLire2(int) {}
void TForm1::aRepresenter(int, int) {}
void TForm1::Button7Click() {}
void TForm1::Button8Click() {}
void TForm1::Button9Click() {}
