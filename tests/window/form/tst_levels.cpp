// SPDX-License-Identifier: GPL-3.0-or-later
// The level set-up: every level of the table, the levels outside it, and the
// screen that leniveau leaves behind.

#include "common/dialogrecorder.h"
#include "core/game/levels.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace calimbra;

class TestLevels : public QObject
{
    Q_OBJECT

private slots:
    
    void leniveauAppliesTheLevelTable_data();
    void leniveauAppliesTheLevelTable();
    void leniveauResetsTheRound();
    void roundLastsHundredTicksOfTheInterval_data();
    void roundLastsHundredTicksOfTheInterval();

private:
    DialogRecorder dialogs;
};

void TestLevels::leniveauAppliesTheLevelTable_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("interval");

    struct Row { int level, kind; const char *activity; int min, max, interval; };
    const Row rows[] = {
        {1, 1, "lire", 0, 5, 500},        {2, 1, "representer", 0, 5, 500},
        {3, 1, "lire", 0, 6, 600},        {4, 1, "representer", 0, 6, 600},
        {5, 1, "lire", 0, 7, 650},        {6, 1, "representer", 0, 7, 650},
        {7, 1, "lire", 4, 8, 700},        {8, 1, "representer", 4, 8, 700},
        {9, 1, "lire", 4, 9, 750},        {10, 1, "representer", 4, 9, 750},
        {11, 1, "lire", 0, 10, 750},      {12, 1, "representer", 0, 10, 750},
        {13, 2, "lire", 0, 5, 500},       {14, 2, "lire2", 0, 5, 500},
        {15, 2, "representer", 0, 5, 500}, {16, 2, "lire", 0, 6, 600},
        {17, 2, "lire2", 0, 6, 600},      {18, 2, "representer", 0, 6, 600},
        {19, 2, "lire", 3, 8, 700},       {20, 2, "lire2", 2, 8, 700},
        {21, 2, "representer", 3, 8, 700}, {22, 2, "lire", 4, 10, 750},
        {23, 2, "lire2", 2, 10, 750},     {24, 2, "representer", 4, 10, 750},
        {25, 3, "lire", 0, 8, 700},       {26, 3, "representer", 0, 8, 700},
        {27, 3, "lire", 4, 9, 750},       {28, 3, "lire2", 5, 9, 750},
        {29, 3, "representer", 4, 9, 750}, {30, 3, "lire", 2, 10, 750},
        {31, 3, "lire2", 5, 10, 750},     {32, 3, "representer", 2, 10, 750},
    };
    for (const Row &r : rows)
        QTest::addRow("level %d", r.level) << r.level << r.level << r.kind << QString::fromLatin1(r.activity)
                                           << r.min << r.max << r.interval;
    // Past the last level, play goes on at level 29.
    QTest::newRow("level 33 plays 29") << 33 << 29 << 3 << "representer" << 4 << 9 << 750;
    QTest::newRow("level 99 plays 29") << 99 << 29 << 3 << "representer" << 4 << 9 << 750;
    // No row: kind 1, 0..10, 750 ms, and the activity in force is kept.
    QTest::newRow("level 0 keeps the activity") << 0 << 0 << 1 << "lire2" << 0 << 10 << 750;
    QTest::newRow("level -4 keeps the activity") << -4 << -4 << 1 << "lire2" << 0 << 10 << 750;
}

void TestLevels::leniveauAppliesTheLevelTable()
{
    QFETCH(int, level);
    QFETCH(int, played);
    QFETCH(int, kind);
    QFETCH(QString, activity);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, interval);

    TForm1 form;
    form.game().player.joueur = QStringLiteral("Zoé");
    form.game().activite = QStringLiteral("lire2");
    form.game().player.niveau = level;
    form.leniveau();

    QCOMPARE(form.game().player.niveau, played);
    QCOMPARE(form.game().abacus.typeBoulier, kind);
    QCOMPARE(form.game().activite, activity);
    QCOMPARE(form.game().nombreMin, min);
    QCOMPARE(form.game().nombreMax, max);
    QCOMPARE(form.Timer2->interval(), interval);
    QVERIFY(!form.Timer2->isActive());
    QCOMPARE(form.Label1->caption(), activity == u"representer" ? representingInstruction()
                                                                : readingInstruction());
    QCOMPARE(form.Label6->caption(), QStringLiteral("Zoé, tu es au niveau %1.").arg(played));
    QCOMPARE(form.windowTitle(),
             QStringLiteral(" Titre. Tu es Zoé et tu joues au niveau %1.").arg(played));
}

// After the set-up the round starts from nothing: no point, no tick, a pink
// enabled answer field and an abacus at rest of the level's kind.
void TestLevels::leniveauResetsTheRound()
{
    TForm1 form;
    form.game().player.niveau = 25;
    form.game().points = 7;
    form.game().compteurTemps = 42;
    form.Edit1->setEnabled(false);
    QPalette red = form.Edit1->palette();
    red.setColor(QPalette::Base, QColor(0xDD, 0, 0));
    form.Edit1->setPalette(red);
    form.game().nombre = 6;

    form.leniveau();

    QCOMPARE(form.game().points, 0);
    QCOMPARE(form.game().compteurTemps, 0);
    QVERIFY(form.Edit1->isEnabled());
    QCOMPARE(form.Edit1->palette().color(QPalette::Base), QColor(0xFF, 0x9C, 0xFF));
    QVERIFY(!form.Quinte1->isHidden());
    QCOMPARE(form.Quinte1->hint(), QStringLiteral("0"));
    QVERIFY(form.barre1->isHidden());
    QCOMPARE(form.LabelAffichage1->caption(), QStringLiteral("6"));
}

void TestLevels::roundLastsHundredTicksOfTheInterval_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("seconds");
    QTest::newRow("5") << 5 << 50;
    QTest::newRow("6") << 6 << 60;
    QTest::newRow("7") << 7 << 65;
    QTest::newRow("8") << 8 << 70;
    QTest::newRow("9") << 9 << 75;
    QTest::newRow("10") << 10 << 75;
    QTest::newRow("other") << 11 << 50;
}

void TestLevels::roundLastsHundredTicksOfTheInterval()
{
    QFETCH(int, max);
    QFETCH(int, seconds);
    QCOMPARE(roundInterval(max) * ticksPerRound, seconds * 1000);
}

QTEST_MAIN(TestLevels)
#include "tst_levels.moc"
