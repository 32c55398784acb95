// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game/game.h"

#include "core/exercises/answer.h"
#include "core/exercises/draw.h"
#include "core/game/levels.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"

#include <limits>

namespace calimbra {

namespace {
constexpr int passMark = 10;   // points that pass a round

// The level after a round at `played`: one more when passed (the largest int stays).
int levelAfter(int played, bool passed)
{
    return passed && played < std::numeric_limits<int>::max() ? played + 1 : played;
}

// The end-of-round panel's text for a round passed or not, naming `level`;
// the line break is LF then CR.
QString verdictAt(bool passed, int level)
{
    return (passed ? QStringLiteral("Bravo !\n\rTu passes au niveau ")
                   : QStringLiteral("Pas assez de points.\n\rTu restes au niveau "))
        + QString::number(level) + QLatin1Char('.');
}
} // namespace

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
    frame = verdict::none;
    pausing = false;
}

bool Game::tick()
{
    ++compteurTemps;
    const bool last = compteurTemps == ticksPerRound;
    if (last)
        pausing = false;
    return last;
}

bool Game::pauseTick()
{
    if (!pausing)
        return false;
    ++compteurAttente;
    if (compteurAttente < pauseTicks)
        return false;
    pausing = false;
    return true;
}

bool Game::canChangeLevel(int step) const
{
    return step < 0 ? player.niveau > 1 : player.niveau < levelCount;
}

bool Game::canPlay() const
{
    return player.charge && nativePlayerFileExists(player.fileName);
}

bool Game::roundPassed() const
{
    return points >= passMark;
}

std::optional<Game::RoundEnd> Game::endRound(const QDate &today)
{
    if (points == 0)
        return std::nullopt;
    const int played = player.niveau;
    const bool passed = roundPassed();
    player.niveau = levelAfter(played, passed);
    return RoundEnd{resultLine(today, played, nombreMin, nombreMax, points), passed};
}

bool Game::mustSave() const
{
    return points != 0 && player.joueur != u"null" && dejaEnregistre != 1 && player.charge;
}

QString Game::verdictText(bool passed) const
{
    return verdictAt(passed, player.niveau);
}

QString Game::roundVerdict() const
{
    const bool passed = roundPassed();
    return verdictAt(passed, levelAfter(player.niveau, passed));
}

void Game::draw(qint64 lowest, int max)
{
    nombre = drawNumber(nombre, nombrePrecedent, lowest, max, tops.count(), [this] { return randomDozen(m_random); });
    nombrePrecedent = nombre;
}

void Game::lire(int min, int max)
{
    checkExerciseRange(qint64(min) + 1, max);
    markLearningActivity(QStringLiteral("lire"));
    frame = verdict::none;
    boulesMobiles = false;
    draw(qint64(min) + 1, max);
    abacus.showStandard(nombre);
}

void Game::lire2(int max)
{
    const int lowest = lire2Lowest(abacus.typeBoulier);
    checkExerciseRange(lowest, max);
    markLearningActivity(QStringLiteral("lire2"));
    frame = verdict::none;
    boulesMobiles = false;
    draw(lowest, max);
    abacus.showSplit(nombre);
}

void Game::representer(int min, int max)
{
    checkExerciseRange(qint64(min) + 1, max);
    markLearningActivity(QStringLiteral("representer"));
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

Game::Validation Game::validate(bool answerEmpty)
{
    if (reponseValidee != 0 || modeApprentissage != 0)
        return Validation::Ignored;
    if (isReadingActivity(activite) && answerEmpty)
        return Validation::NothingTyped;
    if (frame == verdict::right) {
        ++points;
        compteurAttente = 0;
        pausing = true;
        reponseValidee = 1;
        return Validation::Scored;
    }
    reponseValidee = 0;
    return Validation::Refused;
}

Game::ActivityControls Game::controlsOf(const QString &activite)
{
    if (isReadingActivity(activite))
        return {.answerField = true};
    if (activite == u"representer")
        return {.bigNumber = true, .thumb = true, .ballsMove = true};
    return {};
}

void Game::markLearningActivity(const QString &activite)
{
    if (modeApprentissage != 0)
        activiteApprentissage = activite;
}

void Game::enterLearning()
{
    frame = verdict::none;
    modeApprentissage = 1;
    boulesMobiles = controlsOf(activiteApprentissage).ballsMove;
    nombre = 0;
    abacus.typeBoulier = typeBoulierApprentissage;
    abacus.initialPosition();
}

void Game::leaveLearning()
{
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
