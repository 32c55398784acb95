// SPDX-License-Identifier: GPL-3.0-or-later
// The three activities and the learning panel's activity buttons: what each
// exercise shows and hides, the numbers it draws, the split display of
// "lire2", the focus, and a range refused before anything changes.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/gamesteps.h"
#include "core/exercises/draw.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace calimbra;

namespace {
const QColor white(0xFF, 0xFF, 0xFF);
const QColor orange(0xFF, 0x78, 0x00);
const QString reading = QStringLiteral("Indique le nombre de boules actives de ce boulier.\n\r"
                                       "Elles sont du côté de la butée violette.");
const QString representing = QStringLiteral("Place les boules pour représenter le nombre proposé.");

// The balls marked active, in order (hidden ones too: the caller decides).
QList<int> activeBalls(const TForm1 &form)
{
    QList<int> balls;
    for (int i = 1; i <= 10; ++i)
        if (!ui(form).ball(i)->isHidden() && ui(form).ball(i)->hint() == u"1")
            balls << i;
    return balls;
}

void startActivity(TForm1 &form, const QString &activity, int min, int max)
{
    if (activity == u"lire")
        form.aLire(min, max);
    else if (activity == u"lire2")
        form.aLire2(max);
    else
        form.aRepresenter(min, max);
}
} // namespace

class TestActivities : public QObject
{
    Q_OBJECT

private slots:
    
    void eachExerciseStartsFresh_data();
    void eachExerciseStartsFresh();
    void lire2SplitsTheNumberOverBothHalves_data();
    void lire2SplitsTheNumberOverBothHalves();
    void readingTakesTheFocusWhenTheFieldCan();
    void learningButtonsMoveTheMarkerAndSetTheInstruction_data();
    void learningButtonsMoveTheMarkerAndSetTheInstruction();
    void lire2DisablesBoulier1UntilAnotherActivity();
    void refusedRangeChangesNothing_data();
    void refusedRangeChangesNothing();

private:
    DialogRecorder dialogs;
};

void TestActivities::eachExerciseStartsFresh_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("lowest");
    QTest::newRow("lire 4..8, kind 1") << "lire" << 1 << 4 << 8 << 5;
    QTest::newRow("lire 0..5, kind 2") << "lire" << 2 << 0 << 5 << 1;
    QTest::newRow("lire 2..10, kind 3") << "lire" << 3 << 2 << 10 << 3;
    QTest::newRow("lire2 kind 2, max 8") << "lire2" << 2 << 0 << 8 << 2;
    QTest::newRow("lire2 kind 3, max 9") << "lire2" << 3 << 5 << 9 << 6;
    QTest::newRow("representer 0..5, kind 1") << "representer" << 1 << 0 << 5 << 1;
    QTest::newRow("representer 4..10, kind 3") << "representer" << 3 << 4 << 10 << 5;
}

// From the left-overs of another activity (orange verdict, text in the field,
// the other controls shown), every exercise shows its own answer control,
// turns the verdict white, and asks a new number of its range. The reading
// activities show that number on the abacus; "representer" shows it in large
// digits over an abacus with no active ball.
void TestActivities::eachExerciseStartsFresh()
{
    QFETCH(QString, activity);
    QFETCH(int, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, lowest);
    TForm1 form;
    form.game().chooseKind(kind);
    form.PositionInitialeBoulier();
    const bool representer = activity == u"representer";
    for (int round = 0; round < 40; ++round) {
        // What an exercise of the other way of answering leaves.
        if (representer)
            form.aLire(0, 10);
        else
            form.aRepresenter(0, 10);
        const int previous = form.game().nombre();
        ui(form).Edit1->setText(QStringLiteral("42"));
        form.game().judgeTyped(QStringLiteral("42"));
        QCOMPARE(ui(form).Shape1->brushColor(), orange);
        ui(form).Button3->setEnabled(false);

        startActivity(form, activity, min, max);

        QVERIFY2(form.game().nombre() >= lowest && form.game().nombre() <= max, qPrintable(QString::number(form.game().nombre())));
        QVERIFY(form.game().nombre() != previous);
        QCOMPARE(form.game().nombrePrecedent(), form.game().nombre());
        QCOMPARE(ui(form).Shape1->brushColor(), white);
        QCOMPARE(ui(form).Edit1->isHidden(), representer);
        QCOMPARE(ui(form).Image11->isHidden(), !representer);
        QCOMPARE(ui(form).LabelAffichage1->isHidden(), !representer);
        QCOMPARE(form.game().boulesMobiles(), representer);
        // "lire2" leaves "boulier 1" as it was.
        QCOMPARE(ui(form).Button3->isEnabled(), activity != u"lire2");
        if (representer) {
            QCOMPARE(ui(form).Edit1->text(), QStringLiteral("42"));
            QCOMPARE(ui(form).LabelAffichage1->caption(), QString::number(form.game().nombre()));
            QCOMPARE(form.compterPoints(), 0);
        } else {
            QCOMPARE(ui(form).Edit1->text(), QString());
            QCOMPARE(form.compterPoints(), form.game().nombre());
        }
    }
}

void TestActivities::lire2SplitsTheNumberOverBothHalves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("active");
    QTest::addColumn<bool>("quinte");
    QTest::newRow("kind 2, 2 = 1 + 1") << 2 << 2 << QList<int>{5, 6} << false;
    QTest::newRow("kind 2, 7 = 3 + 4") << 2 << 7 << QList<int>{3, 4, 5, 6, 7, 8, 9} << false;
    QTest::newRow("kind 2, 9 = 4 + 5") << 2 << 9 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10} << false;
    QTest::newRow("kind 3, 6 = 5 + 1") << 3 << 6 << QList<int>{6} << true;
    QTest::newRow("kind 3, 9 = 5 + 4") << 3 << 9 << QList<int>{6, 7, 8, 9} << true;
}

// Exercises are drawn until n comes up; the abacus then shows its split.
void TestActivities::lire2SplitsTheNumberOverBothHalves()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    QFETCH(QList<int>, active);
    QFETCH(bool, quinte);
    TForm1 form;
    form.game().chooseKind(kind);
    form.PositionInitialeBoulier();
    for (int i = 0; i < 500 && form.game().nombre() != n; ++i)
        form.aLire2(10);
    QCOMPARE(form.game().nombre(), n);
    QCOMPARE(activeBalls(form), active);
    QCOMPARE(ui(form).Quinte1->hint() == u"5" && !ui(form).Quinte1->isHidden(), quinte);
}

void TestActivities::readingTakesTheFocusWhenTheFieldCan()
{
    TForm1 form;
    ui(form).Entree->hide();
    ui(form).commence->show();   // somewhere else for the focus to be
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    ui(form).commence->setFocus();
    QVERIFY(ui(form).commence->hasFocus());
    form.aLire(0, 10);
    QVERIFY(ui(form).Edit1->hasFocus());
    form.game().chooseKind(2);
    form.PositionInitialeBoulier();
    ui(form).commence->setFocus();
    form.aLire2(10);
    QVERIFY(ui(form).Edit1->hasFocus());
    // A disabled field (round over) is left alone.
    ui(form).commence->setFocus();
    ui(form).Edit1->setEnabled(false);
    form.aLire(0, 10);
    QVERIFY(ui(form).commence->hasFocus());
}

void TestActivities::learningButtonsMoveTheMarkerAndSetTheInstruction_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("markerLeft");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<bool>("mobile");
    QTest::newRow("Lire") << "Button7" << 133 << reading << false;
    QTest::newRow("Représenter") << "Button8" << 250 << representing << true;
    QTest::newRow("Lire 2") << "Button9" << 367 << reading << false;
}

// Clicked as the child would (kind 2, where "Lire 2" is enabled), each button
// puts the marker 2 px left of itself and asks a number of 1..10 (2..10).
void TestActivities::learningButtonsMoveTheMarkerAndSetTheInstruction()
{
    QFETCH(QString, button);
    QFETCH(int, markerLeft);
    QFETCH(QString, instruction);
    QFETCH(bool, mobile);
    TForm1 form;
    form.Button11Click();
    form.Button4Click();   // "boulier 2"
    QVERIFY(ui(form).Button9->isEnabled());
    form.findChild<QPushButton *>(button)->click();
    QVERIFY(dialogs.errors.isEmpty());
    QCOMPARE(ui(form).Shape5->x(), markerLeft);
    QCOMPARE(ui(form).Shape5->y(), 52);
    QCOMPARE(ui(form).Label1->caption(), instruction);
    QCOMPARE(form.game().boulesMobiles(), mobile);
    QVERIFY(form.game().nombre() >= 1 && form.game().nombre() <= 10);
}

void TestActivities::lire2DisablesBoulier1UntilAnotherActivity()
{
    TForm1 form;
    form.Button11Click();
    form.Button4Click();   // "boulier 2"
    form.Button9Click();
    QVERIFY(!ui(form).Button3->isEnabled());
    form.Button9Click();
    QVERIFY(!ui(form).Button3->isEnabled());
    form.Button7Click();
    QVERIFY(ui(form).Button3->isEnabled());
    form.Button9Click();
    form.Button8Click();
    QVERIFY(ui(form).Button3->isEnabled());
}

void TestActivities::refusedRangeChangesNothing_data()
{
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::newRow("lire, one value") << "lire" << 1 << 4 << 5;
    QTest::newRow("representer, max 12") << "representer" << 1 << 0 << 12;
    QTest::newRow("lire2 kind 3, max 6") << "lire2" << 3 << 0 << 6;
}

// The error reaches the error dialog and the previous exercise stays as it was.
void TestActivities::refusedRangeChangesNothing()
{
    QFETCH(QString, activity);
    QFETCH(int, kind);
    QFETCH(int, min);
    QFETCH(int, max);
    TForm1 form;
    form.game().chooseKind(kind);
    form.PositionInitialeBoulier();
    gamesteps::openUntil(form.game(), Activity::Representer, 0, 10, 3);
    form.game().judgeTyped(QStringLiteral("4"));
    QCOMPARE(ui(form).Shape1->brushColor(), orange);
    form.guarded([&] { startActivity(form, activity, min, max); });
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors.first().startsWith(QStringLiteral("Tirage impossible")));
    dialogs.errors.clear();
    QCOMPARE(form.game().nombre(), 3);
    QCOMPARE(ui(form).LabelAffichage1->caption(), QStringLiteral("3"));
    QVERIFY(!ui(form).Image11->isHidden());
    QCOMPARE(ui(form).Shape1->brushColor(), orange);
    QCOMPARE(form.compterPoints(), 0);
}

QTEST_MAIN(TestActivities)
#include "tst_activities.moc"
