// Loading a player, saving a round's result.

#include "game/state.h"
#include "ui/tform1.h"

using namespace calimbra;

void TForm1::chargeinfos() {}
void TForm1::enregistrer(const QString &, const QString &) {}
void TForm1::sauveResultat() {}
