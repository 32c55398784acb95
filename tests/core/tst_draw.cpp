// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of a number: its range, the rule against repeating the previous
// number, the formula (r + tops) mod (max + 1), the refusal of ranges it could
// never satisfy, and the rules of "lire2".

#include "core/abacus/geometry.h"
#include "core/abacus/kinds.h"
#include "core/exercises/draw.h"
#include "core/common/errors.h"

#include <QSet>
#include <QtTest>
#include <limits>

using namespace calimbra;

namespace {
// Gives the scripted values in turn, then starts again; counts its calls.
struct Script
{
    QList<int> values;
    int calls = 0;
    int operator()() { return values.at(calls++ % values.size()); }
};
} // namespace

class TestDraw : public QObject
{
    Q_OBJECT

private slots:

    void drawsStayInRangeAndNeverRepeat_data();
    void drawsStayInRangeAndNeverRepeat();
    void currentValueIsTestedBeforeAnyReplacement();
    void replacementFollowsTheFormula_data();
    void replacementFollowsTheFormula();
    void refusedRangesDrawNothing_data();
    void refusedRangesDrawNothing();
    void exercisesRefuseMoreThanTenBalls_data();
    void exercisesRefuseMoreThanTenBalls();
    void lire2BoundAndSplitFollowTheKind_data();
    void lire2BoundAndSplitFollowTheKind();

private:
    std::mt19937 generator{20240611};
};

void TestDraw::drawsStayInRangeAndNeverRepeat_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("max");
    QTest::addColumn<qint64>("tops");
    QTest::newRow("lire 4..8: 5 to 8") << 5 << 8 << qint64(0);
    QTest::newRow("lire 0..5: never 0, 5 can come") << 1 << 5 << qint64(3);
    QTest::newRow("lire 0..10") << 1 << 10 << qint64(1234);
    QTest::newRow("lire2 kind 3, max 9: 6 to 9") << abacus::kindOf(3).splitLowest << 9 << qint64(77);
    QTest::newRow("lire2 kind 2, max 5") << abacus::kindOf(2).splitLowest << 5 << qint64(5);
    QTest::newRow("largest accepted max") << 1 << 11 << qint64(11);
    QTest::newRow("two values only") << 9 << 10 << qint64(0);
    QTest::newRow("tops near its limit") << 1 << 10 << std::numeric_limits<qint64>::max();
}

// Every value drawn lies in lowest..max and differs from the one before, and
// over many exercises every acceptable value comes up.
void TestDraw::drawsStayInRangeAndNeverRepeat()
{
    QFETCH(int, lowest);
    QFETCH(int, max);
    QFETCH(qint64, tops);
    // As after start-up: the number and the previous number are both 0.
    int nombre = 0;
    int previous = 0;
    QSet<int> seen;
    for (int i = 0; i < 400; ++i) {
        nombre = drawNumber(nombre, previous, lowest, max, tops, [this] { return randomDozen(generator); });
        QVERIFY2(nombre >= lowest && nombre <= max, qPrintable(QString::number(nombre)));
        QVERIFY(nombre != previous);
        previous = nombre;
        seen.insert(nombre);
        if (i % 7 == 0 && tops < std::numeric_limits<qint64>::max())
            ++tops;
    }
    QCOMPARE(seen.size(), max - lowest + 1);
}

// An acceptable current value is kept without drawing; the first draw after
// start-up (0 and 0) must replace the 0.
void TestDraw::currentValueIsTestedBeforeAnyReplacement()
{
    Script script{{4}};
    QCOMPARE(drawNumber(3, 7, 1, 10, 0, std::ref(script)), 3);
    QCOMPARE(script.calls, 0);
    QCOMPARE(drawNumber(0, 0, 1, 10, 0, std::ref(script)), 4);
    QCOMPARE(script.calls, 1);
    // Out of range, an old value is replaced too.
    QCOMPARE(drawNumber(9, 2, 1, 5, 0, std::ref(script)), 4);
}

void TestDraw::replacementFollowsTheFormula_data()
{
    QTest::addColumn<QList<int>>("r");
    QTest::addColumn<qint64>("tops");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("calls");
    QTest::newRow("r + tops below max + 1") << QList<int>{5} << qint64(3) << 1 << 10 << 0 << 8 << 1;
    QTest::newRow("folded modulo max + 1") << QList<int>{11} << qint64(7) << 1 << 10 << 0 << 7 << 1;
    QTest::newRow("0 refused, next r taken") << QList<int>{4, 6} << qint64(1) << 1 << 4 << 0 << 2 << 2;
    QTest::newRow("previous refused") << QList<int>{2, 3} << qint64(0) << 1 << 10 << 2 << 3 << 2;
    QTest::newRow("below the bound refused") << QList<int>{0, 1, 2, 6} << qint64(0) << 5 << 8 << 0 << 6 << 4;
    // 11 x 800000000000000000 + 3: a huge tops counts as 3 modulo 11.
    QTest::newRow("huge tops") << QList<int>{5} << qint64(8800000000000000003) << 1 << 10 << 0 << 8 << 1;
}

void TestDraw::replacementFollowsTheFormula()
{
    QFETCH(QList<int>, r);
    QFETCH(qint64, tops);
    QFETCH(int, lowest);
    QFETCH(int, max);
    QFETCH(int, previous);
    QFETCH(int, expected);
    QFETCH(int, calls);
    Script script{r};
    QCOMPARE(drawNumber(previous, previous, lowest, max, tops, std::ref(script)), expected);
    QCOMPARE(script.calls, calls);
}

void TestDraw::refusedRangesDrawNothing_data()
{
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("message");
    const QString tooLarge = QStringLiteral("Tirage impossible : le plus grand nombre demandé (%1) dépasse 11.");
    const QString tooFew = QStringLiteral("Tirage impossible : il faut au moins deux nombres possibles de %1 à %2.");
    QTest::newRow("max 12") << qint64(1) << 12 << tooLarge.arg(12);
    QTest::newRow("one value") << qint64(5) << 5 << tooFew.arg(5).arg(5);
    QTest::newRow("no value") << qint64(6) << 3 << tooFew.arg(6).arg(3);
    QTest::newRow("negative max") << qint64(-3) << -1 << tooFew.arg(0).arg(-1);
    QTest::newRow("bound past any int") << qint64(std::numeric_limits<int>::max()) + 1 << 10
                                        << tooFew.arg(qint64(std::numeric_limits<int>::max()) + 1).arg(10);
}

// The refusal comes before the first draw, so it can never loop.
void TestDraw::refusedRangesDrawNothing()
{
    QFETCH(qint64, lowest);
    QFETCH(int, max);
    QFETCH(QString, message);
    Script script{{0}};
    try {
        drawNumber(0, 0, lowest, max, 0, std::ref(script));
        QFAIL("the range was accepted");
    } catch (const Failure &f) {
        QCOMPARE(f.text(), message);
    }
    QCOMPARE(script.calls, 0);
}

void TestDraw::exercisesRefuseMoreThanTenBalls_data()
{
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("message");
    QTest::newRow("0..10 is accepted") << qint64(1) << 10 << QString();
    QTest::newRow("lire2 from 6 to 10") << qint64(6) << 10 << QString();
    QTest::newRow("11 has no ball") << qint64(1) << 11
                                    << QStringLiteral("Tirage impossible : le plus grand nombre demandé (11) dépasse 10, "
                                                      "le nombre de boules du boulier.");
    QTest::newRow("the draw's own refusal first")
        << qint64(1) << 12 << QStringLiteral("Tirage impossible : le plus grand nombre demandé (12) dépasse 11.");
}

// The draw accepts 11, but an exercise shows its number with ten balls: a
// larger one would be read from past the last ball.
void TestDraw::exercisesRefuseMoreThanTenBalls()
{
    QFETCH(qint64, lowest);
    QFETCH(int, max);
    QFETCH(QString, message);
    try {
        checkExerciseRange(lowest, max);
        QVERIFY2(message.isEmpty(), "the range was accepted");
    } catch (const Failure &f) {
        QCOMPARE(f.text(), message);
    }
}

void TestDraw::lire2BoundAndSplitFollowTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::newRow("kind 2, 2") << 2 << 2 << 1 << 1;
    QTest::newRow("kind 2, 7") << 2 << 7 << 3 << 4;
    QTest::newRow("kind 2, 9") << 2 << 9 << 4 << 5;
    QTest::newRow("kind 2, 10") << 2 << 10 << 5 << 5;
    QTest::newRow("kind 1, 7") << 1 << 7 << 3 << 4;
    QTest::newRow("kind 3, 6") << 3 << 6 << 5 << 1;
    QTest::newRow("kind 3, 9") << 3 << 9 << 5 << 4;
}

void TestDraw::lire2BoundAndSplitFollowTheKind()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(int, left);
    QFETCH(int, right);
    // The smallest number a kind shows split has balls on both sides; one
    // less would leave a side empty.
    const int lowest = abacus::kindOf(kind).splitLowest;
    const abacus::Split least = abacus::lire2Split(kind, lowest);
    QVERIFY(least.left > 0 && least.right > 0);
    const abacus::Split below = abacus::lire2Split(kind, lowest - 1);
    QVERIFY(below.left == 0 || below.right == 0);
    const abacus::Split split = abacus::lire2Split(kind, n);
    QCOMPARE(split.left, left);
    QCOMPARE(split.right, right);
}

QTEST_GUILESS_MAIN(TestDraw)
#include "tst_draw.moc"
