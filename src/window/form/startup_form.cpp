// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, closing and the menu commands outside the round.

#include "window/widgets/controls.h"
#include "window/widgets/dialogs.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include "calimbra/version.h"

#include <QCoreApplication>
#include <QDateTime>

using namespace calimbra;

void TForm1::FormCreate()
{
    Toutdebut();
    m_game.start(quint32(QDateTime::currentSecsSinceEpoch()));
    Label3->setCaption(QStringLiteral("Nombre de niveaux disponibles : 32 \n\r"
                                      "Passage au niveau suivant : 10 points minimum."));
    PositionInitialeBoulier();
    Image11->hide();
}

// Closing the window records the round under way (nothing when it has no point).
void TForm1::FormClose()
{
    sauveResultat();
}

// "Information" only opens its submenu.
void TForm1::MenuItem1Click() {}

// "A propos ..."
void TForm1::MenuItem2Click()
{
    dialogs::message(QStringLiteral("Calimbra, le boulier pour apprendre à lire et à construire "
                                    "les nombres jusqu'à 10, par l'équipe Calimbra (2026).\n\r"
                                    "Contact : calimbra@example.org\n\r"
                                    "Version ")
                     + QLatin1String(version)
                     + QStringLiteral("\n\r"
                                      "Au clavier, pour représenter un nombre : flèche gauche, "
                                      "flèche haut ou + ajoute une boule ; flèche droite, flèche bas "
                                      "ou − en retire une ; Entrée vérifie, comme le pouce.\n\r"
                                      "Pour compter les boules, avec un lecteur d'écran : Tab depuis "
                                      "la réponse va sur la première boule, les flèches passent d'une "
                                      "boule à l'autre, Échap revient à la réponse.\n\r"
                                      "Menus : Alt+F pour Fichier, Alt+I pour Information, F10."));
}

// "Quitter" of the menu: the round under way is saved first.
void TForm1::MenuItem4Click()
{
    sauveResultat();
    QCoreApplication::exit(0);   // ends the event loop without closing (and saving) again
}
