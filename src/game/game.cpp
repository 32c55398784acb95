/*
 * Game keeps one round's state in plain fields: the level set-up, the number drawn, the verdict
 * colour in frame, the points and the counters. applyLevel sets a level; lire, lire2 or
 * representer opens each exercise; judgeTyped or judgePlacement sets frame; validate scores from
 * it; tick, pauseTick and endRound close the pause and the round.
 */
#include "game/game.h"

#include "exercises/answer.h"
#include "exercises/draw.h"
#include "game/levels.h"
#include "players/playerfile.h"

#include <limits>

namespace calimbra {

// levelSetup may correct the level asked for, so niveau is overwritten with its answer; the
// interval is returned for the caller's timer, not kept here.
int Game::applyLevel()
{
    const LevelSetup setup = levelSetup(player.niveau, activite);
    player.niveau = setup.niveau;
    abacus.typeBoulier = setup.typeBoulier;
    activite = setup.activite;
    nombreMin = setup.nombreMin;
    nombreMax = setup.nombreMax;
    return setup.interval;
}

void Game::resetScore()
{
    points = 0;
    compteurTemps = 0;
}

// True only on the tick that makes compteurTemps equal ticksPerRound; later ticks compare unequal
// and return false.
bool Game::tick()
{
    ++compteurTemps;
    return compteurTemps == ticksPerRound;
}

bool Game::pauseTick()
{
    ++compteurAttente;
    return compteurAttente == pauseTicks;
}

bool Game::canChangeLevel(int step) const
{
    return step < 0 ? player.niveau > 1 : player.niveau < levelCount;
}

// The result keeps the level played: niveau 4 with 12 points records 4, sets 5 and reports passed;
// 9 points leave 4. No points, no result.
std::optional<Game::RoundEnd> Game::endRound(const QDate &today)
{
    if (points == 0)
        return std::nullopt;
    const int played = player.niveau;
    const bool passed = points >= 10;
    if (passed && played < std::numeric_limits<int>::max())
        player.niveau = played + 1;
    return RoundEnd{resultLine(today, played, nombreMin, nombreMax, points), passed};
}

bool Game::mustSave() const
{
    return points != 0 && player.joueur != u"null" && dejaEnregistre != 1 && player.charge;
}

QString Game::verdictText(bool passed) const
{
    return (passed ? QStringLiteral("Bravo !\n\rTu passes au niveau ")
                   : QStringLiteral("Pas assez de points.\n\rTu restes au niveau "))
        + QString::number(player.niveau) + QLatin1Char('.');
}

void Game::draw(qint64 lowest, int max)
{
    nombre = drawNumber(nombre, nombrePrecedent, lowest, max, tops, [this] { return randomDozen(m_random); });
    nombrePrecedent = nombre;
}

// Checked before any field changes; min + 1 is computed in 64 bits, so min = INT_MAX cannot
// overflow.
void Game::lire(int min, int max)
{
    checkExerciseRange(qint64(min) + 1, max);
    frame = verdict::none;
    boulesMobiles = false;
    draw(qint64(min) + 1, max);
    abacus.showStandard(nombre);
}

void Game::lire2(int max)
{
    const int lowest = lire2Lowest(abacus.typeBoulier);
    checkExerciseRange(lowest, max);
    frame = verdict::none;
    boulesMobiles = false;
    draw(lowest, max);
    abacus.showSplit(nombre);
}

void Game::representer(int min, int max)
{
    checkExerciseRange(qint64(min) + 1, max);
    frame = verdict::none;
    boulesMobiles = true;
    draw(qint64(min) + 1, max);
    abacus.initialPosition();
}

void Game::judgeTyped(const QString &text)
{
    if (const std::optional<quint32> v = typedVerdict(text, nombre))
        frame = *v;
}

void Game::judgePlacement()
{
    frame = placementVerdict(abacus.activeCount(), nombre);
}

// An exercise already scored, or the learning mode, ignores everything; scoring zeroes
// compteurAttente so pauseTick counts the pause from its start.
Game::Validation Game::validate(bool answerEmpty)
{
    if (reponseValidee != 0 || modeApprentissage != 0)
        return Validation::Ignored;
    if (isReadingActivity(activite) && answerEmpty)
        return Validation::NothingTyped;
    if (frame == verdict::right) {
        ++points;
        compteurAttente = 0;
        reponseValidee = 1;
        return Validation::Scored;
    }
    reponseValidee = 0;
    return Validation::Refused;
}

void Game::enterLearning()
{
    frame = verdict::none;
    modeApprentissage = 1;
    nombre = 0;
    abacus.typeBoulier = typeBoulierApprentissage;
    abacus.initialPosition();
}

void Game::leaveLearning()
{
    // The kind in use is kept as the learning kind first, for the next enterLearning to restore.
    typeBoulierApprentissage = abacus.typeBoulier;
    nombre = 0;
    abacus.initialPosition();
    modeApprentissage = 0;
    frame = verdict::none;
}

void Game::chooseKind(int kind)
{
    frame = verdict::none;
    abacus.typeBoulier = kind;
    nombre = 0;
    abacus.initialPosition();
}

} // namespace calimbra
