// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"

#include "core/abacus/keysteps.h"
#include "core/abacus/kinds.h"
#include "core/exercises/answer.h"
#include "core/exercises/draw.h"
#include "core/game/levels.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"

#include <limits>

namespace calimbra {

namespace {
// A round with 10 points or more is passed; 9 is not.
constexpr int passMark = 10;   // points that pass a round

// The level after a round at `played`: one more when passed (the largest int stays).
int levelAfter(int played, bool passed)
{
    // Level 5 passed gives 6; INT_MAX passed stays INT_MAX instead of overflowing.
    return passed && played < std::numeric_limits<int>::max() ? played + 1 : played;
}

// The end-of-round panel's text for a round passed or not, naming `level`;
// the line break is LF then CR.
QString verdictAt(bool passed, int level)
{
    // roundVerdict passes the level after the round, so 12 points at level 4 say "Tu passes au
    // niveau 5."
    return (passed ? QStringLiteral("Bravo !\n\rTu passes au niveau ")
                   : QStringLiteral("Pas assez de points.\n\rTu restes au niveau "))
        + QString::number(level) + QLatin1Char('.');
}
} // namespace

Game::Game(QObject *parent) : QObject(parent) {}

// Unlike the default constructor, whose m_tops reads the system's monotonic clock, this one reads
// tops from `clock`.
Game::Game(std::shared_ptr<const MonotonicClock> clock, QObject *parent)
    : QObject(parent), m_tops(topsPeriodMs, std::move(clock))
{
}

// ---- What the game is now ----

bool Game::piecesMove() const
{
    if (!m_boulesMobiles)
        return false;
    // In a round the pieces stop moving once compteurTemps reaches ticksPerRound, while the
    // clock's time is up.
    return m_screen == Screen::Learning || (m_screen == Screen::Playing && m_compteurTemps < ticksPerRound);
}

Activity Game::instructionActivity() const
{
    return m_screen == Screen::Learning ? m_activiteApprentissage : m_activite;
}

bool Game::numberShown() const
{
    const bool gameArea = m_screen == Screen::Playing || m_screen == Screen::RoundOver || m_screen == Screen::Learning;
    // showWaiting resets m_shown, so the big number disappears on the waiting screen even if the
    // screen test alone would allow it.
    return gameArea && m_shown && !activityRow(*m_shown).typed;
}

bool Game::canChangeLevel(int step) const
{
    return step < 0 ? m_player.niveau > 1 : m_player.niveau < levelCount;
}

bool Game::canPlay() const
{
    return m_player.charge && nativePlayerFileExists(m_player.fileName);
}

bool Game::mustSave() const
{
    // "null" is the name start gives when nobody is chosen; dejaEnregistre 1 means the round
    // already went through the save.
    return m_points != 0 && m_player.joueur != u"null" && m_dejaEnregistre != 1 && m_player.charge;
}

bool Game::roundPassed() const
{
    return m_points >= passMark;
}

QString Game::roundVerdict() const
{
    const bool passed = roundPassed();
    // Read before endRound raises the level; verdictText is for after, when niveau already holds
    // the new level.
    return verdictAt(passed, levelAfter(m_player.niveau, passed));
}

QString Game::verdictText(bool passed) const
{
    return verdictAt(passed, m_player.niveau);
}

// ---- What changes, and who is told ----

void Game::setScreen(Screen screen)
{
    // The setters below signal only on a real change, so listeners are not woken twice for one
    // value.
    if (m_screen == screen)
        return;
    m_screen = screen;
    Q_EMIT screenChanged(screen);
}

void Game::setFrame(quint32 verdict)
{
    if (m_frame == verdict)
        return;
    m_frame = verdict;
    Q_EMIT verdictChanged(verdict);
}

void Game::setPoints(int points)
{
    if (m_points == points)
        return;
    m_points = points;
    Q_EMIT scoreChanged(points);
}

void Game::setLevel(int niveau)
{
    if (m_player.niveau == niveau)
        return;
    m_player.niveau = niveau;
    Q_EMIT levelChanged(niveau);
}

void Game::abacusMoved()
{
    Q_EMIT abacusChanged();
}

// ---- Start-up and players ----

void Game::start(quint32 seed)
{
    m_random.seed(seed);
    m_player.joueur = QStringLiteral("null");
    Q_EMIT playerChanged();
}

void Game::choosePlayer(const QString &name, const QByteArray &fileName)
{
    m_player.choose(name, fileName);
    Q_EMIT playerChanged();
}

void Game::loadPlayer(QByteArrayView bytes)
{
    // playerChanged is sent on every load, but levelChanged only when the file moved the level.
    const int before = m_player.niveau;
    m_player.load(bytes);
    Q_EMIT playerChanged();
    if (m_player.niveau != before)
        Q_EMIT levelChanged(m_player.niveau);
}

void Game::dropPending()
{
    m_player.pending.clear();
}

SaveOutcome Game::save(const QByteArray &folder, const std::optional<QString> &resultLine)
{
    const SaveOutcome outcome = saveRound(folder, m_player, resultLine);
    // Pending or failed outcomes leave the record's lines as they were, so nobody is told.
    if (outcome == SaveOutcome::Saved)
        Q_EMIT playerChanged();
    return outcome;
}

// ---- Screens, levels and rounds ----

void Game::showWaiting()
{
    // Clearing dejaEnregistre lets the next round be saved; clearing m_shown hides the exercise
    // controls.
    m_dejaEnregistre = 0;
    m_shown.reset();
    setScreen(Screen::Waiting);
}

void Game::startRound()
{
    m_dejaEnregistre = 0;
    setScreen(Screen::Playing);
}

void Game::showRoundOver()
{
    setScreen(Screen::RoundOver);
    Q_EMIT roundEnded(roundPassed(), roundVerdict(), m_points);
}

void Game::showPlayerChoice()
{
    setScreen(Screen::ChoosingPlayer);
}

int Game::applyLevel()
{
    // The setup may change the level itself (a level above the table plays as 29), and setLevel
    // tells that change.
    const LevelSetup setup = levelSetup(m_player.niveau, m_activite);
    m_abacus.typeBoulier = setup.typeBoulier;
    m_activite = setup.activite;
    m_nombreMin = setup.nombreMin;
    m_nombreMax = setup.nombreMax;
    setLevel(setup.niveau);
    return setup.interval;
}

void Game::resetScore()
{
    m_compteurTemps = 0;
    m_pausing = false;
    setPoints(0);
    setFrame(verdict::none);
    Q_EMIT timeChanged(0);
}

void Game::changeLevel(int step)
{
    // Checked only in debug builds; callers must test canChangeLevel first.
    Q_ASSERT(canChangeLevel(step));
    setLevel(m_player.niveau + step);
}

bool Game::tick()
{
    ++m_compteurTemps;
    // Compared with ==, so only the tick that reaches ticksPerRound returns true.
    const bool last = m_compteurTemps == ticksPerRound;
    // Ends a right answer's pause with the round, so pauseTick brings no further exercise after
    // time is up.
    if (last)
        m_pausing = false;
    Q_EMIT timeChanged(m_compteurTemps);
    return last;
}

bool Game::pauseTick()
{
    if (!m_pausing)
        return false;
    // validate sets the counter to 0 on a right answer; with pauseTicks 5 the fifth tick returns
    // true.
    ++m_compteurAttente;
    if (m_compteurAttente < pauseTicks)
        return false;
    m_pausing = false;
    return true;
}

std::optional<Game::RoundEnd> Game::endRound(const QDate &today)
{
    // With 0 points the level stays and there is no line to save.
    if (m_points == 0)
        return std::nullopt;
    // The line names the level played, taken before setLevel raises it.
    const int played = m_player.niveau;
    const bool passed = roundPassed();
    setLevel(levelAfter(played, passed));
    return RoundEnd{resultLine(today, played, m_nombreMin, m_nombreMax, m_points), passed};
}

void Game::markSaved()
{
    m_dejaEnregistre = 1;
}

void Game::clearPoints()
{
    m_points = 0;
}

// ---- Exercises ----

void Game::propose()
{
    openExercise(m_activite, m_nombreMin, m_nombreMax);
    // After openExercise, so the new exercise starts unscored.
    m_reponseValidee = 0;
}

void Game::draw(qint64 lowest, int max)
{
    // drawNumber receives the previous number, the tops count and a generator of random dozens
    // from the seeded m_random.
    m_nombre = drawNumber(m_nombre, m_nombrePrecedent, lowest, max, m_tops.count(),
                          [this] { return randomDozen(m_random); });
    m_nombrePrecedent = m_nombre;
}

void Game::openExercise(Activity activity, int min, int max)
{
    const ActivityRow &row = activityRow(activity);
    // Numbers drawn are above min, so min 0 gives lowest 1; a split activity starts at its kind's
    // splitLowest.
    const qint64 lowest = row.fromSplitLowest ? abacus::kindOf(m_abacus.typeBoulier).splitLowest : qint64(min) + 1;
    // Done before any member changes, so a refused range leaves the game as it was.
    checkExerciseRange(lowest, max);
    if (m_modeApprentissage != 0)
        m_activiteApprentissage = activity;
    // A typed activity locks the balls; one that builds its number frees them.
    m_boulesMobiles = !row.typed;
    m_shown = activity;
    draw(lowest, max);
    switch (row.shows) {
    case AbacusShows::Standard:
        m_abacus.showStandard(m_nombre);
        break;
    case AbacusShows::Split:
        m_abacus.showSplit(m_nombre);
        break;
    case AbacusShows::Nothing:
        m_abacus.initialPosition();
        break;
    }
    setFrame(verdict::none);
    abacusMoved();
    Q_EMIT exerciseShown(activity, m_nombre);
}

// ---- Answers ----

void Game::judgeTyped(const QString &text)
{
    if (const std::optional<quint32> v = typedVerdict(text, m_nombre))
        setFrame(*v);
}

void Game::judgePlacement()
{
    setFrame(placementVerdict(m_abacus.activeCount(), m_nombre));
}

Game::Validation Game::validate(bool answerEmpty)
{
    // One point per exercise, and none in the learning mode.
    if (m_reponseValidee != 0 || m_modeApprentissage != 0)
        return Validation::Ignored;
    if (activityRow(m_activite).typed && answerEmpty)
        return Validation::NothingTyped;
    // Right only when judgeTyped or judgePlacement last set the frame to right.
    if (m_frame == verdict::right) {
        m_compteurAttente = 0;
        m_pausing = true;
        m_reponseValidee = 1;
        setPoints(m_points + 1);
        return Validation::Scored;
    }
    m_reponseValidee = 0;
    return Validation::Refused;
}

// ---- The abacus ----

void Game::initialPosition()
{
    m_abacus.initialPosition();
    abacusMoved();
}

void Game::layoutLeft(int k)
{
    m_abacus.layoutLeft(k);
    abacusMoved();
}

void Game::layoutRight(int k)
{
    m_abacus.layoutRight(k);
    abacusMoved();
}

void Game::showStandard(int n)
{
    m_abacus.showStandard(n);
    abacusMoved();
}

void Game::clickPiece(int tag)
{
    if (!piecesMove())
        return;
    m_abacus.click(tag);
    abacusMoved();
}

bool Game::stepPieces(int delta)
{
    if (!piecesMove())
        return false;
    // A step that cannot be made gives no counts, and nothing moves.
    const std::optional<GroupCounts> next = steppedGroups(m_abacus.typeBoulier, groupCounts(m_abacus), delta);
    if (!next)
        return false;
    m_abacus.layoutRight(next->right);
    m_abacus.layoutLeft(next->left);
    abacusMoved();
    return true;
}

// ---- Learning mode ----

void Game::enterLearning()
{
    m_modeApprentissage = 1;
    // The balls move exactly when the remembered learning activity builds its number.
    m_boulesMobiles = controlsOf(m_activiteApprentissage).ballsMove;
    m_shown = m_activiteApprentissage;
    m_nombre = 0;
    m_abacus.typeBoulier = m_typeBoulierApprentissage;
    m_abacus.initialPosition();
    setFrame(verdict::none);
    abacusMoved();
    setScreen(Screen::Learning);
}

void Game::leaveLearning()
{
    // The kind used is kept so enterLearning can restore it on the next visit.
    m_typeBoulierApprentissage = m_abacus.typeBoulier;
    m_nombre = 0;
    m_abacus.initialPosition();
    m_modeApprentissage = 0;
    setFrame(verdict::none);
    abacusMoved();
    setScreen(Screen::ChoosingPlayer);
}

void Game::chooseKind(int kind)
{
    // Changing the kind clears the number to find and puts every piece back inactive.
    m_abacus.typeBoulier = kind;
    m_nombre = 0;
    m_abacus.initialPosition();
    setFrame(verdict::none);
    abacusMoved();
}

} // namespace calimbra
