// The learning mode: free practice without a player, a clock or points.

#include "game/state.h"
#include "ui/tform1.h"

using namespace calimbra;

void TForm1::Button11Click() {}
void TForm1::Button10Click() {}
void TForm1::Button3Click() {}
void TForm1::Button4Click() {}
void TForm1::Button6Click() {}
