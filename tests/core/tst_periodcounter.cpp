// SPDX-License-Identifier: GPL-3.0-or-later
// The count of periods since start-up (tops), read from a clock: whole
// periods only, the same count within a period, the count set and going on,
// shared by copies; the system's clock really is monotonic and advances.

#include "core/game/game.h"
#include "core/game/periodcounter.h"

#include "common/manualclock.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace calimbra;

class TestPeriodCounter : public QObject
{
    Q_OBJECT
private slots:
    void countsWholePeriods_data();
    void countsWholePeriods();
    void setCountGoesOnAtTheSamePace();
    void copiesReadTheSameClock();
    void refusesNoPeriodOrNoClock();
    void systemClockIsMonotonicAndAdvances();
    void gameCountsFromTheSystemClock();
};

void TestPeriodCounter::countsWholePeriods_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<qint64>("count");
    QTest::newRow("at once") << qint64(0) << qint64(0);
    QTest::newRow("just before the first period") << qint64(455) << qint64(0);
    QTest::newRow("at the first period") << qint64(456) << qint64(1);
    QTest::newRow("within the third period") << qint64(3 * 456 + 200) << qint64(3);
    QTest::newRow("a school year, awake") << qint64(200LL * 24 * 3600 * 1000) << qint64(37894736);
}

void TestPeriodCounter::countsWholePeriods()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(qint64, count);
    auto clock = std::make_shared<ManualClock>();
    const PeriodCounter tops(456, clock);
    clock->advanceMs(elapsedMs);
    QCOMPARE(tops.count(), count);
    QCOMPARE(tops.count(), count);   // reading changes nothing
}

void TestPeriodCounter::setCountGoesOnAtTheSamePace()
{
    auto clock = std::make_shared<ManualClock>();
    PeriodCounter tops(456, clock);
    clock->advanceMs(1000);   // 2 periods and 88 ms of the third
    tops.set(40);
    QCOMPARE(tops.count(), 40);
    clock->advanceMs(367);    // 455 ms into the third period
    QCOMPARE(tops.count(), 40);
    clock->advanceMs(1);      // the boundaries stay where they were
    QCOMPARE(tops.count(), 41);
    tops.set(tops.count() + 2);
    QCOMPARE(tops.count(), 43);
}

void TestPeriodCounter::copiesReadTheSameClock()
{
    auto clock = std::make_shared<ManualClock>();
    const PeriodCounter tops(Game::topsPeriodMs, clock);
    const PeriodCounter copy = tops;
    const Game game(clock);   // the game's tops read the clock it is given
    clock->advanceMs(10 * 456);
    QCOMPARE(tops.count(), 10);
    QCOMPARE(copy.count(), 10);
    QCOMPARE(game.tops().count(), 10);
}

void TestPeriodCounter::refusesNoPeriodOrNoClock()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PeriodCounter(0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PeriodCounter(-456));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PeriodCounter(456, nullptr));
}

void TestPeriodCounter::systemClockIsMonotonicAndAdvances()
{
    const auto clock = MonotonicClock::system();
    QCOMPARE(MonotonicClock::system(), clock);   // one clock for the program
    QElapsedTimer reference;
    reference.start();
    const qint64 first = clock->nanoseconds();
    qint64 last = first;
    for (int i = 0; i < 10000; ++i) {
        const qint64 now = clock->nanoseconds();
        QVERIFY(now >= last);
        last = now;
    }
    QTest::qSleep(30);
    // At least the time slept has passed on it, and no more than on the reference.
    const qint64 passed = clock->nanoseconds() - first;
    QVERIFY2(passed >= 30000000, qPrintable(QString::number(passed)));
    QVERIFY2(passed <= reference.nsecsElapsed(), qPrintable(QString::number(passed)));
}

// A game's tops counts periods of 456 ms of the system's monotonic clock,
// from 0 when the game is made.
void TestPeriodCounter::gameCountsFromTheSystemClock()
{
    const Game game;
    QCOMPARE(game.tops().periodMs(), 456);
    QCOMPARE(game.tops().clock(), MonotonicClock::system());
    QVERIFY(game.tops().count() <= 1);
}

QTEST_APPLESS_MAIN(TestPeriodCounter)
#include "tst_periodcounter.moc"
