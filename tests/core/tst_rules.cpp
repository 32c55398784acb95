// SPDX-License-Identifier: GPL-3.0-or-later
// The pure rules, each as a table: what a click moves, how a number splits
// over the two groups, what every level sets up, the round clock's pace, and
// how a typed answer, a ball placement and a typed key are judged.

#include "core/abacus/geometry.h"
#include "core/abacus/movement.h"
#include "core/exercises/answer.h"
#include "core/game/levels.h"

#include <QtTest>
#include <limits>

using namespace calimbra;

namespace {
constexpr int quinte = abacus::quinteTag;
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// "L5 R0": the group layouts in the order they are called.
QString movesText(const QList<abacus::GroupLayout> &moves)
{
    QStringList parts;
    for (const abacus::GroupLayout &m : moves)
        parts << (m.group == abacus::GroupLayout::Left ? QStringLiteral("L") : QStringLiteral("R"))
                     + QString::number(m.count);
    return parts.join(u' ');
}

// "0/0 1/0 ...": the left/right counts of split(kind, n) for n = from..10.
QString splitsText(abacus::Split (*split)(int, int), int kind, int from)
{
    QStringList parts;
    for (int n = from; n <= abacus::ballCount; ++n) {
        const abacus::Split s = split(kind, n);
        parts << QStringLiteral("%1/%2").arg(s.left).arg(s.right);
    }
    return parts.join(u' ');
}

// The verdict colours by name, so that a row reads as the rule it states.
QString verdictName(std::optional<quint32> v)
{
    if (!v)
        return QStringLiteral("none");
    if (*v == 0x00FF00)
        return QStringLiteral("right");
    if (*v == 0xFF7800)
        return QStringLiteral("wrong");
    return QStringLiteral("colour %1").arg(*v, 6, 16, QLatin1Char('0'));
}
} // namespace

class TestRules : public QObject
{
    Q_OBJECT

private slots:
    void clickPushesTheBallWithEveryBallInItsWay_data();
    void clickPushesTheBallWithEveryBallInItsWay();
    void clickOnAPieceTheKindDoesNotShowMovesNothing_data();
    void clickOnAPieceTheKindDoesNotShowMovesNothing();
    void numbersSplitOverTheTwoGroups_data();
    void numbersSplitOverTheTwoGroups();
    void everyLevelSetsItsKindActivityRangeAndPace_data();
    void everyLevelSetsItsKindActivityRangeAndPace();
    void roundPaceFollowsTheLargestNumber_data();
    void roundPaceFollowsTheLargestNumber();
    void typedAnswerIsRightOnlyAsThePlainDecimalNumber_data();
    void typedAnswerIsRightOnlyAsThePlainDecimalNumber();
    void placementIsRightOnlyWithTheNumberOfBalls_data();
    void placementIsRightOnlyWithTheNumberOfBalls();
    void answerFieldLetsDigitsBackspaceAndEnterThrough_data();
    void answerFieldLetsDigitsBackspaceAndEnterThrough();
    void answerFieldRefusesEveryOtherKey_data();
    void answerFieldRefusesEveryOtherKey();
};

void TestRules::clickPushesTheBallWithEveryBallInItsWay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("moves");
    // Kind 1: one run from ball 1 across both groups.
    QTest::newRow("1: inactive 1") << 1 << 1 << false << "L1";
    QTest::newRow("1: active 1") << 1 << 1 << true << "L0 R0";
    QTest::newRow("1: inactive 3") << 1 << 3 << false << "L3";
    QTest::newRow("1: active 3") << 1 << 3 << true << "L2 R0";
    QTest::newRow("1: inactive 5") << 1 << 5 << false << "L5";
    QTest::newRow("1: active 5") << 1 << 5 << true << "L4 R0";
    QTest::newRow("1: inactive 6") << 1 << 6 << false << "R1 L5";
    QTest::newRow("1: active 6") << 1 << 6 << true << "R0";
    QTest::newRow("1: inactive 8") << 1 << 8 << false << "R3 L5";
    QTest::newRow("1: active 8") << 1 << 8 << true << "R2";
    QTest::newRow("1: inactive 10") << 1 << 10 << false << "R5 L5";
    QTest::newRow("1: active 10") << 1 << 10 << true << "R4";
    // Kind 2: one run on each side of the middle bar, the other side untouched.
    QTest::newRow("2: inactive 1") << 2 << 1 << false << "L5";
    QTest::newRow("2: active 1") << 2 << 1 << true << "L4";
    QTest::newRow("2: inactive 3") << 2 << 3 << false << "L3";
    QTest::newRow("2: active 3") << 2 << 3 << true << "L2";
    QTest::newRow("2: inactive 5") << 2 << 5 << false << "L1";
    QTest::newRow("2: active 5") << 2 << 5 << true << "L0";
    QTest::newRow("2: inactive 6") << 2 << 6 << false << "R1";
    QTest::newRow("2: active 6") << 2 << 6 << true << "R0";
    QTest::newRow("2: inactive 8") << 2 << 8 << false << "R3";
    QTest::newRow("2: active 8") << 2 << 8 << true << "R2";
    QTest::newRow("2: inactive 10") << 2 << 10 << false << "R5";
    QTest::newRow("2: active 10") << 2 << 10 << true << "R4";
    // Kind 3: the right group as kind 2, the five-ball piece all or nothing.
    QTest::newRow("3: inactive 6") << 3 << 6 << false << "R1";
    QTest::newRow("3: active 6") << 3 << 6 << true << "R0";
    QTest::newRow("3: inactive 10") << 3 << 10 << false << "R5";
    QTest::newRow("3: active 10") << 3 << 10 << true << "R4";
    QTest::newRow("3: inactive piece") << 3 << quinte << false << "L5";
    QTest::newRow("3: active piece") << 3 << quinte << true << "L0";
}

// Each click lays out exactly the groups of its row, in that order.
void TestRules::clickPushesTheBallWithEveryBallInItsWay()
{
    QFETCH(int, kind);
    QFETCH(int, tag);
    QFETCH(bool, active);
    QFETCH(QString, moves);
    QCOMPARE(movesText(abacus::clickMoves(kind, tag, active)), moves);
}

void TestRules::clickOnAPieceTheKindDoesNotShowMovesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("active");
    for (bool active : {false, true}) {
        const char *state = active ? "active" : "inactive";
        // Balls 1..5 are hidden beside the five-ball piece.
        for (int tag : {1, 3, 5})
            QTest::addRow("3: hidden %s ball %d", state, tag) << 3 << tag << active;
        QTest::addRow("1: %s piece", state) << 1 << quinte << active;
        QTest::addRow("2: %s piece", state) << 2 << quinte << active;
        for (int kind : {1, 2, 3}) {
            QTest::addRow("%d: %s tag 0", kind, state) << kind << 0 << active;
            QTest::addRow("%d: %s tag 12", kind, state) << kind << 12 << active;
            QTest::addRow("%d: %s tag -1", kind, state) << kind << -1 << active;
        }
        for (int kind : {0, 4, -1}) {
            QTest::addRow("kind %d: %s ball 3", kind, state) << kind << 3 << active;
            QTest::addRow("kind %d: %s ball 8", kind, state) << kind << 8 << active;
            QTest::addRow("kind %d: %s piece", kind, state) << kind << quinte << active;
        }
    }
}

// A piece the kind does not show, an unknown tag or an unknown kind: no layout.
void TestRules::clickOnAPieceTheKindDoesNotShowMovesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, tag);
    QFETCH(bool, active);
    QCOMPARE(movesText(abacus::clickMoves(kind, tag, active)), QString());
}

void TestRules::numbersSplitOverTheTwoGroups_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("splits");   // left/right for n = from..10
    // Kind 1 fills from ball 1 on; kinds 2 and 3 give the left group a block of five.
    QTest::newRow("standard, kind 1") << true << 1 << 0 << "0/0 1/0 2/0 3/0 4/0 5/0 5/1 5/2 5/3 5/4 5/5";
    QTest::newRow("standard, kind 2") << true << 2 << 0 << "0/0 0/1 0/2 0/3 0/4 5/0 5/1 5/2 5/3 5/4 5/5";
    QTest::newRow("standard, kind 3") << true << 3 << 0 << "0/0 0/1 0/2 0/3 0/4 5/0 5/1 5/2 5/3 5/4 5/5";
    // "lire2" from its smallest number: halves with the larger on the right,
    // or the five-ball piece and the rest.
    QTest::newRow("lire2, kind 1") << false << 1 << 2 << "1/1 1/2 2/2 2/3 3/3 3/4 4/4 4/5 5/5";
    QTest::newRow("lire2, kind 2") << false << 2 << 2 << "1/1 1/2 2/2 2/3 3/3 3/4 4/4 4/5 5/5";
    QTest::newRow("lire2, kind 3") << false << 3 << 6 << "5/1 5/2 5/3 5/4 5/5";
}

// Every number of the range gives each group its count of active balls.
void TestRules::numbersSplitOverTheTwoGroups()
{
    QFETCH(bool, standard);
    QFETCH(int, kind);
    QFETCH(int, from);
    QFETCH(QString, splits);
    QCOMPARE(splitsText(standard ? abacus::standardSplit : abacus::lire2Split, kind, from), splits);
}

void TestRules::everyLevelSetsItsKindActivityRangeAndPace_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("interval");
    struct Row { int kind; const char *activity; int min; int max; int interval; };
    static const Row rows[] = {
        {1, "lire", 0, 5, 500},         {1, "representer", 0, 5, 500},   // 1, 2
        {1, "lire", 0, 6, 600},         {1, "representer", 0, 6, 600},   // 3, 4
        {1, "lire", 0, 7, 650},         {1, "representer", 0, 7, 650},   // 5, 6
        {1, "lire", 4, 8, 700},         {1, "representer", 4, 8, 700},   // 7, 8
        {1, "lire", 4, 9, 750},         {1, "representer", 4, 9, 750},   // 9, 10
        {1, "lire", 0, 10, 750},        {1, "representer", 0, 10, 750},  // 11, 12
        {2, "lire", 0, 5, 500},         {2, "lire2", 0, 5, 500},         // 13, 14
        {2, "representer", 0, 5, 500},  {2, "lire", 0, 6, 600},          // 15, 16
        {2, "lire2", 0, 6, 600},        {2, "representer", 0, 6, 600},   // 17, 18
        {2, "lire", 3, 8, 700},         {2, "lire2", 2, 8, 700},         // 19, 20
        {2, "representer", 3, 8, 700},  {2, "lire", 4, 10, 750},         // 21, 22
        {2, "lire2", 2, 10, 750},       {2, "representer", 4, 10, 750},  // 23, 24
        {3, "lire", 0, 8, 700},         {3, "representer", 0, 8, 700},   // 25, 26
        {3, "lire", 4, 9, 750},         {3, "lire2", 5, 9, 750},         // 27, 28
        {3, "representer", 4, 9, 750},  {3, "lire", 2, 10, 750},         // 29, 30
        {3, "lire2", 5, 10, 750},       {3, "representer", 2, 10, 750},  // 31, 32
    };
    for (int level = 1; level <= 32; ++level) {
        const Row &r = rows[level - 1];
        QTest::addRow("level %d", level) << level << level << r.kind << QString::fromLatin1(r.activity)
                                         << r.min << r.max << r.interval;
    }
    // Above 32 the level is played as 29.
    for (int level : {33, 99, intMax})
        QTest::addRow("level %d", level) << level << 29 << 3 << "representer" << 4 << 9 << 750;
    // 0 and below match no row: kind 1, 0..10, and the activity in force kept.
    for (int level : {0, -4, intMin})
        QTest::addRow("level %d", level) << level << level << 1 << "lire2" << 0 << 10 << 750;
}

// The level table row by row, and the levels outside 1..32.
void TestRules::everyLevelSetsItsKindActivityRangeAndPace()
{
    QFETCH(int, level);
    QFETCH(int, played);
    QFETCH(int, kind);
    QFETCH(QString, activity);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, interval);
    const LevelSetup setup = levelSetup(level, Activity::Lire2);
    QCOMPARE(setup.niveau, played);
    QCOMPARE(setup.typeBoulier, kind);
    QCOMPARE(activityName(setup.activite), activity);
    QCOMPARE(setup.nombreMin, min);
    QCOMPARE(setup.nombreMax, max);
    QCOMPARE(setup.interval, interval);
}

void TestRules::roundPaceFollowsTheLargestNumber_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("interval");
    QTest::newRow("5") << 5 << 500;
    QTest::newRow("6") << 6 << 600;
    QTest::newRow("7") << 7 << 650;
    QTest::newRow("8") << 8 << 700;
    QTest::newRow("9") << 9 << 750;
    QTest::newRow("10") << 10 << 750;
    QTest::newRow("4 keeps 500") << 4 << 500;
    QTest::newRow("11 keeps 500") << 11 << 500;
    QTest::newRow("0 keeps 500") << 0 << 500;
    QTest::newRow("-7 keeps 500") << -7 << 500;
    QTest::newRow("largest int keeps 500") << intMax << 500;
}

// The round clock's interval in ms for each largest number of a level.
void TestRules::roundPaceFollowsTheLargestNumber()
{
    QFETCH(int, max);
    QFETCH(int, interval);
    QCOMPARE(roundInterval(max), interval);
}

void TestRules::typedAnswerIsRightOnlyAsThePlainDecimalNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("7") << "7" << 7 << "right";
    QTest::newRow("leading zero") << "07" << 7 << "wrong";
    QTest::newRow("plus sign") << "+7" << 7 << "wrong";
    QTest::newRow("minus sign") << "-7" << 7 << "wrong";
    QTest::newRow("leading blank") << " 7" << 7 << "wrong";
    QTest::newRow("trailing blank") << "7 " << 7 << "wrong";
    QTest::newRow("trailing line end") << "7\n" << 7 << "wrong";
    QTest::newRow("70") << "70" << 7 << "wrong";
    QTest::newRow("another number") << "6" << 7 << "wrong";
    QTest::newRow("arabic-indic seven") << QStringLiteral("\u0667") << 7 << "wrong";
    QTest::newRow("fullwidth seven") << QStringLiteral("\uFF17") << 7 << "wrong";
    QTest::newRow("a word") << "sept" << 7 << "wrong";
    QTest::newRow("empty keeps the verdict") << "" << 7 << "none";
    QTest::newRow("1 on the way to 10") << "1" << 10 << "wrong";
    QTest::newRow("10") << "10" << 10 << "right";
    QTest::newRow("010") << "010" << 10 << "wrong";
    QTest::newRow("0") << "0" << 0 << "right";
    QTest::newRow("00") << "00" << 0 << "wrong";
    QTest::newRow("-0") << "-0" << 0 << "wrong";
    QTest::newRow("empty for 0") << "" << 0 << "none";
}

// Green only for the plain decimal number, orange for other text, no verdict for none.
void TestRules::typedAnswerIsRightOnlyAsThePlainDecimalNumber()
{
    QFETCH(QString, text);
    QFETCH(int, nombre);
    QFETCH(QString, verdict);
    QCOMPARE(verdictName(typedVerdict(text, nombre)), verdict);
}

void TestRules::placementIsRightOnlyWithTheNumberOfBalls_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("nombre");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("7 of 7") << 7 << 7 << "right";
    QTest::newRow("one short") << 6 << 7 << "wrong";
    QTest::newRow("one over") << 8 << 7 << "wrong";
    QTest::newRow("none for 0") << 0 << 0 << "right";
    QTest::newRow("none for 3") << 0 << 3 << "wrong";
    QTest::newRow("ten of 10") << 10 << 10 << "right";
    QTest::newRow("the piece alone for 10") << 5 << 10 << "wrong";
}

// A placement is right (green) or wrong (orange), never without a verdict.
void TestRules::placementIsRightOnlyWithTheNumberOfBalls()
{
    QFETCH(int, count);
    QFETCH(int, nombre);
    QFETCH(QString, verdict);
    QCOMPARE(verdictName(placementVerdict(count, nombre)), verdict);
}

void TestRules::answerFieldLetsDigitsBackspaceAndEnterThrough_data()
{
    QTest::addColumn<QChar>("key");
    for (char digit = '0'; digit <= '9'; ++digit)
        QTest::addRow("%c", digit) << QChar::fromLatin1(digit);
    QTest::newRow("backspace") << QChar(u'\b');
    QTest::newRow("Enter") << QChar(u'\r');
}

// The keys the answer field takes.
void TestRules::answerFieldLetsDigitsBackspaceAndEnterThrough()
{
    QFETCH(QChar, key);
    QVERIFY(keyPasses(key));
}

void TestRules::answerFieldRefusesEveryOtherKey_data()
{
    QTest::addColumn<QChar>("key");
    QTest::newRow("/ just below 0") << QChar(u'/');
    QTest::newRow(": just above 9") << QChar(u':');
    QTest::newRow("letter") << QChar(u'a');
    QTest::newRow("blank") << QChar(u' ');
    QTest::newRow("plus") << QChar(u'+');
    QTest::newRow("minus") << QChar(u'-');
    QTest::newRow("line feed") << QChar(u'\n');
    QTest::newRow("tab") << QChar(u'\t');
    QTest::newRow("null") << QChar(u'\0');
    QTest::newRow("delete") << QChar(u'\x7f');
    QTest::newRow("arabic-indic zero") << QChar(u'\u0660');
    QTest::newRow("arabic-indic seven") << QChar(u'\u0667');
    QTest::newRow("fullwidth seven") << QChar(u'\uFF17');
    QTest::newRow("superscript two") << QChar(u'\u00B2');
    QTest::newRow("one half") << QChar(u'\u00BD');
    // A key narrowed to one byte would pass as '0' or as Enter.
    QTest::newRow("I with dot, low byte of 0") << QChar(u'\u0130');
    QTest::newRow("c with caron, low byte of Enter") << QChar(u'\u010D');
}

// Every other key is discarded, other digits of Unicode included.
void TestRules::answerFieldRefusesEveryOtherKey()
{
    QFETCH(QChar, key);
    QVERIFY(!keyPasses(key));
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
