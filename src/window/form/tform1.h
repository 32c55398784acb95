// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game/game.h"
#include "window/form/form1controls.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

namespace calimbra {
class Voice;
}
namespace calimbra::display {
class DisplayControl;
}
namespace calimbra::followup {
class FollowUpEntry;
}

// The main window: a view of the game. It holds its controls (privately,
// Form1Controls, built from the window's design) and the one calimbra::Game
// it shows. Its handlers send the child's actions to the game and then show
// what changed; the handlers of each subsystem are defined in a file of
// their own beside this one (*_form.cpp). The parts around it (the voice,
// the keyboard and screen-reader aids, the display control, the follow-up
// entry) are made here, each given the game and the few controls it
// decorates; they listen to the game and never reach into the window.
class TForm1 : public QMainWindow, private calimbra::Form1Controls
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

    // The state the window shows.
    calimbra::Game &game() { return m_game; }
    const calimbra::Game &game() const { return m_game; }

    // Answers the "Affichage" entries: place, size, backdrop and drag.
    calimbra::display::DisplayControl *display() const { return m_display; }
    // What the child hears; answers the "Son" entry.
    calimbra::Voice *voice() const { return m_voice; }
    // "Suivi des élèves…" of the "Fichier" menu.
    calimbra::followup::FollowUpEntry *followUp() const { return m_followUp; }

    // ---- Level set-up and round flow ----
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

    // ---- The abacus: geometry, movement, learning mode ----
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

    // ---- Exercises: activities, answers, gauge ----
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

    // ---- Players: roster and player file ----
    void Toutdebut();
    void Button5Click();
    void inscrit(const QString &name, const QString &levelText, const QByteArray &folder);
    void Edit2DblClick();
    void ComboBox1Change();
    void chargeinfos();
    void enregistrer(const QByteArray &fileName, const QString &resultLine);
    void sauveResultat();

    // ---- Start-up, closing, menus ----
    void FormCreate();
    void FormClose();
    void MenuItem1Click();
    void MenuItem2Click();
    void MenuItem4Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- showing the game ----
    void showAbacus();    // the rods and every piece, as the abacus holds them
    void showVerdict();   // the frame's colour
    void showPlayer();    // the loaded player's lines, "Jouer" and the caption
    // The game area shows only the controls of that activity (the answer
    // field, the big number, the thumb): none of another is left on screen.
    void showActivityControls(std::optional<calimbra::Activity> activity);
    void showExercise(calimbra::Activity activity);   // a new exercise of the game
    // The end-of-round panel's verdict, centred in the panel.
    void showRoundVerdict(const QString &text);
    // Writes the rounds whose save found the player's file locked; false when
    // it is still locked (the message then says so) and they stay pending.
    bool savePending();

    void buildDesign();
    void bindEvents();
    void makeParts();
    void reportFailure(const std::exception &e);
    void choisirBoulier(int kind, QPushButton *button);   // learning panel: kind 1..3
    void chooseLearningActivity(calimbra::Activity activity, QPushButton *button);
    void offerKindsWithoutMiddleBar(bool offered);
    void changeLevel(int step);                           // -1 or +1, from the menu
    void prepareAnswer();                                 // the answer field, emptied, takes the focus

    calimbra::Game m_game;
    calimbra::display::DisplayControl *m_display = nullptr;
    calimbra::Voice *m_voice = nullptr;
    calimbra::followup::FollowUpEntry *m_followUp = nullptr;
    QObject *m_aids = nullptr;   // owns the keyboard and screen-reader aids
};
