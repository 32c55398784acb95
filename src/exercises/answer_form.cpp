// Answer entry, judging and points.

#include "game/state.h"
#include "ui/tform1.h"

using namespace calimbra;

void TForm1::Edit1Change() {}
void TForm1::Edit1KeyPress(QChar &) {}
void TForm1::BitBtn5Click() {}
void TForm1::Image11Click() {}
int TForm1::compterPoints() { return 0; }
void TForm1::verifier() {}
