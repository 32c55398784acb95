// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/abacus/abacus.h"
#include "core/common/activity.h"
#include "core/common/colours.h"
#include "core/game/periodcounter.h"
#include "core/players/player.h"
#include "core/players/playersave.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <random>

namespace calimbra {

// The whole state of the running program: which screen is up, the player,
// the abacus and the round. The main window owns one Game, shows it and sends
// the child's actions to it; the voice, the screen reader and the keyboard
// aids listen to its signals. Nothing else keeps game state, and the state
// changes only through the methods below, each of which tells what it
// changed. Flags are ints holding 0 or 1; levels, counters and numbers are
// 32-bit signed ints.
class Game : public QObject
{
    Q_OBJECT

public:
    // The screens of the one window.
    enum class Screen {
        ChoosingPlayer,   // the player choice, at start-up
        Waiting,          // the level set up, "Commencer" shown
        Playing,          // a round runs (its clock stopped once the time is up)
        RoundOver,        // the end-of-round panel with its verdict
        Learning,         // the learning mode: no player, clock or points
    };
    Q_ENUM(Screen)

    static constexpr int pauseTicks = 5;
    static constexpr int topsPeriodMs = 456;

    explicit Game(QObject *parent = nullptr);
    // A game whose periods (tops) are read from `clock` instead of the
    // system's monotonic clock.
    explicit Game(std::shared_ptr<const MonotonicClock> clock, QObject *parent = nullptr);

    // ---- What the game is now ----

    Screen screen() const { return m_screen; }
    // A click on a piece, or a key of "Représenter", may move the pieces now:
    // an exercise that builds its number is open in a round whose time is not
    // up, or in the learning mode. Never on another screen.
    bool piecesMove() const;

    const Player &player() const { return m_player; }
    const Abacus &abacus() const { return m_abacus; }
    Activity activite() const { return m_activite; }
    // The activity whose controls the game area shows (the answer field, or
    // the big number and the thumb); none on the waiting screen, where
    // nothing is asked yet.
    std::optional<Activity> shownActivity() const { return m_shown; }
    int nombreMin() const { return m_nombreMin; }   // numbers drawn are > nombreMin (not "lire2")
    int nombreMax() const { return m_nombreMax; }   // numbers drawn are <= nombreMax; 5..10 after a level set-up
    int nombre() const { return m_nombre; }         // number of the current exercise
    int nombrePrecedent() const { return m_nombrePrecedent; }   // never drawn twice in a row
    int points() const { return m_points; }               // points of the current round
    int compteurTemps() const { return m_compteurTemps; } // ticks of the round clock; the round ends at ticksPerRound
    int compteurAttente() const { return m_compteurAttente; } // ticks of the pause after a right answer
    bool pausing() const { return m_pausing; }   // a right answer's pause is under way; it belongs to its round
    // Periods of 456 ms since start-up, read from the monotonic clock when a
    // number is drawn; 64 bits: never overflows.
    const PeriodCounter &tops() const { return m_tops; }
    int reponseValidee() const { return m_reponseValidee; }     // 1 once the current exercise was scored
    int dejaEnregistre() const { return m_dejaEnregistre; }     // 1 once the current round went through the save
    int modeApprentissage() const { return m_modeApprentissage; } // 1 while the learning mode is on
    bool boulesMobiles() const { return m_boulesMobiles; }      // the exercise builds its number with the balls
    quint32 frame() const { return m_frame; }   // the verdict shown by the frame behind the abacus
    int typeBoulierApprentissage() const { return m_typeBoulierApprentissage; }   // kept between visits
    // The activity of the learning panel's last exercise, the one its marker
    // stands on; kept between visits.
    Activity activiteApprentissage() const { return m_activiteApprentissage; }
    // The activity whose instruction the screen shows: the learning panel's
    // in the learning mode, the level's otherwise.
    Activity instructionActivity() const;
    // The number to build is shown in large digits: the controls of an
    // activity that builds its number are shown, on a screen that shows the
    // game area (a round, its end, the learning mode).
    bool numberShown() const;

    // A level command may move by step (-1 or +1) from player().niveau: 1..32.
    bool canChangeLevel(int step) const;
    // The player chosen can play: the file loaded without a failure and is
    // still there. "Jouer" is enabled exactly then on the player choice.
    bool canPlay() const;
    // The round's result must go to the player's file: it has points, a
    // loaded player other than "null", and was not saved yet.
    bool mustSave() const;
    // The round under way is passed: 10 points or more.
    bool roundPassed() const;
    // What the end-of-round panel says of the round under way as endRound
    // will decide it, 0 points included: passed names the next level,
    // otherwise the level stays ("Pas assez de points.").
    QString roundVerdict() const;
    // What the end-of-round panel says after endRound, at player().niveau.
    QString verdictText(bool passed) const;

    // ---- Start-up and players ----

    // Seeds the draw's generator (once, with the clock) and chooses nobody:
    // the player "null".
    void start(quint32 seed);
    // A name is chosen (see Player::choose): nothing of its file is known yet.
    void choosePlayer(const QString &name, const QByteArray &fileName);
    // The chosen player's file, as read (see Player::load; a failure is
    // thrown with the record as it was).
    void loadPlayer(QByteArrayView bytes);
    // Rounds still pending for the former player are given up.
    void dropPending();
    // Writes the round's result line (none: only the pending rounds) to the
    // player's file in `folder`, under the player's lock (see saveRound).
    SaveOutcome save(const QByteArray &folder, const std::optional<QString> &resultLine);

    // ---- Screens, levels and rounds ----

    // The waiting screen: "Commencer" will start a round; the round is not
    // saved yet.
    void showWaiting();
    // A round starts; it is not saved yet.
    void startRound();
    // The end-of-round panel, saying roundVerdict().
    void showRoundOver();
    // The player choice.
    void showPlayerChoice();
    // Applies player().niveau: the kind, activity and range of its row (a
    // level above 32 becomes 29; one of 0 or below keeps the activity and
    // plays 0..10 on kind 1). Returns the round clock's interval in ms.
    int applyLevel();
    // A round is set up: its score and time back to 0, nothing judged yet,
    // and the pause of a right answer given before is over.
    void resetScore();
    // Moves the level by step (-1 or +1). Precondition: canChangeLevel(step).
    void changeLevel(int step);
    // One tick of the round clock; true at the tick that ends the round,
    // which also ends the pause of a right answer.
    bool tick();
    // One tick of the pause after a right answer; true once, at its last
    // tick, when the next exercise is due. A tick with no pause under way
    // (its round ended or was left) brings nothing.
    bool pauseTick();
    // The end of a round with points: the result line dated today, with the
    // level played; 10 points or more (passed) raise player().niveau by one
    // (the largest int stays). Nothing at all with 0 points.
    struct RoundEnd
    {
        QString line;
        bool passed;
    };
    std::optional<RoundEnd> endRound(const QDate &today);
    // The round went through the save (written, kept pending, or failed).
    void markSaved();
    // The points of a round judged go back to 0, so that saving again is
    // harmless. Nobody is told: the screen keeps showing the round's score.
    void clearPoints();

    // ---- Exercises ----

    // The next exercise of the round, of the level's activity and range; it
    // is not scored yet.
    void propose();
    // Opens an exercise of `activity`: refuses (calimbra::Failure, nothing
    // changed) a range that cannot be drawn from or shown on the ten balls,
    // then draws a number other than the previous one, min < nombre <= max
    // (from the kind's AbacusKind::splitLowest to max for an activity that
    // shows it split), shows it on the abacus as the activity does and
    // clears the verdict.
    void openExercise(Activity activity, int min, int max);

    // ---- Answers ----

    // Every change of the typed text: judged; an empty text keeps the verdict.
    void judgeTyped(const QString &text);
    // The thumb: the balls placed are judged.
    void judgePlacement();
    enum class Validation {
        Ignored,       // already scored, or the learning mode
        NothingTyped,  // a typed answer is due and the field is empty
        Scored,        // a point: the pause before the next exercise starts
        Refused,       // not right
    };
    Validation validate(bool answerEmpty);

    // ---- The abacus ----

    // The pieces and the rod of the kind in use, every piece inactive.
    void initialPosition();
    // The left group with k active balls, 0 <= k <= 5 (see Abacus::layoutLeft).
    void layoutLeft(int k);
    // The right group with k active balls, 0 <= k <= 5.
    void layoutRight(int k);
    // n (0..10) the standard way.
    void showStandard(int n);
    // A click on the piece of the given tag (balls 1..10, the piece 11);
    // nothing unless piecesMove().
    void clickPiece(int tag);
    // One ball more (delta +1) or fewer (-1) against the violet stop, as the
    // keys of "Représenter" do; nothing unless piecesMove() and the step can
    // be made. True when the pieces moved.
    bool stepPieces(int delta);

    // ---- Learning mode ----
    // The mode is on, on the kind kept from the last visit, with no number to
    // find (0) and the balls movable exactly when activiteApprentissage()
    // builds its number.
    void enterLearning();
    // Back to the player choice; the kind used is kept for the next visit.
    void leaveLearning();
    void chooseKind(int kind);   // 1..3

Q_SIGNALS:
    void screenChanged(calimbra::Game::Screen screen);
    // The player record changed: chosen, loaded, or saved (its lines).
    void playerChanged();
    // player().niveau changed: loaded, applied (33 and above play 29), a
    // round passed, or a level command.
    void levelChanged(int niveau);
    // A new exercise is on screen: its activity and its number.
    void exerciseShown(calimbra::Activity activity, int nombre);
    // The pieces or the rod changed.
    void abacusChanged();
    // The frame's verdict changed: an answer judged right or wrong, or back
    // to none for a new exercise or round.
    void verdictChanged(quint32 verdict);
    void scoreChanged(int points);
    // The round clock's ticks: 0 at a set-up, ticksPerRound at the end.
    void timeChanged(int ticks);
    // The end-of-round panel is shown: the round as it is judged, its
    // panel's text and its points.
    void roundEnded(bool passed, const QString &verdictText, int points);

private:
    void setScreen(Screen screen);
    void setFrame(quint32 verdict);
    void setPoints(int points);
    void setLevel(int niveau);
    void abacusMoved();
    void draw(qint64 lowest, int max);

    Screen m_screen = Screen::ChoosingPlayer;
    Player m_player;
    Abacus m_abacus;
    int m_typeBoulierApprentissage = 1;
    Activity m_activiteApprentissage = Activity::Lire;
    Activity m_activite = Activity::Lire;
    std::optional<Activity> m_shown;
    int m_nombreMin = 0;
    int m_nombreMax = 0;
    int m_nombre = 0;
    int m_nombrePrecedent = 0;
    int m_points = 0;
    int m_compteurTemps = 0;
    int m_compteurAttente = 0;
    bool m_pausing = false;
    PeriodCounter m_tops{topsPeriodMs};
    int m_reponseValidee = 0;
    int m_dejaEnregistre = 0;
    int m_modeApprentissage = 0;
    bool m_boulesMobiles = false;
    quint32 m_frame = verdict::none;
    std::mt19937 m_random;
};

} // namespace calimbra
