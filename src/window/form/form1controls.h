// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TShape;

namespace calimbra {

// The controls of the main window, each named by its component name and
// built from the window's design (form1_design.cpp), in creation (stacking)
// order. TForm1 inherits them privately: only the window's own handlers
// reach them; every other part is handed the few it decorates.
struct Form1Controls
{
    QWidget *client = nullptr;   // the 999 x 620 client area
    TShape *Shape1 = nullptr;
    TImage *Barre2 = nullptr;
    TLabel *Label1 = nullptr;
    TImage *barre1 = nullptr;
    TImage *Image3 = nullptr;
    TImage *Image4 = nullptr;
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TImage *Image5 = nullptr;
    TImage *Image6 = nullptr;
    TImage *Image7 = nullptr;
    TImage *Image8 = nullptr;
    TImage *Image9 = nullptr;
    TImage *Image10 = nullptr;
    TLabel *LabelAffichage1 = nullptr;
    TImage *Quinte1 = nullptr;
    TImage *Image11 = nullptr;
    TLabel *Label6 = nullptr;
    TPanel *Panel3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    TPanel *Panel2 = nullptr;
    TPanel *Panel1 = nullptr;
    TPanel *Fini = nullptr;
    QPushButton *commence = nullptr;
    TPanel *Entree = nullptr;
    // on Panel3 (learning-mode toolbar)
    TShape *Shape2 = nullptr;
    TShape *Shape3 = nullptr;
    TShape *Shape4 = nullptr;
    TLabel *Label5 = nullptr;
    TShape *Shape5 = nullptr;
    TShape *Shape6 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QPushButton *Button6 = nullptr;
    QPushButton *Button7 = nullptr;
    QPushButton *Button8 = nullptr;
    QPushButton *Button9 = nullptr;
    QPushButton *Button10 = nullptr;
    // on Panel2 and Panel1
    QPushButton *BitBtn5 = nullptr;
    TImage *gauge = nullptr;
    // on Fini (end of round)
    TLabel *Label4 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    // on Entree (player choice)
    TImage *Logo1 = nullptr;
    TLabel *Label3 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button5 = nullptr;
    TListBox *ListBox1 = nullptr;
    TListBox *ListBox2 = nullptr;
    QPushButton *Button11 = nullptr;
    // without a place on screen (the periods counted since start-up, tops,
    // come from the game's clock, without a timer)
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    // the menu bar MainMenu1
    QMenu *MenuItem3 = nullptr;    // "Fichier"
    QAction *MenuItem5 = nullptr;  // "Niveau précédent"
    QAction *MenuItem7 = nullptr;  // "Niveau suivant"
    QAction *MenuItem6 = nullptr;  // "Changer de joueur"
    QMenu *MenuItem8 = nullptr;    // "Affichage"
    QAction *MenuItem9 = nullptr;  // "Fond plein écran", checkable
    QAction *MenuItem10 = nullptr; // "Déplaçable", checkable
    QMenu *MenuItem12 = nullptr;   // "Taille (au prochain démarrage)"
    QAction *MenuItem13 = nullptr; // "Normale"
    QAction *MenuItem14 = nullptr; // "Grande"
    QAction *MenuItem15 = nullptr; // "Adaptée à l'écran"
    QAction *MenuItem16 = nullptr; // "Son", checkable
    QAction *MenuItem4 = nullptr;  // "Quitter"
    QMenu *MenuItem1 = nullptr;    // "Information"
    QAction *MenuItem2 = nullptr;  // "A propos ..."
    QAction *MenuItem11 = nullptr; // the title item

    // The ball picture of number i (1..10), as "Image" + i names it.
    TImage *ball(int i) const;
};

} // namespace calimbra
