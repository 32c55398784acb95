// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/game.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class TImage;
class TLabel;
class TListBox;
class TPanel;
class TShape;
namespace calimbra {
class Voice;
}
namespace calimbra::display {
class DisplayControl;
}
namespace calimbra::followup {
class FollowUpEntry;
}

// The main window: a view of the game. It holds its controls, each a member
// named by its component name and built from the window's design
// (form1_design.cpp), and the one calimbra::Game it shows. Its handlers send
// the child's actions to the game and then show what changed; the handlers
// of each subsystem are defined in that subsystem's folder (*_form.cpp). New
// parts of the program (other windows, a voice, settings) are classes of
// their own that take the window or the game; they are not added here.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Runs one handler as the event loop would: a calimbra::Failure (or any
    // other exception) stops the handler where it was thrown and reaches the
    // application-wide error dialog; it never unwinds into Qt.
    // Returns false when the handler failed.
    template <typename F>
    bool guarded(F &&handler)
    {
        try {
            handler();
            return true;
        } catch (const std::exception &e) {
            reportFailure(e);
            return false;
        }
    }

    // The ball picture of number i (1..10), as "Image" + i names it.
    TImage *ball(int i) const;

    // The state the window shows.
    calimbra::Game &game() { return m_game; }
    const calimbra::Game &game() const { return m_game; }

    // ---- Controls on the window, in creation (stacking) order ----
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
    // Answers the "Affichage" entries: place, size, backdrop and drag.
    calimbra::display::DisplayControl *display = nullptr;
    // What the child hears; answers the "Son" entry.
    calimbra::Voice *voice = nullptr;
    // "Suivi des élèves…" of the "Fichier" menu.
    calimbra::followup::FollowUpEntry *followUp = nullptr;

    // ---- game/: level set-up and round flow ----
    void leniveau();
    void reinitialiser();
    void jouer();
    void commenceClick();
    void proposer();
    void Timer2Timer();
    void Timer3Timer();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void MenuItem5Click();
    void MenuItem7Click();
    void MenuItem6Click();

    // ---- abacus/: geometry, movement, learning mode ----
    void deplaceBoulesGauches(int k);   // 0 <= k <= 5
    void deplaceBoulesDroites(int k);   // 0 <= k <= 5
    void afficherNombreStandard(int n); // 0 <= n <= 10
    void PositionInitialeBoulier();
    void Image1Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void Image6Click();
    void Image7Click();
    void Image8Click();
    void Image9Click();
    void Image10Click();
    void Quinte1Click();
    void DeplacerBouleActive(TImage *piece);
    void Button11Click();
    void Button10Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();

    // ---- exercises/: activities, answers, gauge ----
    void aLire(int min, int max);
    void aLire2(int max);
    void aRepresenter(int min, int max);
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Edit1Change();
    void Edit1KeyPress(QChar &key);   // setting key to QChar() discards it
    void BitBtn5Click();
    void Image11Click();
    int compterPoints();
    void verifier();
    void gaugeProgress(int v);
    void lescore(int s);

    // ---- players/: roster and player file ----
    void Toutdebut();
    void Button5Click();
    void inscrit(const QString &name, const QString &levelText, const QByteArray &folder);
    void Edit2DblClick();
    void ComboBox1Change();
    void chargeinfos();
    void enregistrer(const QByteArray &fileName, const QString &resultLine);
    void sauveResultat();

    // ---- app/: start-up, closing, menus ----
    void FormCreate();
    void FormClose();
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem4Click();

Q_SIGNALS:
    // The gauge was drawn with the score `points` after `ticks` ticks of the round.
    void gaugeDrawn(int points, int ticks);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    calimbra::Game m_game;

    // ---- showing the game ----
    void showAbacus();    // the rods and every piece, as the abacus holds them
    void showVerdict();   // the frame's colour
    void showPlayer();    // the loaded player's lines, "Jouer" and the caption
    // Writes the rounds whose save found the player's file locked; false when
    // it is still locked (the message then says so) and they stay pending.
    bool savePending();

    void buildDesign();
    void bindEvents();
    void reportFailure(const std::exception &e);
    void ballClick(TImage *piece);
    void choisirBoulier(int kind, QPushButton *button);   // learning panel: kind 1..3
    void changeLevel(int step);                           // -1 or +1, from the menu
    void prepareAnswer();                                 // the answer field, emptied, takes the focus
};
