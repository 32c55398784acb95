// Start-up, closing and the menu commands outside the round.

#include "game/state.h"
#include "ui/controls.h"
#include "ui/timage.h"
#include "ui/tform1.h"

using namespace calimbra;

// Toutdebut runs first, joueur starts as the text "null", then the abacus takes its starting
// position and Image11 is hidden.
void TForm1::FormCreate()
{
    Toutdebut();
    joueur = QStringLiteral("null");
    Label3->setCaption(QStringLiteral("Nombre de niveaux disponibles : 32 \n\r"
                                      "Passage au niveau suivant : 10 points minimum."));
    PositionInitialeBoulier();
    Image11->hide();
}

// Closing and these three menu commands do nothing.
void TForm1::FormClose() {}
void TForm1::MenuItem1Click() {}
void TForm1::MenuItem2Click() {}
void TForm1::MenuItem4Click() {}
