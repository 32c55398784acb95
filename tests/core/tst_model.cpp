// SPDX-License-Identifier: GPL-3.0-or-later
// The model without a window: the abacus and its pieces, the player record
// and its file, and the game's levels, rounds, exercises, validation and
// learning mode.

#include "core/abacus/abacus.h"
#include "core/common/errors.h"
#include "core/game/game.h"
#include "core/common/activity.h"
#include "core/players/player.h"
#include "core/players/playerfile.h"

#include "common/abacusplaces.h"
#include "common/gamesteps.h"
#include "common/manualclock.h"

#include <QSet>
#include <QtTest>
#include <algorithm>
#include <limits>
#include <random>

using namespace calimbra;

namespace {
// Tag of the five-ball piece; every loop below runs tags 1..quinte, so the piece is visited after
// every ball.
constexpr int quinte = abacus::quinteTag;
// Largest int, used both as a level that must round-trip through a save and as a range minimum
// that must be refused.
constexpr int intMax = std::numeric_limits<int>::max();

// Two pieces give the same text only when they agree on being placed, on their left coordinate and
// on their active mark, so comparing texts compares all three.
QString pieceText(const Abacus::Piece &p)
{
    if (!p.placed)
        return QStringLiteral("never placed");
    return QString::number(p.left) + (p.active ? QStringLiteral(" active") : QStringLiteral(" inactive"));
}

// Everything the window would draw: rod, pieces shown, place and mark of each piece.
QStringList abacusState(const Abacus &a)
{
    // The first three entries hold the kind and the two rod flags, and the ball entries follow
    // from index 3; the hidden-ball test relies on this and slices balls 1..5 with mid(3, 5).
    QStringList s{QStringLiteral("kind %1").arg(a.typeBoulier),
                  a.quinteShown ? QStringLiteral("piece shown") : QStringLiteral("balls 1-5 shown"),
                  a.middleBar ? QStringLiteral("middle bar") : QStringLiteral("left stop")};
    for (int i = 1; i <= abacus::ballCount; ++i)
        s << QStringLiteral("ball %1: ").arg(i) + pieceText(a.ball(i));
    s << QStringLiteral("piece: ") + pieceText(a.quinte());
    return s;
}

// The piece is drawn only when quinteShown. A ball is drawn unless the piece stands in for balls
// 1..groupSize. Any tag outside 1..ballCount that is not the piece's tag counts as not shown, so
// the random clicks may use it.
bool shown(const Abacus &a, int tag)
{
    if (tag == quinte)
        return a.quinteShown;
    return tag >= 1 && tag <= abacus::ballCount && (tag > abacus::groupSize || !a.quinteShown);
}

// The five-ball piece's tag maps to the piece and any other tag to a ball, so callers check
// shown() first wherever the tag may be out of range.
const Abacus::Piece &piece(const Abacus &a, int tag)
{
    return tag == quinte ? a.quinte() : a.ball(tag);
}

// The active pieces shown, balls by number and the five-ball piece as 11.
QList<int> activeShown(const Abacus &a)
{
    // Collected in tag order, so an active piece always comes last; oneRunAgainstTheStop builds
    // its expected list in that same order.
    QList<int> active;
    for (int tag = 1; tag <= quinte; ++tag)
        if (shown(a, tag) && piece(a, tag).active)
            active << tag;
    return active;
}

// The piece weighs groupSize balls, so the total can be set against activeCount(). For example, in
// kind 3 with balls 6 and 7 and the piece active, the count is 2 + groupSize.
int ballsShown(const Abacus &a)
{
    int count = 0;
    for (int tag : activeShown(a))
        count += tag == quinte ? abacus::groupSize : 1;
    return count;
}

// The shown pieces that are not at the place of their mark (tests/common/abacusplaces.h).
QStringList misplaced(const Abacus &a)
{
    // Each shown piece's expected left comes from its mark. The piece has two fixed places, kind 1
    // uses its own tables, and kinds 2 and 3 share the middle-bar tables, which are indexed by
    // ball number minus one.
    QStringList wrong;
    for (int tag = 1; tag <= quinte; ++tag) {
        if (!shown(a, tag))
            continue;
        const Abacus::Piece &p = piece(a, tag);
        int place = 0;
        if (tag == quinte)
            place = p.active ? 319 : 77;
        else if (a.typeBoulier == 1)
            place = (p.active ? places::kind1Active : places::kind1Inactive)[tag - 1];
        else
            place = (p.active ? places::middleActive : places::middleInactive)[tag - 1];
        // A piece that was never placed counts as misplaced even if its stored left happens to
        // equal the expected place.
        if (!p.placed || p.left != place)
            wrong << QStringLiteral("%1 at %2").arg(tag).arg(pieceText(p));
    }
    return wrong;
}

// The active pieces form one run against the violet stop: balls 1..n in
// kind 1; in kinds 2 and 3 a run ending at ball 5 (or the piece) and a run
// starting at ball 6.
bool oneRunAgainstTheStop(const Abacus &a)
{
    // In kind 1 the active balls must be exactly 1..n. For example, {1, 2, 4} is compared with {1,
    // 2, 3} and fails.
    const QList<int> active = activeShown(a);
    QList<int> expected;
    if (a.typeBoulier == 1) {
        for (int i = 1; i <= active.size(); ++i)
            expected << i;
        return active == expected;
    }
    const auto left = std::count_if(active.cbegin(), active.cend(), [](int t) { return t <= 5; });
    const auto right = std::count_if(active.cbegin(), active.cend(), [](int t) { return t >= 6 && t <= 10; });
    // With three active balls on the left the expected left run is 3, 4, 5. With none, the loop
    // from 6 to 5 adds nothing, which covers kind 3, where balls 1..5 are hidden.
    for (int i = 6 - int(left); i <= 5; ++i)
        expected << i;
    for (int i = 6; i < 6 + int(right); ++i)
        expected << i;
    // The piece is expected only when it is active, and it is added last, which matches
    // activeShown's tag order.
    if (active.contains(quinte))
        expected << quinte;
    return active == expected;
}

// The whole state of a game that can be read from outside.
QStringList describe(const Game &g)
{
    // Starts from the abacus entries and adds one "key value" entry for each game field that can
    // be read. Comparing two results therefore compares whole states, and with() can rewrite any
    // single key.
    QStringList s = abacusState(g.abacus());
    const Player &p = g.player();
    // The tops list appears only as its count, and the frame as six zero-padded hex digits, so
    // those fields compare as plain text.
    s << QStringLiteral("screen %1").arg(int(g.screen()))
      << QStringLiteral("joueur ") + p.joueur << QStringLiteral("niveau %1").arg(p.niveau)
      << QStringLiteral("lines ") + p.lines.join(u'|') << QStringLiteral("ligne ") + p.ligne
      << QStringLiteral("charge %1").arg(p.charge)
      << QStringLiteral("typeBoulierApprentissage %1").arg(g.typeBoulierApprentissage())
      << QStringLiteral("activiteApprentissage ") + activityName(g.activiteApprentissage())
      << QStringLiteral("activite ") + activityName(g.activite()) << QStringLiteral("nombreMin %1").arg(g.nombreMin())
      << QStringLiteral("nombreMax %1").arg(g.nombreMax()) << QStringLiteral("nombre %1").arg(g.nombre())
      << QStringLiteral("nombrePrecedent %1").arg(g.nombrePrecedent()) << QStringLiteral("points %1").arg(g.points())
      << QStringLiteral("compteurTemps %1").arg(g.compteurTemps())
      << QStringLiteral("compteurAttente %1").arg(g.compteurAttente()) << QStringLiteral("pausing %1").arg(g.pausing())
      << QStringLiteral("tops %1").arg(g.tops().count())
      << QStringLiteral("reponseValidee %1").arg(g.reponseValidee())
      << QStringLiteral("dejaEnregistre %1").arg(g.dejaEnregistre())
      << QStringLiteral("modeApprentissage %1").arg(g.modeApprentissage())
      << QStringLiteral("boulesMobiles %1").arg(g.boulesMobiles())
      << QStringLiteral("frame %1").arg(g.frame(), 6, 16, QLatin1Char('0'));
    return s;
}

// `state` with the line starting with each key's text replaced by key + value.
QStringList with(QStringList state, const QList<std::pair<QString, QString>> &changes)
{
    // Matching on the key followed by a space keeps "activite" from hitting the
    // "activiteApprentissage" entry.
    for (const auto &[key, value] : changes) {
        const auto it = std::find_if(state.begin(), state.end(),
                                     [&key](const QString &line) { return line.startsWith(key + u' '); });
        // A missing key aborts the whole run, so an expectation naming a field describe() does not
        // write cannot pass unnoticed.
        if (it == state.end())
            qFatal("no line %s in the game's state", qPrintable(key));
        *it = key + u' ' + value;
    }
    return state;
}

// Gives each outcome the word used in the data tables. A value outside the four cases becomes
// "unknown" and fails any comparison.
QString validationName(Game::Validation v)
{
    switch (v) {
    case Game::Validation::Ignored: return QStringLiteral("ignored");
    case Game::Validation::NothingTyped: return QStringLiteral("nothing typed");
    case Game::Validation::Scored: return QStringLiteral("scored");
    case Game::Validation::Refused: return QStringLiteral("refused");
    }
    return QStringLiteral("unknown");
}

// A level played with the activity: "lire", "lire2" or "representer".
int levelOf(const QString &activity)
{
    // The level whose row plays each activity. Any name other than lire or lire2 gives 2, which
    // the tests pass for representer.
    return activity == u"lire" ? 3 : activity == u"lire2" ? 14 : 2;
}

const QByteArray goodFile = "Ton niveau :\n12\nTes r\xc3\xa9sultats :\n4-6-13 -> Niveau 11. Nombres 0 \xc3\xa0 10 : 12 point(s).\n";
} // namespace

// Each slot with a _data twin runs once for each row that twin adds, and reads that row's columns
// with QFETCH.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    // Abacus
    void initialPositionShowsThePiecesOfTheKindAllInactive_data();
    void initialPositionShowsThePiecesOfTheKindAllInactive();
    void groupLayoutsPutTheActiveBallsAgainstTheVioletStop_data();
    void groupLayoutsPutTheActiveBallsAgainstTheVioletStop();
    void clicksKeepOneRunOfActiveBallsAgainstTheVioletStop_data();
    void clicksKeepOneRunOfActiveBallsAgainstTheVioletStop();
    void hiddenBallsBesideTheFiveBallPieceNeverCountNorMove();

    // Player
    void loadTakesTheLinesAndTheLevelLine_data();
    void loadTakesTheLinesAndTheLevelLine();
    void badLevelLineLeavesThePlayerNotLoadedAtItsLevel_data();
    void badLevelLineLeavesThePlayerNotLoadedAtItsLevel();
    void savedRecordHoldsWhatReadingTheFileBackGives_data();
    void savedRecordHoldsWhatReadingTheFileBackGives();

    // Game
    void applyLevelSetsTheRowOfTheLevel_data();
    void applyLevelSetsTheRowOfTheLevel();
    void roundEndPassesFromTenPointsAndNamesTheLevel_data();
    void roundEndPassesFromTenPointsAndNamesTheLevel();
    void resultIsSavedOnceForALoadedPlayerWithPoints_data();
    void resultIsSavedOnceForALoadedPlayerWithPoints();
    void validationScoresARightVerdictOnce_data();
    void validationScoresARightVerdictOnce();
    void exercisesDrawInRangeAndNeverRepeat_data();
    void exercisesDrawInRangeAndNeverRepeat();
    void refusedRangeChangesNothingInTheGame_data();
    void refusedRangeChangesNothingInTheGame();
    void learningModeKeepsItsKindBetweenVisits();
};

// ---- Abacus ----

void TestModel::initialPositionShowsThePiecesOfTheKindAllInactive_data()
{
    QTest::addColumn<int>("before");   // kind showing 10 before, 0 for a new abacus
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("middleBar");
    QTest::addColumn<bool>("quinteShown");
    // Kind 1 uses the left stop and balls, kind 2 the middle bar and balls, and kind 3 the middle
    // bar with the piece standing in for balls 1..5.
    QTest::newRow("new, kind 1") << 0 << 1 << false << false;
    QTest::newRow("new, kind 2") << 0 << 2 << true << false;
    QTest::newRow("new, kind 3") << 0 << 3 << true << true;
    // Each kind is also reached from another kind that showed 10, so inactive marks must overwrite
    // active ones left behind.
    QTest::newRow("kind 1 after kind 3 at 10") << 3 << 1 << false << false;
    QTest::newRow("kind 2 after kind 1 at 10") << 1 << 2 << true << false;
    QTest::newRow("kind 3 after kind 2 at 10") << 2 << 3 << true << true;
}

// The kind's rod and pieces, all at their inactive places; hidden pieces left as they were.
void TestModel::initialPositionShowsThePiecesOfTheKindAllInactive()
{
    QFETCH(int, before);
    QFETCH(int, kind);
    QFETCH(bool, middleBar);
    QFETCH(bool, quinteShown);
    Abacus a;
    // Showing 10 marks pieces active, so the initialPosition that follows must reset every piece
    // the new kind shows.
    if (before != 0) {
        a.typeBoulier = before;
        a.initialPosition();
        a.showStandard(10);
    }
    // Copy taken before the kind changes. The pieces the new kind hides must keep the text they
    // had here, which the closing loop checks.
    const Abacus old = a;
    a.typeBoulier = kind;
    a.initialPosition();

    QCOMPARE(a.middleBar, middleBar);
    QCOMPARE(a.quinteShown, quinteShown);
    QCOMPARE(activeShown(a), QList<int>());
    QCOMPARE(a.activeCount(), 0);
    // Every shown piece sits at its inactive place; the row does not matter.
    QCOMPARE(misplaced(a), QStringList());
    for (int tag = 1; tag <= quinte; ++tag)
        if (!shown(a, tag))
            QCOMPARE(pieceText(piece(a, tag)), pieceText(piece(old, tag)));
}

void TestModel::groupLayoutsPutTheActiveBallsAgainstTheVioletStop_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");    // number shown the standard way first
    QTest::addColumn<bool>("left");   // the group laid out
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("active");
    using L = QList<int>;
    // Kind 1 counts from ball 1: left 3 activates 1..3, and right 2 after showing 5 keeps 1..5 and
    // adds 6 and 7.
    QTest::newRow("1: left 3") << 1 << 0 << true << 3 << L{1, 2, 3};
    QTest::newRow("1: left 0 from 5") << 1 << 5 << true << 0 << L{};
    QTest::newRow("1: right 2 from 5") << 1 << 5 << false << 2 << L{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("1: right 0 from 10") << 1 << 10 << false << 0 << L{1, 2, 3, 4, 5};
    // In kind 2 the left group fills from ball 5 downward: left 1 activates only 5, and left 3
    // after 10 turns balls 1 and 2 off while 6..10 stay active.
    QTest::newRow("2: left 1") << 2 << 0 << true << 1 << L{5};
    QTest::newRow("2: left 3 from 10") << 2 << 10 << true << 3 << L{3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("2: left 5 from 2") << 2 << 2 << true << 5 << L{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("2: right 2 from 5") << 2 << 5 << false << 2 << L{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("2: right 5 from 0") << 2 << 0 << false << 5 << L{6, 7, 8, 9, 10};
    // In kind 3 the left group is the piece alone. Left 5 makes it active, and left 4 or left 0
    // leave it inactive.
    QTest::newRow("3: piece with 5 from 3") << 3 << 3 << true << 5 << L{6, 7, 8, quinte};
    QTest::newRow("3: piece with 4 is inactive") << 3 << 10 << true << 4 << L{6, 7, 8, 9, 10};
    QTest::newRow("3: piece with 0 from 10") << 3 << 10 << true << 0 << L{6, 7, 8, 9, 10};
    // Laying out the right group again keeps the piece that showing 10 made active.
    QTest::newRow("3: right 1 from 10") << 3 << 10 << false << 1 << L{6, quinte};
}

// A group laid out with k active balls, the other group as it was.
void TestModel::groupLayoutsPutTheActiveBallsAgainstTheVioletStop()
{
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(bool, left);
    QFETCH(int, k);
    QFETCH(QList<int>, active);
    Abacus a;
    a.typeBoulier = kind;
    a.initialPosition();
    // Showing a number first gives the group that is not laid out a state it must keep.
    a.showStandard(from);
    if (left)
        a.layoutLeft(k);
    else
        a.layoutRight(k);
    QCOMPARE(activeShown(a), active);
    QCOMPARE(misplaced(a), QStringList());
    // The abacus's own count must equal the balls counted from the shown active pieces.
    QCOMPARE(a.activeCount(), ballsShown(a));
}

void TestModel::clicksKeepOneRunOfActiveBallsAgainstTheVioletStop_data()
{
    QTest::addColumn<int>("before");   // kind showing 10 before
    QTest::addColumn<int>("kind");
    // Each kind starts from another kind that showed 10, so stale marks are present. For kind 3
    // this leaves hidden balls 1..5 active.
    QTest::newRow("kind 1") << 3 << 1;
    QTest::newRow("kind 2") << 1 << 2;
    QTest::newRow("kind 3, hidden balls left active") << 2 << 3;
}

// Long random click runs keep one run against the stop, each piece at its place, counted right.
void TestModel::clicksKeepOneRunOfActiveBallsAgainstTheVioletStop()
{
    QFETCH(int, before);
    QFETCH(int, kind);
    Abacus a;
    a.typeBoulier = before;
    a.initialPosition();
    a.showStandard(10);
    a.typeBoulier = kind;
    a.initialPosition();

    // A fixed seed per kind makes each row replay the same 500 clicks. The range reaches past the
    // valid tags on both sides.
    std::mt19937 generator(1234u + unsigned(kind));
    std::uniform_int_distribution<int> tags(-1, 12);
    for (int i = 0; i < 500; ++i) {
        const int tag = tags(generator);
        const Abacus old = a;
        // Read before the click. A tag that is not shown counts as inactive and is never looked
        // up.
        const bool wasActive = shown(a, tag) && piece(a, tag).active;
        a.click(tag);
        const QByteArray where = QByteArray("click ") + QByteArray::number(i) + " on " + QByteArray::number(tag);
        // A click on anything not shown must leave every entry unchanged, stale hidden balls
        // included.
        if (!shown(a, tag)) {
            QVERIFY2(abacusState(a) == abacusState(old), where.constData());
            continue;
        }
        // A shown piece always flips its mark. The whole layout is then rechecked: one run, every
        // place, and the count.
        QVERIFY2(piece(a, tag).active != wasActive, where.constData());
        QVERIFY2(oneRunAgainstTheStop(a), where.constData());
        QCOMPARE(misplaced(a), QStringList());
        QCOMPARE(a.activeCount(), ballsShown(a));
        // Kinds 2 and 3: the other side of the middle bar is untouched.
        if (kind != 1) {
            // The piece sits left of the middle bar with balls 1..groupSize, so it belongs to
            // their side.
            const bool leftClicked = tag <= abacus::groupSize || tag == quinte;
            for (int other = 1; other <= quinte; ++other) {
                const bool otherLeft = other <= abacus::groupSize || other == quinte;
                if (otherLeft != leftClicked)
                    QVERIFY2(pieceText(piece(a, other)) == pieceText(piece(old, other)), where.constData());
            }
        }
    }
}

// Balls 1..5 hidden in kind 3 keep stale marks, never count and never move.
void TestModel::hiddenBallsBesideTheFiveBallPieceNeverCountNorMove()
{
    Abacus a;
    a.typeBoulier = 2;
    a.initialPosition();
    a.showStandard(10);
    a.typeBoulier = 3;
    a.initialPosition();
    // Entries 3..7 are balls 1..5, which kind 2 showing 10 left active before the piece hid them.
    const QStringList hidden = abacusState(a).mid(3, 5);
    QVERIFY(hidden.at(0).endsWith(u" active"));
    // activeCount ignores those stale marks and gives 0 although five hidden balls are marked
    // active.
    QCOMPARE(a.activeCount(), 0);

    // Clicks on the hidden balls change neither the count nor their marks.
    for (int tag = 1; tag <= abacus::groupSize; ++tag)
        a.click(tag);
    QCOMPARE(a.activeCount(), 0);
    // Worked counts: showing 7 gives 7, the split view of 9 gives 9, laying out the left group
    // with 0 drops the piece and leaves 4, and clicking the piece gives 4 + groupSize = 9.
    a.showStandard(7);
    QCOMPARE(a.activeCount(), 7);
    a.showSplit(9);
    QCOMPARE(a.activeCount(), 9);
    a.layoutLeft(0);
    QCOMPARE(a.activeCount(), 4);
    a.click(quinte);
    QCOMPARE(a.activeCount(), 9);
    // After all these moves the hidden balls' entries are exactly as they were.
    QCOMPARE(abacusState(a).mid(3, 5), hidden);
}

// ---- Player ----

void TestModel::loadTakesTheLinesAndTheLevelLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("ligne");   // the last line read
    const QString heading = QStringLiteral("Ton niveau :");
    const QString results = QStringLiteral("Tes résultats :");
    const QString result = QStringLiteral("4-6-13 -> Niveau 11. Nombres 0 à 10 : 12 point(s).");
    // In a brand-new file the results heading is the last line, so it also becomes ligne.
    QTest::newRow("brand-new player") << QByteArray("Ton niveau :\n1\nTes r\xc3\xa9sultats :\n")
                                      << QStringList{heading, "1", results} << 1 << results;
    QTest::newRow("results") << goodFile << QStringList{heading, "12", results, result} << 12 << result;
    // CR LF endings give the same lines as LF, with no CR kept.
    QTest::newRow("CR LF") << QByteArray("Ton niveau :\r\n14\r\nTes r\xc3\xa9sultats :\r\n")
                           << QStringList{heading, "14", results} << 14 << results;
    // Without a final newline the last line still counts and becomes ligne.
    QTest::newRow("two lines, no final end") << QByteArray("Ton niveau :\n2") << QStringList{heading, "2"} << 2
                                             << "2";
    // Only the final newline ends a line; the blank line before it is kept as an empty line and
    // becomes ligne.
    QTest::newRow("empty last line") << QByteArray("Ton niveau :\n3\n\n") << QStringList{heading, "3", ""} << 3
                                     << "";
    // On load the heading is not checked and the level is not held to 1..32.
    QTest::newRow("level outside 1..32 kept") << QByteArray("x\n99\n") << QStringList{"x", "99"} << 99 << "99";
}

// A load takes every line, the level of the second one and the last line read.
void TestModel::loadTakesTheLinesAndTheLevelLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(int, niveau);
    QFETCH(QString, ligne);
    Player p;
    p.choose(QStringLiteral("Zoé"));
    // Both set before the load so the test shows that load replaces niveau and keeps joueur.
    p.niveau = 5;
    p.load(bytes);
    QCOMPARE(p.lines, lines);
    QCOMPARE(p.niveau, niveau);
    QCOMPARE(p.ligne, ligne);
    QCOMPARE(p.joueur, QStringLiteral("Zoé"));
    QVERIFY(p.charge);
}

void TestModel::badLevelLineLeavesThePlayerNotLoadedAtItsLevel_data()
{
    QTest::addColumn<bool>("reload");   // the player had loaded a good file before
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("a word") << false << QByteArray("Ton niveau :\ndeux\nTes r\xc3\xa9sultats :\n") << "deux";
    // The second line is the level line even when it is empty. The 1 after it is never read as the
    // level.
    QTest::newRow("empty level line") << false << QByteArray("Ton niveau :\n\n1\n") << "";
    // With fewer than two lines, the quoted level text in the error is empty.
    QTest::newRow("one line") << false << QByteArray("Ton niveau :\n") << "";
    QTest::newRow("empty file") << false << QByteArray() << "";
    // One past the largest int is refused as invalid rather than wrapped.
    QTest::newRow("past the largest int") << false << QByteArray("Ton niveau :\n2147483648\n") << "2147483648";
    QTest::newRow("reload: a word") << true << QByteArray("Ton niveau :\ndeux\n") << "deux";
    QTest::newRow("reload: empty file") << true << QByteArray() << "";
}

// A bad level line throws and leaves the player not loaded, without lines, at its level.
void TestModel::badLevelLineLeavesThePlayerNotLoadedAtItsLevel()
{
    QFETCH(bool, reload);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, quoted);
    Player p;
    p.choose(QStringLiteral("Zoé"));
    p.niveau = 7;
    // A good file first, so the failing load must also clear the lines and charge set by the
    // earlier one.
    if (reload)
        p.load(goodFile);
    // The level is 12 after the good file and 7 otherwise. A failed load must leave it as it is.
    const int level = p.niveau;
    try {
        p.load(bytes);
        QFAIL("the level line was accepted");
    } catch (const Failure &f) {
        // The message quotes the level line's text exactly, with an empty quote when there is
        // none.
        QCOMPARE(f.text(), QLatin1Char('"') + quoted + QStringLiteral("\" is an invalid integer"));
    }
    QCOMPARE(p.niveau, level);
    QCOMPARE(p.joueur, QStringLiteral("Zoé"));
    QVERIFY(!p.charge);
    QCOMPARE(p.lines, QStringList());
}

void TestModel::savedRecordHoldsWhatReadingTheFileBackGives_data()
{
    // A null array skips the load, so the record starts from nothing read.
    QTest::addColumn<QByteArray>("bytes");   // null: the player's file was never loaded
    QTest::addColumn<int>("niveau");         // the level saved
    QTest::addColumn<QString>("resultLine");
    const QString line = QStringLiteral("5-6-13 -> Niveau 3. Nombres 0 à 6 : 10 point(s).");
    QTest::newRow("brand-new file") << QByteArray("Ton niveau :\n3\nTes r\xc3\xa9sultats :\n") << 4 << line;
    QTest::newRow("results") << goodFile << 13 << line;
    // Mixed endings, including a lone CR: the saved file must hold no CR, whatever splitLines made
    // of them.
    QTest::newRow("CR LF and lone CR") << QByteArray("Ton niveau :\r\n3\r\nTes r\xc3\xa9sultats :\rold\r\n")
                                       << 3 << line;
    QTest::newRow("two lines") << QByteArray("Ton niveau :\n2\n") << 3 << line;
    QTest::newRow("two lines, no final end") << QByteArray("Ton niveau :\n2") << 2 << line;
    // A different heading is replaced on save, because the first two lines must be the standard
    // heading and the level.
    QTest::newRow("another heading") << QByteArray("Mon niveau\n5\nx") << 5 << line;
    // Byte-order marks, invalid UTF-8 and NUL bytes must come through a save and reload the same
    // as splitLines read them.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbfTon niveau :\n3\n\xef\xbb\xbfx\n") << 3 << line;
    QTest::newRow("invalid UTF-8") << QByteArray("Ton niveau :\n3\n\xff\xfe\n\xc3\na\xe2\x82\r\n\xed\xa0\x80\n\xc3")
                                   << 3 << line;
    QTest::newRow("NUL byte") << QByteArrayLiteral("Ton niveau :\n3\na\0b\n") << 3 << line;
    QTest::newRow("empty lines") << QByteArray("Ton niveau :\n3\n\n\nx\n\n") << 3 << line;
    // The largest int must be written and read back without loss.
    QTest::newRow("largest level") << QByteArray("Ton niveau :\n2147483647\n") << intMax << line;
    QTest::newRow("never loaded") << QByteArray() << 1 << line;
    // An empty result line is still added as the last line.
    QTest::newRow("empty result line") << goodFile << 12 << QString();
}

// After a save the record holds exactly what reading the written file back gives.
void TestModel::savedRecordHoldsWhatReadingTheFileBackGives()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, niveau);
    QFETCH(QString, resultLine);
    Player p;
    p.choose(QStringLiteral("Zoé"));
    if (!bytes.isNull())
        p.load(bytes);
    // Set after the load, so the saved level can differ from the file's level line.
    p.niveau = niveau;
    // The lines after the level line as splitLines reads them. A save must keep them in order
    // between the level line and the new result.
    const QStringList kept = splitLines(bytes).mid(2);

    // savedFile runs before saved, so the record that saved leaves must equal the bytes built from
    // the record before it.
    const QByteArray file = p.savedFile(resultLine);
    p.saved(resultLine);

    QVERIFY(!file.contains('\r'));
    QVERIFY(file.endsWith('\n'));
    QCOMPARE(p.lines, splitLines(file));
    QCOMPARE(p.lines.mid(0, 2), (QStringList{QStringLiteral("Ton niveau :"), QString::number(niveau)}));
    // Every line between the level line and the final one is the old file's tail.
    QCOMPARE(p.lines.mid(2, p.lines.size() - 3), kept);
    QCOMPARE(p.lines.constLast(), resultLine);

    // A fresh player loading the written bytes gets the same lines, level and ligne, so a save
    // round-trips.
    Player back;
    back.choose(QStringLiteral("Zoé"));
    back.load(file);
    QCOMPARE(back.lines, p.lines);
    QCOMPARE(back.niveau, p.niveau);
    QCOMPARE(back.ligne, p.ligne);
}

// ---- Game ----

void TestModel::applyLevelSetsTheRowOfTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("activityBefore");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("interval");
    // Level 33 is played as 29: niveau becomes 29 and that row supplies kind 3, representer, 4..9
    // and 750.
    QTest::newRow("13") << 13 << "representer" << 13 << 2 << "lire" << 0 << 5 << 500;
    QTest::newRow("33 plays as 29") << 33 << "lire" << 29 << 3 << "representer" << 4 << 9 << 750;
    // Level 0 keeps the activity played before (lire2 here) while kind, range and interval are
    // still set.
    QTest::newRow("0 keeps the activity") << 0 << "lire2" << 0 << 1 << "lire2" << 0 << 10 << 750;
}

// Applying a level sets its row (33 plays as 29), returns the interval and
// changes nothing else: a round of another level was played before it.
void TestModel::applyLevelSetsTheRowOfTheLevel()
{
    QFETCH(int, level);
    QFETCH(QString, activityBefore);
    QFETCH(int, played);
    QFETCH(int, kind);
    QFETCH(QString, activity);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, interval);
    Game game;
    // A round at another level with 3 points, so any field applyLevel should not touch would
    // differ from the snapshot.
    gamesteps::loadAt(game, levelOf(activityBefore));
    gamesteps::scorePoints(game, 3);
    game.loadPlayer(gamesteps::fileAtLevel(level));
    const QStringList before = describe(game);

    // The return value is the row's interval. Only kind, niveau, activite and the range may differ
    // afterward.
    QCOMPARE(game.applyLevel(), interval);
    QCOMPARE(describe(game), with(before, {{QStringLiteral("kind"), QString::number(kind)},
                                           {QStringLiteral("niveau"), QString::number(played)},
                                           {QStringLiteral("activite"), activity},
                                           {QStringLiteral("nombreMin"), QString::number(min)},
                                           {QStringLiteral("nombreMax"), QString::number(max)}}));
}

void TestModel::roundEndPassesFromTenPointsAndNamesTheLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("line");      // empty: the round ends without anything
    QTest::addColumn<QString>("verdict");
    const QString stay = QStringLiteral("Pas assez de points.\n\rTu restes au niveau %1.");
    const QString pass = QStringLiteral("Bravo !\n\rTu passes au niveau %1.");
    const QString line = QStringLiteral("5-6-13 -> Niveau %1. Nombres %2 à %3 : %4 point(s).");
    // Zero points produce neither a line nor a verdict, and niveau stays.
    QTest::newRow("0 points") << 3 << 0 << 3 << "" << "";
    QTest::newRow("1 point") << 3 << 1 << 3 << line.arg(3).arg(0).arg(6).arg(1) << stay.arg(3);
    QTest::newRow("9 points") << 3 << 9 << 3 << line.arg(3).arg(0).arg(6).arg(9) << stay.arg(3);
    // Ten is the threshold: 9 points stay at 3 and 10 points pass to 4.
    QTest::newRow("10 points") << 3 << 10 << 4 << line.arg(3).arg(0).arg(6).arg(10) << pass.arg(4);
    // Level 32 passes to 33 with 14 points; its line names range 2..10.
    QTest::newRow("level 32 passed") << 32 << 14 << 33 << line.arg(32).arg(2).arg(10).arg(14) << pass.arg(33);
}

// A round with points gives its line and verdict, passing from 10; with none
// nothing changes. Nothing else of the game changes either.
void TestModel::roundEndPassesFromTenPointsAndNamesTheLevel()
{
    QFETCH(int, level);
    QFETCH(int, points);
    QFETCH(int, after);
    QFETCH(QString, line);
    QFETCH(QString, verdict);
    Game game;
    gamesteps::loadAt(game, level);
    gamesteps::scorePoints(game, points);
    const QStringList before = describe(game);

    const std::optional<Game::RoundEnd> end = game.endRound(QDate(2013, 6, 5));
    // Only niveau may change, and only when the round passes.
    QCOMPARE(describe(game), with(before, {{QStringLiteral("niveau"), QString::number(after)}}));
    QCOMPARE(end.has_value(), !line.isEmpty());
    if (end) {
        QCOMPARE(end->line, line);
        // passed follows the 10-point threshold, and the verdict text names the level kept or
        // reached.
        QCOMPARE(end->passed, points >= 10);
        QCOMPARE(game.verdictText(end->passed), verdict);
    }
}

void TestModel::resultIsSavedOnceForALoadedPlayerWithPoints_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("joueur");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("charge");
    QTest::addColumn<bool>("mustSave");
    QTest::newRow("loaded player with points") << 3 << "Zoé" << false << true << true;
    QTest::newRow("no point") << 0 << "Zoé" << false << true << false;
    // The lowercase name "null" counts as nobody chosen, while "Null" is an ordinary name and
    // saves.
    QTest::newRow("nobody chosen") << 3 << "null" << false << true << false;
    QTest::newRow("already saved") << 3 << "Zoé" << true << true << false;
    // A failed load leaves charge false, and that alone blocks the save.
    QTest::newRow("file not loaded") << 3 << "Zoé" << false << false << false;
    QTest::newRow("Null is a name") << 3 << "Null" << false << true << true;
}

// Each condition of a save on its own stops it.
void TestModel::resultIsSavedOnceForALoadedPlayerWithPoints()
{
    QFETCH(int, points);
    QFETCH(QString, joueur);
    QFETCH(bool, saved);
    QFETCH(bool, charge);
    QFETCH(bool, mustSave);
    Game game;
    game.start(5);
    game.choosePlayer(joueur, joueur.toUtf8());
    if (charge)
        game.loadPlayer(gamesteps::fileAtLevel(3));
    else
        QVERIFY_THROWS_EXCEPTION(Failure, game.loadPlayer("Ton niveau :\ntrois\n"));
    // Level and round start either way, so mustSave is the only thing that differs between rows.
    game.applyLevel();
    game.startRound();
    gamesteps::scorePoints(game, points);
    if (saved)
        game.markSaved();
    QCOMPARE(game.mustSave(), mustSave);
}

void TestModel::validationScoresARightVerdictOnce_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<bool>("learning");
    QTest::addColumn<bool>("scored");     // the exercise was scored before
    QTest::addColumn<QString>("frame");
    QTest::addColumn<bool>("empty");      // the answer field is empty
    QTest::addColumn<QString>("outcome");
    QTest::newRow("lire, right") << "lire" << false << false << "right" << false << "scored";
    QTest::newRow("lire2, right") << "lire2" << false << false << "right" << false << "scored";
    // Representer ignores the answer field, so an empty field still scores when the placement is
    // judged right.
    QTest::newRow("representer, right, field unused") << "representer" << false << false << "right" << true << "scored";
    QTest::newRow("lire, wrong") << "lire" << false << false << "wrong" << false << "refused";
    // With no verdict the answer is refused, not treated as nothing typed, when the field holds
    // text.
    QTest::newRow("lire, not judged") << "lire" << false << false << "none" << false << "refused";
    QTest::newRow("representer, thumb not clicked") << "representer" << false << false << "none" << true << "refused";
    // In lire and lire2 an empty field takes precedence over the verdict, right or wrong.
    QTest::newRow("lire, empty field") << "lire" << false << false << "right" << true << "nothing typed";
    QTest::newRow("lire2, empty field") << "lire2" << false << false << "wrong" << true << "nothing typed";
    // Once scored, an exercise ignores validation whatever the field holds.
    QTest::newRow("already scored") << "lire" << false << true << "right" << false << "ignored";
    QTest::newRow("already scored, empty field") << "lire" << false << true << "right" << true << "ignored";
    QTest::newRow("learning, right") << "lire" << true << false << "right" << false << "ignored";
    QTest::newRow("learning, empty field") << "lire" << true << false << "none" << true << "ignored";
}

// Only a right verdict scores, once per exercise and never in learning mode;
// nothing else changes.
void TestModel::validationScoresARightVerdictOnce()
{
    QFETCH(QString, activity);
    QFETCH(bool, learning);
    QFETCH(bool, scored);
    QFETCH(QString, frame);
    QFETCH(bool, empty);
    QFETCH(QString, outcome);
    Game game;
    game.start(31);
    gamesteps::loadAt(game, levelOf(activity));
    game.startRound();
    gamesteps::scorePoints(game, 3);
    // Learning opens an exercise directly. Otherwise propose draws one for the level's activity.
    if (learning) {
        game.enterLearning();
        game.openExercise(*activityNamed(activity), 0, 10);
    } else {
        game.propose();
    }
    // A first right validation marks the exercise as scored. The verdict set after it is then the
    // one validated.
    if (scored) {
        gamesteps::judgeRight(game);
        QCOMPARE(game.validate(false), Game::Validation::Scored);
    }
    if (frame == u"right")
        gamesteps::judgeRight(game);
    else if (frame == u"wrong")
        gamesteps::judgeWrong(game);
    const QStringList before = describe(game);

    QCOMPARE(validationName(game.validate(empty)), outcome);
    // Scoring adds exactly one point (3 to 4), zeroes compteurAttente and sets pausing and
    // reponseValidee. Every other outcome leaves the game as it was.
    const QStringList expected = outcome == u"scored"
        ? with(before, {{QStringLiteral("points"), QStringLiteral("4")},
                        {QStringLiteral("compteurAttente"), QStringLiteral("0")},
                        {QStringLiteral("pausing"), QStringLiteral("1")},
                        {QStringLiteral("reponseValidee"), QStringLiteral("1")}})
        : before;
    QCOMPARE(describe(game), expected);
    // A second validation of the same answer scores nothing more.
    if (outcome == u"scored") {
        // The same answer validated twice is ignored and still changes nothing.
        QCOMPARE(validationName(game.validate(empty)), QStringLiteral("ignored"));
        QCOMPARE(describe(game), expected);
    }
}

void TestModel::exercisesDrawInRangeAndNeverRepeat_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("lowest");
    // For lire and representer the lowest draw is min + 1: 0..5 draws 1..5, and -1..1 can only
    // alternate 0 and 1 because a number never repeats.
    QTest::newRow("lire 0..5, kind 1") << "lire" << 1 << 0 << 5 << 1;
    QTest::newRow("lire 4..8, kind 2") << "lire" << 2 << 4 << 8 << 5;
    QTest::newRow("lire 0..10, kind 3") << "lire" << 3 << 0 << 10 << 1;
    QTest::newRow("lire -1..1: 0 and 1 in turn") << "lire" << 1 << -1 << 1 << 0;
    QTest::newRow("representer 0..10, kind 1") << "representer" << 1 << 0 << 10 << 1;
    QTest::newRow("representer 4..9, kind 3") << "representer" << 3 << 4 << 9 << 5;
    // Lire2 ignores min. Its lowest draw is 2 in kinds 1 and 2, and 6 in kind 3, where the left
    // group is the piece.
    QTest::newRow("lire2 up to 5, kind 1") << "lire2" << 1 << 0 << 5 << 2;
    QTest::newRow("lire2 up to 10, kind 2, min unused") << "lire2" << 2 << 7 << 10 << 2;
    QTest::newRow("lire2 up to 9, kind 3") << "lire2" << 3 << 0 << 9 << 6;
}

// Each exercise draws in its range, never the previous number, and lays out
// the abacus for it, whatever the exercise before (of the other way of
// answering) left: a verdict, moved balls, movable balls or not.
void TestModel::exercisesDrawInRangeAndNeverRepeat()
{
    QFETCH(QString, activity);
    QFETCH(int, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, lowest);
    const Activity tested = *activityNamed(activity);
    const bool representer = tested == Activity::Representer;
    const Activity other = representer ? Activity::Lire : Activity::Representer;
    // A clock the test moves by hand, shared with the game, so the tops read at each draw depend
    // on the loop index alone.
    const auto clock = std::make_shared<ManualClock>();
    Game game(clock);
    game.start(20240611u + unsigned(kind));
    game.chooseKind(kind);
    QSet<int> seen;
    for (int i = 0; i < 300; ++i) {
        // The other activity's exercise comes first with a typed verdict and both groups laid out,
        // so the tested exercise starts from a disturbed state.
        game.openExercise(other, 0, 10);
        game.judgeTyped(QStringLiteral("99"));
        game.layoutRight(3);
        game.layoutLeft(5);
        const int previous = game.nombre();
        // Advances 0, 1 or 2 tops periods, so draws happen at differing tops.
        clock->advanceMs(qint64(i % 3) * Game::topsPeriodMs);

        game.openExercise(tested, min, max);

        QVERIFY2(game.nombre() >= lowest && game.nombre() <= max, qPrintable(QString::number(game.nombre())));
        QVERIFY(game.nombre() != previous);
        // Opening an exercise records the new number as the previous one for the next draw.
        QCOMPARE(game.nombrePrecedent(), game.nombre());
        QCOMPARE(game.frame(), verdict::none);
        // Only representer makes the balls movable and leaves the abacus at rest; the reading
        // activities show the number.
        QCOMPARE(game.boulesMobiles(), representer);
        QCOMPARE(game.abacus().typeBoulier, kind);
        QCOMPARE(misplaced(game.abacus()), QStringList());
        QCOMPARE(game.abacus().activeCount(), representer ? 0 : game.nombre());
        // In lire2 the left group holds nombre / 2 balls in integer division (7 gives 3), or in
        // kind 3 the piece.
        if (tested == Activity::Lire2) {
            // The left group holds its share: half, or the five-ball piece.
            const QList<int> active = activeShown(game.abacus());
            const auto left = std::count_if(active.cbegin(), active.cend(), [](int t) { return t <= 5; });
            if (kind == 3)
                QVERIFY(active.contains(quinte));
            else
                QCOMPARE(int(left), game.nombre() / 2);
        }
        seen.insert(game.nombre());
    }
    // Over 300 draws every value from lowest to max turns up.
    QCOMPARE(seen.size(), max - lowest + 1);
}

void TestModel::refusedRangeChangesNothingInTheGame_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("lire up to 11, past the ten balls") << "lire" << 1 << 0 << 11;
    QTest::newRow("lire up to 12") << "lire" << 2 << 0 << 12;
    // Per the rows' names, a range with one drawable value is refused, as is one with none.
    QTest::newRow("lire, one value") << "lire" << 1 << 9 << 10;
    QTest::newRow("lire, no value") << "lire" << 3 << 10 << 10;
    // A minimum above the maximum is refused without arithmetic on it overflowing into an accepted
    // range.
    QTest::newRow("lire above the largest int") << "lire" << 1 << intMax << 10;
    QTest::newRow("representer up to 11") << "representer" << 3 << 0 << 11;
    QTest::newRow("representer, only 0") << "representer" << 2 << -5 << 0;
    QTest::newRow("lire2 up to 11") << "lire2" << 2 << 0 << 11;
    // Lire2 is refused when the only draw would be 2 in kind 2 or 6 in kind 3, and when kind 3 is
    // capped at 5.
    QTest::newRow("lire2 kind 2, only 2") << "lire2" << 2 << 0 << 2;
    QTest::newRow("lire2 kind 3, only 6") << "lire2" << 3 << 0 << 6;
    QTest::newRow("lire2 kind 3, up to 5") << "lire2" << 3 << 0 << 5;
}

// A range that cannot be drawn or shown throws before anything changes,
// generator included: a twin game brought to the same state draws the same
// next number.
void TestModel::refusedRangeChangesNothingInTheGame()
{
    QFETCH(QString, activity);
    QFETCH(int, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    const Activity tested = *activityNamed(activity);
    // A stopped clock: the twins' draws read the same tops.
    const auto clock = std::make_shared<ManualClock>();
    // Both games go through the same seeded steps, so they match in every described entry and in
    // their generators.
    const auto prepare = [&](Game &game) {
        game.start(77);
        game.choosePlayer(QStringLiteral("Zoé"), "Zo\xc3\xa9");
        game.loadPlayer(goodFile);
        game.applyLevel();
        game.startRound();
        gamesteps::scorePoints(game, 2);
        game.chooseKind(kind);
        // The opposite of what the exercise would set.
        game.openExercise(tested == Activity::Representer ? Activity::Lire : Activity::Representer, 0, 10);
        game.judgeTyped(QStringLiteral("99"));
        game.layoutRight(4);
    };
    Game game(clock);
    prepare(game);
    Game twin(clock);
    prepare(twin);
    const QStringList before = describe(game);
    QCOMPARE(describe(twin), before);

    // The refused range throws before any field changes.
    QVERIFY_THROWS_EXCEPTION(Failure, game.openExercise(tested, min, max));
    QCOMPARE(describe(game), before);

    // Had the refused call drawn from the generator, this game would now draw a different number
    // from its twin.
    game.openExercise(Activity::Lire, 0, 10);
    twin.openExercise(Activity::Lire, 0, 10);
    QCOMPARE(game.nombre(), twin.nombre());
}

// Learning mode reopens on its last kind, at rest and at 0, leaving the round's state alone.
void TestModel::learningModeKeepsItsKindBetweenVisits()
{
    Game game;
    game.start(3);
    gamesteps::loadAt(game, 20);
    game.startRound();
    gamesteps::scorePoints(game, 4);
    game.propose();
    gamesteps::judgeRight(game);
    const QStringList beforeLearning = describe(game);
    const Activity activite = game.activite();

    // The first visit opens on kind 1, at number 0, with no verdict and the abacus at rest.
    game.enterLearning();
    QCOMPARE(game.modeApprentissage(), 1);
    QCOMPARE(game.screen(), Game::Screen::Learning);
    QCOMPARE(game.abacus().typeBoulier, 1);
    QCOMPARE(game.nombre(), 0);
    QCOMPARE(game.frame(), verdict::none);
    QCOMPARE(game.abacus().activeCount(), 0);
    QCOMPARE(misplaced(game.abacus()), QStringList());

    game.chooseKind(3);
    QCOMPARE(game.abacus().typeBoulier, 3);
    QVERIFY(game.abacus().quinteShown);
    QCOMPARE(game.abacus().activeCount(), 0);
    game.openExercise(Activity::Representer, 0, 10);
    // Clicking the piece counts groupSize balls. A placement verdict is then set, yet validation
    // in learning is ignored.
    game.clickPiece(quinte);
    QCOMPARE(game.abacus().activeCount(), 5);
    game.judgePlacement();
    QCOMPARE(validationName(game.validate(true)), QStringLiteral("ignored"));

    // Leaving returns to choosing a player and remembers kind 3 as the learning kind. The abacus
    // is at rest, and the round's points, activity, range 2..8 and level 20 stay as they were.
    game.leaveLearning();
    QCOMPARE(game.modeApprentissage(), 0);
    QCOMPARE(game.screen(), Game::Screen::ChoosingPlayer);
    QCOMPARE(game.typeBoulierApprentissage(), 3);
    QCOMPARE(game.abacus().typeBoulier, 3);
    QCOMPARE(game.nombre(), 0);
    QCOMPARE(game.frame(), verdict::none);
    QCOMPARE(game.abacus().activeCount(), 0);
    QCOMPARE(misplaced(game.abacus()), QStringList());
    QCOMPARE(game.points(), 4);
    QCOMPARE(game.activite(), activite);
    QCOMPARE(game.nombreMin(), 2);
    QCOMPARE(game.nombreMax(), 8);
    QCOMPARE(game.player().niveau, 20);
    // Confirms the 4 points were already there before learning began.
    QVERIFY(beforeLearning.contains(QStringLiteral("points 4")));

    // A new level and initial position put the abacus on kind 1. Entering learning again restores
    // the remembered kind 3 with its piece.
    game.loadPlayer(gamesteps::fileAtLevel(5));
    game.applyLevel();
    game.initialPosition();
    QCOMPARE(game.abacus().typeBoulier, 1);
    game.enterLearning();
    QCOMPARE(game.abacus().typeBoulier, 3);
    QVERIFY(game.abacus().quinteShown);
}

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
