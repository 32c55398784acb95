// SPDX-License-Identifier: GPL-3.0-or-later
// The abacus at rest and the standard display of 0..10 in each kind: every
// piece's place and state mark, read back from the pictures themselves.

#include "common/formcontrols.h"
#include "common/abacusplaces.h"
#include "common/dialogrecorder.h"
#include "common/gamesteps.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>
#include <QtTest>

using namespace calimbra;

namespace {
using namespace places;

// Checks how the abacus places each ball for each kind and number, reading every position and mark
// back from the picture widgets. The expected state comes from expectedActive. In kind 1, a ball
// counts up to n from ball 1. In kinds 2 and 3, balls 1..5 move together once n reaches 5, and
// balls 6..10 count what is left. Kind 3 hides balls 1..5 and uses the five-ball piece instead.
// The data-driven cases build a fresh form for each row, so no state carries from one row to the
// next.
bool expectedActive(int kind, int n, int ball)
{
    // One row counted from the first ball: n = 4 makes balls 1..4 active.
    if (kind == 1)
        return ball <= n;
    // The left group is all or nothing: n = 7 makes balls 1..5 active, n = 4 makes none of them
    // active.
    if (ball <= 5)
        return n >= 5;
    // 10 % 5 is 0, so 10 is taken apart to give 5 and make all five right balls active. n = 7
    // gives units 2, which makes balls 6 and 7 active.
    const int units = n == 10 ? 5 : n % 5;
    return ball - 5 <= units;
}
} // namespace

class TestAbacus : public QObject
{
    Q_OBJECT

private slots:
    
    void standardDisplayPlacesEveryPiece_data();
    void standardDisplayPlacesEveryPiece();
    void initialPositionFollowsTheKind_data();
    void initialPositionFollowsTheKind();
    void groupLayoutsInKindThree();
    void initialPositionShowsNombreButRestsAtZero();

private:
    DialogRecorder dialogs;
};

void TestAbacus::standardDisplayPlacesEveryPiece_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("n");
    // 3 kinds times 0..10 gives 33 rows.
    for (int kind = 1; kind <= 3; ++kind)
        for (int n = 0; n <= 10; ++n)
            QTest::addRow("kind %d, %d", kind, n) << kind << n;
}

void TestAbacus::standardDisplayPlacesEveryPiece()
{
    QFETCH(int, kind);
    QFETCH(int, n);
    TForm1 form;
    // In kind 3 the hidden balls 1..5 keep whatever they had: here, the
    // places and marks of the kind-1 abacus of start-up showing 3.
    form.afficherNombreStandard(3);
    form.game().chooseKind(kind);
    form.PositionInitialeBoulier();
    const Abacus &abacus = form.game().abacus();
    // A copy is taken before the display, so that balls 1..5 in kind 3 can be shown to stay
    // exactly as they were.
    const Abacus before = abacus;

    form.afficherNombreStandard(n);

    // Every ball keeps its height of 275, whatever its state; only x and the mark change.
    for (int i = 1; i <= 10; ++i) {
        TImage *b = ui(form).ball(i);
        QCOMPARE(b->y(), 275);
        if (kind == 3 && i <= 5) {
            QVERIFY(b->isHidden());
            QCOMPARE(abacus.ball(i), before.ball(i));
            QCOMPARE(b->x(), abacus.ball(i).left);
            // Balls 1..3 keep the mark "1" because start-up showed 3 in kind 1.
            QCOMPARE(b->hint(), i <= 3 ? QStringLiteral("1") : QStringLiteral("0"));
            continue;
        }
        const bool active = expectedActive(kind, n, i);
        // Kinds 2 and 3 share the middle tables. Balls are numbered from 1, so ball i reads index
        // i - 1.
        const int *places = kind == 1 ? (active ? kind1Active : kind1Inactive)
                                      : (active ? middleActive : middleInactive);
        QCOMPARE(b->x(), places[i - 1]);
        QCOMPARE(b->hint(), active ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(b->toolTip(), b->hint());
    }
    QCOMPARE(ui(form).Quinte1->isHidden(), kind != 3);
    if (kind == 3) {
        // The five-ball piece stands at 319 with mark "5" from n = 5 up, and at 77 with mark "0"
        // below 5.
        QCOMPARE(ui(form).Quinte1->x(), n >= 5 ? 319 : 77);
        QCOMPARE(ui(form).Quinte1->y(), 250);
        QCOMPARE(ui(form).Quinte1->hint(), n >= 5 ? QStringLiteral("5") : QStringLiteral("0"));
    }
}

void TestAbacus::initialPositionFollowsTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("labelLeft");
    QTest::addColumn<int>("editLeft");
    // Kinds 2 and 3 share one layout. In every row the answer field sits 10 to the left of the
    // label.
    QTest::newRow("kind 1") << 1 << 40 << 30;
    QTest::newRow("kind 2") << 2 << 397 << 387;
    QTest::newRow("kind 3") << 3 << 397 << 387;
}

// Exactly one rod is shown, the five-ball piece exactly in kind 3, and the
// number label and the answer field follow the violet stop.
void TestAbacus::initialPositionFollowsTheKind()
{
    QFETCH(int, kind);
    QFETCH(int, labelLeft);
    QFETCH(int, editLeft);
    TForm1 form;
    form.game().chooseKind(kind);
    form.PositionInitialeBoulier();
    QCOMPARE(ui(form).barre1->isHidden(), kind != 1);
    QCOMPARE(ui(form).Barre2->isHidden(), kind == 1);
    QCOMPARE(ui(form).Quinte1->isHidden(), kind != 3);
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(ui(form).ball(i)->isHidden(), kind == 3);
    QCOMPARE(ui(form).LabelAffichage1->x(), labelLeft);
    QCOMPARE(ui(form).LabelAffichage1->y(), 137);
    QCOMPARE(ui(form).Edit1->x(), editLeft);
    QCOMPARE(ui(form).Edit1->y(), 374);
}

// With the five-ball piece shown, the left group is all or nothing, and the
// right group keeps its own count.
void TestAbacus::groupLayoutsInKindThree()
{
    TForm1 form;
    form.game().chooseKind(3);
    form.PositionInitialeBoulier();
    // With 5 the piece moves across to 319; with 3 it goes back to 77 with mark "0".
    form.deplaceBoulesGauches(5);
    QCOMPARE(ui(form).Quinte1->x(), 319);
    QCOMPARE(ui(form).Quinte1->hint(), QStringLiteral("5"));
    form.deplaceBoulesGauches(3);
    QCOMPARE(ui(form).Quinte1->x(), 77);
    QCOMPARE(ui(form).Quinte1->hint(), QStringLiteral("0"));
    // A right count of 2 puts Image6 at 430 and Image7 at 476, while Image8 stays at 625 with mark
    // "0".
    form.deplaceBoulesDroites(2);
    QCOMPARE(ui(form).Image6->x(), 430);
    QCOMPARE(ui(form).Image7->x(), 476);
    QCOMPARE(ui(form).Image8->x(), 625);
    QCOMPARE(ui(form).Image8->hint(), QStringLiteral("0"));
}

void TestAbacus::initialPositionShowsNombreButRestsAtZero()
{
    TForm1 form;
    gamesteps::openUntil(form.game(), Activity::Lire, 0, 10, 7);
    // The label and nombre show 7, yet every ball stays at rest with mark "0".
    form.PositionInitialeBoulier();
    QCOMPARE(ui(form).LabelAffichage1->caption(), QStringLiteral("7"));
    QCOMPARE(form.game().nombre(), 7);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(ui(form).ball(i)->hint(), QStringLiteral("0"));
}

QTEST_MAIN(TestAbacus)
#include "tst_abacus.moc"
