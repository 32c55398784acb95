// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of what comes between rounds, on the model alone: the verdict of
// a round (0 points included), the pause that ends with its round, the level
// commands at the bounds, who can play, and what each activity shows.

#include "core/common/colours.h"
#include "core/common/errors.h"
#include "core/game/game.h"
#include "core/game/levels.h"
#include "core/players/paths.h"
#include "core/players/playersave.h"

#include "common/gamesteps.h"
#include "common/playerfiles.h"

#include <QDate>
#include <QFile>
#include <QtTest>

using namespace calimbra;
using namespace playerfiles;

namespace {

// A right answer validated in a reading exercise of a round: the pause starts.
void scoreRightAnswer(Game &game)
{
    gamesteps::loadAt(game, 3);
    game.propose();
    gamesteps::judgeRight(game);
    QCOMPARE(game.validate(false), Game::Validation::Scored);
}

// The ticks of the pause out of `count` that brought the next exercise.
int exercisesDue(Game &game, int count)
{
    int due = 0;
    for (int i = 0; i < count; ++i)
        due += game.pauseTick();
    return due;
}

} // namespace

class TestRoundRules : public QObject
{
    Q_OBJECT

private slots:
    void roundVerdictIsTheSavesOwnAndNotPassedWithoutPoints_data();
    void roundVerdictIsTheSavesOwnAndNotPassedWithoutPoints();
    void pauseEndsWithItsRound_data();
    void pauseEndsWithItsRound();
    void levelCommandsMoveOnlyBetweenTheFirstAndLastLevel_data();
    void levelCommandsMoveOnlyBetweenTheFirstAndLastLevel();
    void onlyALoadedPlayerWhoseFileIsThereCanPlay();
    void eachActivityShowsOnlyWhatItUses_data();
    void eachActivityShowsOnlyWhatItUses();
    void learningModeShowsTheActivityOfItsOwnLastExercise();
};

// The end-of-round panel, filled before the save, says what the save then
// decides; a round of 0 points writes nothing, keeps the level and is not
// passed ("Tu passes" must never follow 0 points).
void TestRoundRules::roundVerdictIsTheSavesOwnAndNotPassedWithoutPoints_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("levelAfter");
    QTest::newRow("0 points at 3") << 3 << 0 << "Pas assez de points.\n\rTu restes au niveau 3." << 3;
    QTest::newRow("0 points at 32") << 32 << 0 << "Pas assez de points.\n\rTu restes au niveau 32." << 32;
    QTest::newRow("9 points at 3") << 3 << 9 << "Pas assez de points.\n\rTu restes au niveau 3." << 3;
    QTest::newRow("10 points at 3") << 3 << 10 << "Bravo !\n\rTu passes au niveau 4." << 4;
    QTest::newRow("12 points at 32") << 32 << 12 << "Bravo !\n\rTu passes au niveau 33." << 33;
}

void TestRoundRules::roundVerdictIsTheSavesOwnAndNotPassedWithoutPoints()
{
    QFETCH(int, level);
    QFETCH(int, points);
    QFETCH(QString, verdict);
    QFETCH(int, levelAfter);
    Game game;
    gamesteps::loadAt(game, level);
    gamesteps::scorePoints(game, points);
    QCOMPARE(game.roundVerdict(), verdict);

    const std::optional<Game::RoundEnd> end = game.endRound(QDate(2026, 12, 17));
    QCOMPARE(end.has_value(), points > 0);   // nothing to write without points
    QCOMPARE(game.player().niveau, levelAfter);
    if (end)
        QCOMPARE(game.verdictText(end->passed), verdict);
}

// A right answer's pause brings the next exercise at its 5th tick, once; set
// up a new round (the waiting screen) or end the round, and its remaining
// ticks bring nothing.
void TestRoundRules::pauseEndsWithItsRound_data()
{
    QTest::addColumn<QString>("during");
    QTest::addColumn<int>("due");
    QTest::newRow("nothing: the pause runs out") << "" << 1;
    QTest::newRow("a round set up") << "set up" << 0;
    QTest::newRow("the last tick of the round") << "last tick" << 0;
    QTest::newRow("no right answer at all") << "no answer" << 0;
}

void TestRoundRules::pauseEndsWithItsRound()
{
    QFETCH(QString, during);
    QFETCH(int, due);
    Game game;
    if (during != u"no answer")
        scoreRightAnswer(game);
    int dueSoFar = exercisesDue(game, 2);
    if (during == u"set up") {
        game.resetScore();
    } else if (during == u"last tick") {
        for (int t = 1; t < ticksPerRound; ++t)
            QVERIFY(!game.tick());
        QVERIFY(game.tick());
    }
    dueSoFar += exercisesDue(game, 20);
    QCOMPARE(dueSoFar, due);
}

// A command that may not move does nothing; level 33 (32 passed) may only go down.
void TestRoundRules::levelCommandsMoveOnlyBetweenTheFirstAndLastLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::newRow("1") << 1 << false << true;
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("31") << 31 << true << true;
    QTest::newRow("32") << 32 << true << false;
    QTest::newRow("33, after 32 passed") << 33 << true << false;
}

void TestRoundRules::levelCommandsMoveOnlyBetweenTheFirstAndLastLevel()
{
    QFETCH(int, level);
    QFETCH(bool, previous);
    QFETCH(bool, next);
    // The player as chosen, before a round applies the level.
    Game game;
    game.choosePlayer(QStringLiteral("Zoé"), "Zo\xc3\xa9");
    game.loadPlayer(gamesteps::fileAtLevel(level));
    QCOMPARE(game.canChangeLevel(-1), previous);
    QCOMPARE(game.canChangeLevel(+1), next);
}

// "Jouer" follows this: a name alone, a file that failed to load, or a file
// gone since its load cannot be played; a load or a save makes it playable.
void TestRoundRules::onlyALoadedPlayerWhoseFileIsThereCanPlay()
{
    freshDataFolder();
    const QString name = QStringLiteral("Zoé");
    const QByteArray file = "Ton niveau :\n4\nTes résultats :\n";
    writeBytes(playerFilePath(name), file);

    Game game;
    QVERIFY(!game.canPlay());   // nobody chosen
    game.choosePlayer(name, QFile::encodeName(name));
    QVERIFY(!game.canPlay());   // chosen, not loaded
    game.loadPlayer(file);
    QVERIFY(game.canPlay());
    game.applyLevel();
    gamesteps::scorePoints(game, 2);
    QCOMPARE(game.save(nativeDataFolder(), game.endRound(QDate(2026, 12, 17))->line), SaveOutcome::Saved);
    QVERIFY(game.canPlay());

    QVERIFY(QFile::remove(playerFilePath(name)));
    QVERIFY(!game.canPlay());   // its file is gone

    writeBytes(playerFilePath(name), "Ton niveau :\ndeux\n");
    game.choosePlayer(name, QFile::encodeName(name));
    QVERIFY_THROWS_EXCEPTION(Failure, game.loadPlayer(readBytes(playerFilePath(name))));
    QVERIFY(!game.canPlay());   // a file that does not load
}

void TestRoundRules::eachActivityShowsOnlyWhatItUses_data()
{
    QTest::addColumn<QString>("activite");
    QTest::addColumn<bool>("answerField");
    QTest::addColumn<bool>("bigNumber");
    QTest::addColumn<bool>("thumb");
    QTest::addColumn<bool>("ballsMove");
    QTest::newRow("lire") << "lire" << true << false << false << false;
    QTest::newRow("lire2") << "lire2" << true << false << false << false;
    QTest::newRow("representer") << "representer" << false << true << true << true;
    QTest::newRow("waiting: nothing asked") << "" << false << false << false << false;
}

void TestRoundRules::eachActivityShowsOnlyWhatItUses()
{
    QFETCH(QString, activite);
    QFETCH(bool, answerField);
    QFETCH(bool, bigNumber);
    QFETCH(bool, thumb);
    QFETCH(bool, ballsMove);
    const ActivityControls shown = controlsOf(activityNamed(activite));
    QCOMPARE(shown.answerField, answerField);
    QCOMPARE(shown.bigNumber, bigNumber);
    QCOMPARE(shown.thumb, thumb);
    QCOMPARE(shown.ballsMove, ballsMove);
}

// The learning mode opens on the activity of its own last exercise, whatever
// the rounds played since left: the balls move exactly for "representer".
void TestRoundRules::learningModeShowsTheActivityOfItsOwnLastExercise()
{
    Game game;
    game.start(17);
    game.enterLearning();
    QCOMPARE(game.activiteApprentissage(), Activity::Lire);   // its marker at start
    QVERIFY(!game.boulesMobiles());

    game.openExercise(Activity::Representer, 0, 10);
    game.leaveLearning();
    game.openExercise(Activity::Lire, 0, 5);   // a round's exercise: not the learning mode's
    game.enterLearning();
    QCOMPARE(game.activiteApprentissage(), Activity::Representer);
    QVERIFY(game.boulesMobiles());
    QCOMPARE(game.nombre(), 0);

    game.openExercise(Activity::Lire2, 0, 10);
    game.leaveLearning();
    game.openExercise(Activity::Representer, 0, 5);   // a round leaves the balls movable
    game.enterLearning();
    QCOMPARE(game.activiteApprentissage(), Activity::Lire2);
    QVERIFY(!game.boulesMobiles());
}

QTEST_GUILESS_MAIN(TestRoundRules)
#include "tst_roundrules.moc"
