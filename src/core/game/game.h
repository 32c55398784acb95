// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/abacus/abacus.h"
#include "core/common/colours.h"
#include "core/game/periodcounter.h"
#include "core/players/player.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <random>

namespace calimbra {

// The whole state of the running program: the player, the abacus and the
// round. The main window owns one Game, shows it and sends the child's
// actions to it; nothing else keeps game state. Flags are ints holding 0 or 1;
// levels, counters and numbers are 32-bit signed ints.
class Game
{
public:
    Player player;
    Abacus abacus;
    int typeBoulierApprentissage = 1;   // abacus kind of the learning mode, kept between visits
    // activity of the learning panel's last exercise, the one its marker
    // stands on; kept between visits
    QString activiteApprentissage = QStringLiteral("lire");
    QString activite = QStringLiteral("lire");   // "lire", "representer" or "lire2"
    int nombreMin = 0;          // numbers drawn are > nombreMin ("lire", "representer")
    int nombreMax = 0;          // numbers drawn are <= nombreMax; 5..10 after a level set-up
    int nombre = 0;             // number of the current exercise
    int nombrePrecedent = 0;    // number of the previous exercise; never drawn twice in a row
    int points = 0;             // points of the current round
    int compteurTemps = 0;      // ticks of the round clock; the round ends at ticksPerRound
    int compteurAttente = 0;    // ticks of the pause after a right answer; next exercise at pauseTicks
    bool pausing = false;       // a right answer's pause is under way; it belongs to its round
    // periods of 456 ms since start-up, read from the monotonic clock when a
    // number is drawn; 64 bits: never overflows
    PeriodCounter tops{topsPeriodMs};
    int reponseValidee = 0;     // 1 once the current exercise was scored
    int dejaEnregistre = 0;     // 1 once the current round went through the save
    int modeApprentissage = 0;  // 1 while the learning mode is on
    bool boulesMobiles = false; // clicking a ball moves balls
    quint32 frame = verdict::none;   // the verdict shown by the frame behind the abacus

    static constexpr int pauseTicks = 5;
    static constexpr int topsPeriodMs = 456;

    // Seeds the draw's generator; called once at start-up with the clock.
    void seedRandom(quint32 seed) { m_random.seed(seed); }

    // ---- Levels and rounds ----

    // Applies player.niveau: the kind, activity and range of its row (a level
    // above 32 becomes 29; one of 0 or below keeps the activity and plays 0..10
    // on kind 1). Returns the round clock's interval in ms.
    int applyLevel();
    // A round is set up: its score and time back to 0, nothing judged yet,
    // and the pause of a right answer given before is over.
    void resetScore();
    // One tick of the round clock; true at the tick that ends the round,
    // which also ends the pause of a right answer.
    bool tick();
    // One tick of the pause after a right answer; true once, at its last tick,
    // when the next exercise is due. A tick with no pause under way (its round
    // ended or was left) brings nothing.
    bool pauseTick();
    // A level command may move by step (-1 or +1) from player.niveau: 1..32.
    // A command that may not move does nothing at all.
    bool canChangeLevel(int step) const;
    // The player chosen can play: the file loaded without a failure and is
    // still there. "Jouer" is enabled exactly then on the player choice.
    bool canPlay() const;

    // The end of a round with points: the result line dated today, with the
    // level played; 10 points or more (passed) raise player.niveau by one
    // (the largest int stays). Nothing at all with 0 points.
    struct RoundEnd
    {
        QString line;
        bool passed;
    };
    std::optional<RoundEnd> endRound(const QDate &today);
    // The round's result must go to the player's file: it has points, a
    // loaded player other than "null", and was not saved yet.
    bool mustSave() const;
    // What the end-of-round panel says after endRound, at player.niveau.
    QString verdictText(bool passed) const;
    // The round under way is passed: 10 points or more.
    bool roundPassed() const;
    // What the end-of-round panel says of the round under way as endRound
    // will decide it, 0 points included: passed names the next level,
    // otherwise the level stays ("Pas assez de points.").
    QString roundVerdict() const;

    // ---- Exercises ----
    // Each refuses (calimbra::Failure, nothing changed) a range that cannot
    // be drawn from or shown on the ten balls, then draws a number of the
    // range other than the previous one and clears the verdict.

    // "lire": min < nombre <= max, shown the standard way; balls fixed.
    void lire(int min, int max);
    // "lire2": lire2Lowest(kind) <= nombre <= max, split over both sides.
    void lire2(int max);
    // "representer": min < nombre <= max, to build on an abacus at rest.
    void representer(int min, int max);

    // ---- Answers ----

    // Every change of the typed text: judged; an empty text keeps the verdict.
    void judgeTyped(const QString &text);
    // The thumb: the balls placed are judged.
    void judgePlacement();
    // Validation of the current answer.
    enum class Validation {
        Ignored,     // already scored, or the learning mode
        NothingTyped,// a reading activity with an empty answer
        Scored,      // a point: the pause before the next exercise starts
        Refused,     // not right
    };
    Validation validate(bool answerEmpty);

    // ---- What a screen shows ----

    // The controls an activity uses: the answer field for "lire" and "lire2";
    // the big number, the thumb and movable balls for "representer". No
    // activity (the waiting screen, where nothing is asked yet) uses none.
    struct ActivityControls
    {
        bool answerField = false;
        bool bigNumber = false;
        bool thumb = false;
        bool ballsMove = false;
    };
    static ActivityControls controlsOf(const QString &activite);

    // ---- Learning mode ----
    // The mode is on, on the kind kept from the last visit, with no number to
    // find (0) and the balls movable exactly when activiteApprentissage is
    // "representer".
    void enterLearning();
    void leaveLearning();
    void chooseKind(int kind);   // 1..3

private:
    void draw(qint64 lowest, int max);
    // An exercise opened in the learning mode marks its activity there.
    void markLearningActivity(const QString &activite);

    std::mt19937 m_random;
};

} // namespace calimbra
