// SPDX-License-Identifier: GPL-3.0-or-later
// The learning mode: entering and leaving it, the kind buttons, and that
// nothing is ever scored there.

#include "common/dialogrecorder.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace calimbra;

class TestLearning : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {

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
    form.Button11Click();
    QCOMPARE(form.game().modeApprentissage, 1);
    QVERIFY(!form.Panel3->isHidden());
    QVERIFY(form.Entree->isHidden());
    QVERIFY(form.BitBtn5->isHidden());
    QCOMPARE(form.Label6->caption(), QStringLiteral("Mode apprentissage"));
    QCOMPARE(form.game().abacus.typeBoulier, 1);
    QCOMPARE(form.Shape4->x(), 54);
    QVERIFY(!form.Button9->isEnabled());
    QCOMPARE(form.LabelAffichage1->caption(), QStringLiteral("0"));
    // The balls do not move until "Représenter" is pressed.
    form.Image3->clicked();
    QCOMPARE(form.Image3->hint(), QStringLiteral("0"));
    form.Button8Click();
    form.Image3->clicked();
    QCOMPARE(form.Image3->hint(), QStringLiteral("1"));
}

void TestLearning::kindIsKeptFromOneVisitToTheNext()
{
    TForm1 form;
    form.Button11Click();
    form.Button6Click();
    QCOMPARE(form.game().abacus.typeBoulier, 3);
    QCOMPARE(form.Shape4->x(), 234);
    QVERIFY(form.Button9->isEnabled());
    form.Button10Click();
    QVERIFY(!form.Entree->isHidden());
    QVERIFY(form.Panel3->isHidden());
    QCOMPARE(form.game().modeApprentissage, 0);

    form.game().abacus.typeBoulier = 1;   // as a round at a low level would leave it
    form.Button11Click();
    QCOMPARE(form.game().abacus.typeBoulier, 3);
    QVERIFY(!form.Quinte1->isHidden());
    QVERIFY(form.Image1->isHidden());
}

void TestLearning::lireDeuxAndKindOneExcludeEachOther()
{
    TForm1 form;
    form.Button11Click();
    form.Button4Click();
    QCOMPARE(form.Shape4->x(), 144);
    form.Button9Click();
    QVERIFY(!form.Button3->isEnabled());
    QCOMPARE(form.Shape5->x(), form.Button9->x() - 2);
    form.Button7Click();
    QVERIFY(form.Button3->isEnabled());
    form.Button3Click();
    QVERIFY(!form.Button9->isEnabled());
}

void TestLearning::nothingIsEverScored()
{
    TForm1 form;
    form.Button11Click();
    form.Button7Click();
    form.Edit1->setFocus();
    form.Edit1->setText(QString::number(form.game().nombre));
    QCOMPARE(form.Shape1->brushColor(), QColor(0x00, 0xFF, 0x00));
    QTest::keyClick(form.Edit1, Qt::Key_Return);
    form.BitBtn5Click();
    form.Button8Click();
    for (int i = 1; i <= form.game().nombre; ++i)
        form.ball(i)->clicked();
    form.Image11Click();
    QCOMPARE(form.Shape1->brushColor(), QColor(0x00, 0xFF, 0x00));
    QCOMPARE(form.game().points, 0);
    QVERIFY(!form.Timer3->isActive());
    QVERIFY(dialogs.messages.isEmpty());
}

void TestLearning::leavingShowsVerifierAgain()
{
    TForm1 form;
    form.Button11Click();
    form.Button10Click();
    QVERIFY(!form.BitBtn5->isHidden());
    QCOMPARE(form.Shape1->brushColor(), QColor(Qt::white));
    QVERIFY(form.Edit1->text().isEmpty());
}

QTEST_MAIN(TestLearning)
#include "tst_learning.moc"
