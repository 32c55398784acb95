// SPDX-License-Identifier: GPL-3.0-or-later
// The learning mode: entering and leaving it, the kind buttons, and that
// nothing is ever scored there.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/playerfiles.h"
#include "common/roundsteps.h"
#include "core/players/paths.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace calimbra;

// Each private slot is a Qt Test case, run in declaration order, and init runs before every one,
// so a case never sees the folder or dialogs left by the one before.
class TestLearning : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        playerfiles::freshDataFolder();
        // Cleared here so that the empty-messages check in nothingIsEverScored counts only that
        // case's dialogs.
        dialogs.clear();
    }

    void firstVisitStartsOnKindOne();
    void kindIsKeptFromOneVisitToTheNext();
    void lireDeuxAndKindOneExcludeEachOther();
    void nothingIsEverScored();
    void leavingShowsVerifierAgain();

private:
    DialogRecorder dialogs;
};

void TestLearning::firstVisitStartsOnKindOne()
{
    TForm1 form;
    // Button11Click enters learning mode. The checks below show that panel Panel3 replaces the
    // player choice Entree and that the kind starts at 1.
    form.Button11Click();
    QCOMPARE(form.game().modeApprentissage(), 1);
    QVERIFY(!ui(form).Panel3->isHidden());
    QVERIFY(ui(form).Entree->isHidden());
    QVERIFY(ui(form).BitBtn5->isHidden());
    QCOMPARE(ui(form).Label6->caption(), QStringLiteral("Mode apprentissage"));
    QCOMPARE(form.game().abacus().typeBoulier, 1);
    // Shape4 marks the chosen kind: x is 54 on kind 1, 144 after Button4 and 234 after Button6
    // (kind 3), 90 pixels apart.
    QCOMPARE(ui(form).Shape4->x(), 54);
    QVERIFY(!ui(form).Button9->isEnabled());
    QCOMPARE(ui(form).LabelAffichage1->caption(), QStringLiteral("0"));
    // The balls do not move until "Représenter" is pressed.
    ui(form).Image3->clicked();
    QCOMPARE(ui(form).Image3->hint(), QStringLiteral("0"));
    form.Button8Click();
    ui(form).Image3->clicked();
    QCOMPARE(ui(form).Image3->hint(), QStringLiteral("1"));
}

void TestLearning::kindIsKeptFromOneVisitToTheNext()
{
    TForm1 form;
    form.Button11Click();
    form.Button6Click();
    QCOMPARE(form.game().abacus().typeBoulier, 3);
    QCOMPARE(ui(form).Shape4->x(), 234);
    QVERIFY(ui(form).Button9->isEnabled());
    // Button10Click leaves learning mode: Entree is shown again and modeApprentissage drops back
    // to 0.
    form.Button10Click();
    QVERIFY(!ui(form).Entree->isHidden());
    QVERIFY(ui(form).Panel3->isHidden());
    QCOMPARE(form.game().modeApprentissage(), 0);

    // A round at a low level on the first kind, then back to the player choice.
    form.inscrit(QStringLiteral("Zoé"), QStringLiteral("1"), nativeDataFolder());
    roundsteps::choose(form, QStringLiteral("Zoé"));
    form.BitBtn1Click();
    // A level-one round plays on kind 1. The kind 3 seen again after the second Button11Click
    // shows that the learning choice is kept apart from the round's kind.
    QCOMPARE(form.game().abacus().typeBoulier, 1);
    form.MenuItem6Click();
    form.Button11Click();
    QCOMPARE(form.game().abacus().typeBoulier, 3);
    QVERIFY(!ui(form).Quinte1->isHidden());
    QVERIFY(ui(form).Image1->isHidden());
}

void TestLearning::lireDeuxAndKindOneExcludeEachOther()
{
    TForm1 form;
    form.Button11Click();
    form.Button4Click();
    QCOMPARE(ui(form).Shape4->x(), 144);
    form.Button9Click();
    QVERIFY(!ui(form).Button3->isEnabled());
    // Shape5 marks Button9 as chosen by sitting 2 pixels to its left.
    QCOMPARE(ui(form).Shape5->x(), ui(form).Button9->x() - 2);
    form.Button7Click();
    QVERIFY(ui(form).Button3->isEnabled());
    form.Button3Click();
    // The exclusion works both ways: Button9 disables Button3, Button7 enables it again, and
    // Button3 disables Button9.
    QVERIFY(!ui(form).Button9->isEnabled());
}

void TestLearning::nothingIsEverScored()
{
    TForm1 form;
    form.Button11Click();
    form.Button7Click();
    ui(form).Edit1->setFocus();
    // Typing the expected number turns Shape1 green at once, before Return is pressed.
    ui(form).Edit1->setText(QString::number(form.game().nombre()));
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(0x00, 0xFF, 0x00));
    QTest::keyClick(ui(form).Edit1, Qt::Key_Return);
    form.BitBtn5Click();
    form.Button8Click();
    // Clicking balls 1 to nombre in turn builds the number. When nombre is 0, no ball is clicked.
    for (int i = 1; i <= form.game().nombre(); ++i)
        ui(form).ball(i)->clicked();
    form.Image11Click();
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(form.game().points(), 0);
    QVERIFY(!ui(form).Timer3->isActive());
    QVERIFY(dialogs.messages.isEmpty());
}

void TestLearning::leavingShowsVerifierAgain()
{
    TForm1 form;
    form.Button11Click();
    // Leaving right after entering restores the verify button BitBtn5 and resets the verdict
    // colour and the answer field.
    form.Button10Click();
    QVERIFY(!ui(form).BitBtn5->isHidden());
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(Qt::white));
    QVERIFY(ui(form).Edit1->text().isEmpty());
}

QTEST_MAIN(TestLearning)
#include "tst_learning.moc"
