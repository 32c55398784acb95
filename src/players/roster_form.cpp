// The roster of players and registration.

#include "game/state.h"
#include "ui/tform1.h"

using namespace calimbra;

void TForm1::Toutdebut() {}
void TForm1::Button5Click() {}
void TForm1::inscrit(const QString &, const QString &, const QString &) {}
void TForm1::Edit2DblClick() {}
void TForm1::ComboBox1Change() {}
