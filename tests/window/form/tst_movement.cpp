// SPDX-License-Identifier: GPL-3.0-or-later
// Ball movement: a click sends the ball, with every ball in its way, to the
// other side of the rod, on each abacus kind; nothing moves while the balls
// are fixed, on the end-of-round panel or while "Commencer" is shown.

#include "common/formcontrols.h"
#include "common/abacusplaces.h"
#include "common/dialogrecorder.h"
#include "common/gamesteps.h"
#include "common/playerfiles.h"
#include "common/roundsteps.h"
#include "core/players/paths.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QPushButton>
#include <QtTest>

using namespace calimbra;

namespace {
using namespace places;

constexpr int quinte = 11;

// The click handlers by tag: balls 1..10, the five-ball piece 11.
void click(TForm1 &form, int tag)
{
    static void (TForm1::*const handlers[])() = {
        &TForm1::Image1Click, &TForm1::Image2Click, &TForm1::Image3Click, &TForm1::Image4Click,
        &TForm1::Image5Click, &TForm1::Image6Click, &TForm1::Image7Click, &TForm1::Image8Click,
        &TForm1::Image9Click, &TForm1::Image10Click, &TForm1::Quinte1Click};
    (form.*handlers[tag - 1])();
}

// The learning mode on the abacus kind given, with a number to build.
void learnToBuild(TForm1 &form, int kind)
{
    form.Button11Click();
    form.game().chooseKind(kind);
    form.Button8Click();   // "Représenter"
}

// A player registered at `level`, chosen, with the waiting screen shown.
void wait(TForm1 &form, int level)
{
    form.inscrit(QStringLiteral("Zoé"), QString::number(level), nativeDataFolder());
    roundsteps::choose(form, QStringLiteral("Zoé"));
    form.BitBtn1Click();
}

// Every piece's place and mark, to see that nothing moved.
QStringList snapshot(const TForm1 &form)
{
    QStringList pieces;
    for (int i = 1; i <= 10; ++i)
        pieces << QStringLiteral("%1@%2").arg(ui(form).ball(i)->hint()).arg(ui(form).ball(i)->x());
    pieces << QStringLiteral("%1@%2").arg(ui(form).Quinte1->hint()).arg(ui(form).Quinte1->x());
    return pieces;
}
} // namespace

class TestMovement : public QObject
{
    Q_OBJECT

private slots:
    void init() { playerfiles::freshDataFolder(); }
    void clicksMoveTheBallsInTheirWay_data();
    void clicksMoveTheBallsInTheirWay();
    void nothingMovesWhenBlocked_data();
    void nothingMovesWhenBlocked();

private:
    DialogRecorder dialogs;
};

void TestMovement::clicksMoveTheBallsInTheirWay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("shown");        // the number shown in the standard way first
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("active"); // the shown balls active afterwards
    QTest::addColumn<bool>("quinteActive");

    using L = QList<int>;
    // Kind 1: one run from ball 1 across both groups.
    QTest::newRow("1: 1-3, click 7") << 1 << 3 << L{7} << L{1, 2, 3, 4, 5, 6, 7} << false;
    QTest::newRow("1: 1-3, click 2") << 1 << 3 << L{2} << L{1} << false;
    QTest::newRow("1: 1-3, click 1") << 1 << 3 << L{1} << L{} << false;
    QTest::newRow("1: 1-3, click 5") << 1 << 3 << L{5} << L{1, 2, 3, 4, 5} << false;
    QTest::newRow("1: 1-7, click 7") << 1 << 7 << L{7} << L{1, 2, 3, 4, 5, 6} << false;
    QTest::newRow("1: 1-7, click 4") << 1 << 7 << L{4} << L{1, 2, 3} << false;
    QTest::newRow("1: 1-7, click 9") << 1 << 7 << L{9} << L{1, 2, 3, 4, 5, 6, 7, 8, 9} << false;
    QTest::newRow("1: none, click 10") << 1 << 0 << L{10} << L{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << false;
    QTest::newRow("1: all, click 6") << 1 << 10 << L{6} << L{1, 2, 3, 4, 5} << false;
    // Kind 2: one run on each side of the middle bar.
    QTest::newRow("2: none, click 1") << 2 << 0 << L{1} << L{1, 2, 3, 4, 5} << false;
    QTest::newRow("2: none, click 1, 3, 10") << 2 << 0 << L{1, 3, 10} << L{4, 5, 6, 7, 8, 9, 10} << false;
    QTest::newRow("2: none, click 4") << 2 << 0 << L{4} << L{4, 5} << false;
    QTest::newRow("2: 5, click 5") << 2 << 5 << L{5} << L{} << false;
    QTest::newRow("2: 10, click 1") << 2 << 10 << L{1} << L{2, 3, 4, 5, 6, 7, 8, 9, 10} << false;
    QTest::newRow("2: 6-8, click 7") << 2 << 3 << L{7} << L{6} << false;
    QTest::newRow("2: 6-8, click 9") << 2 << 3 << L{9} << L{6, 7, 8, 9} << false;
    QTest::newRow("2: 6-8, click 2") << 2 << 3 << L{2} << L{2, 3, 4, 5, 6, 7, 8} << false;
    // Kind 3: the five-ball piece is all or nothing; the right group as kind 2.
    QTest::newRow("3: click the piece") << 3 << 0 << L{quinte} << L{} << true;
    QTest::newRow("3: click the piece twice") << 3 << 0 << L{quinte, quinte} << L{} << false;
    QTest::newRow("3: 7, click 6") << 3 << 7 << L{6} << L{} << true;
    QTest::newRow("3: 7, click 10") << 3 << 7 << L{10} << L{6, 7, 8, 9, 10} << true;
    QTest::newRow("3: none, click 8, then the piece") << 3 << 0 << L{8, quinte} << L{6, 7, 8} << true;
    QTest::newRow("3: hidden ball 3 does nothing") << 3 << 7 << L{3} << L{6, 7} << true;
}

// After the clicks every shown piece sits at the place of its mark, and the
// move touched nothing else: no label, no verdict colour, no state variable.
void TestMovement::clicksMoveTheBallsInTheirWay()
{
    QFETCH(int, kind);
    QFETCH(int, shown);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, active);
    QFETCH(bool, quinteActive);
    TForm1 form;
    learnToBuild(form, kind);
    gamesteps::openUntil(form.game(), Activity::Representer, 0, 10, 4);
    form.afficherNombreStandard(shown);
    form.game().judgeTyped(QStringLiteral("4"));
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(0x00, 0xFF, 0x00));

    for (int tag : clicks)
        click(form, tag);

    for (int i = 1; i <= 10; ++i) {
        if (ui(form).ball(i)->isHidden())
            continue;
        const bool on = active.contains(i);
        QCOMPARE(ui(form).ball(i)->hint(), on ? QStringLiteral("1") : QStringLiteral("0"));
        const int *places = kind == 1 ? (on ? kind1Active : kind1Inactive)
                                      : (on ? middleActive : middleInactive);
        QCOMPARE(ui(form).ball(i)->x(), places[i - 1]);
    }
    if (kind == 3) {
        QCOMPARE(ui(form).Quinte1->hint(), quinteActive ? QStringLiteral("5") : QStringLiteral("0"));
        QCOMPARE(ui(form).Quinte1->x(), quinteActive ? 319 : 77);
    }
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(ui(form).LabelAffichage1->caption(), QStringLiteral("4"));
    QCOMPARE(form.game().nombre(), 4);
    QCOMPARE(form.game().abacus().typeBoulier, kind);
    QVERIFY(form.game().boulesMobiles());
}

void TestMovement::nothingMovesWhenBlocked_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("level");   // a level that builds its numbers on that kind
    QTest::newRow("balls fixed, kind 1") << 1 << "reading" << 0;
    QTest::newRow("balls fixed, kind 3") << 3 << "reading" << 0;
    QTest::newRow("round over, kind 2") << 2 << "Fini" << 15;
    QTest::newRow("round over, kind 3") << 3 << "Fini" << 26;
    QTest::newRow("waiting for Commencer, kind 1") << 1 << "commence" << 2;
    QTest::newRow("waiting for Commencer, kind 3") << 3 << "commence" << 26;
    QTest::newRow("player choice after building, kind 2") << 2 << "Entree" << 0;
}

// Every piece is clicked, with the mouse for those that are shown.
void TestMovement::nothingMovesWhenBlocked()
{
    QFETCH(int, kind);
    QFETCH(QString, screen);
    QFETCH(int, level);
    TForm1 form;
    if (screen == u"reading") {
        form.Button11Click();
        form.game().chooseKind(kind);
        form.Button7Click();   // "Lire"
    } else if (screen == u"Entree") {
        learnToBuild(form, kind);
        form.Button10Click();   // "Sortie": back to the player choice
    } else {
        // A round that builds its numbers: the balls were movable.
        wait(form, level);
        form.commenceClick();
        QVERIFY(form.game().piecesMove());
        if (screen == u"Fini") {
            for (int tick = 0; tick < 100; ++tick)
                form.Timer2Timer();
            QVERIFY(!ui(form).Fini->isHidden());
        } else {
            form.MenuItem7Click();   // "Niveau suivant": the waiting screen again
            QVERIFY(!ui(form).commence->isHidden());
        }
    }
    QVERIFY(form.game().boulesMobiles() || screen == u"reading");
    QVERIFY(!form.game().piecesMove());
    QCOMPARE(form.game().abacus().typeBoulier, kind);
    form.afficherNombreStandard(7);
    const QStringList before = snapshot(form);

    for (int tag = 1; tag <= quinte; ++tag) {
        TImage *piece = tag == quinte ? ui(form).Quinte1 : ui(form).ball(tag);
        if (!piece->isHidden())
            QTest::mouseClick(piece, Qt::LeftButton);
        click(form, tag);
    }
    QCOMPARE(snapshot(form), before);
}

QTEST_MAIN(TestMovement)
#include "tst_movement.moc"
