// SPDX-License-Identifier: GPL-3.0-or-later
// The round flow driven through its handlers: a whole round, the pause after
// a right answer, the menu's round commands and their guards, quitting.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/roundsteps.h"
#include "core/players/paths.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace calimbra;

namespace {

QStringList fileLines(const QString &name)
{
    QFile f(playerFilePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// A registered player at the given level, chosen, with a round started.
void startRound(TForm1 &form, const QString &name, int level)
{
    form.inscrit(name, QString::number(level), nativeDataFolder());
    ui(form).ComboBox1->setEditText(name);
    form.chargeinfos();
    form.BitBtn1Click();
    QVERIFY(!ui(form).commence->isHidden());
    form.commenceClick();
}

// Answers the current exercise rightly, then lets the pause run out.
void scoreOnce(TForm1 &form)
{
    ui(form).Edit1->setText(QString::number(form.game().nombre()));
    form.BitBtn5Click();
    for (int i = 0; i < 5; ++i)
        form.Timer3Timer();
}

} // namespace

class TestRound : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {

        dialogs.clear();
        QDir(dataFolder()).removeRecursively();
    }

    void wholeRoundEndsOnceAndSavesItsVerdict_data();
    void wholeRoundEndsOnceAndSavesItsVerdict();
    void pauseIsFiveTicksAndEndsWithTheRound();
    void everyTickRedrawsTheTimeAndTheScore();
    void jouerIsRefusedWithoutAFile();
    void menuCommandsDoNothingWhereTheyDoNotApply();
    void levelCommandsKeepTheirBounds_data();
    void levelCommandsKeepTheirBounds();
    void quittingSavesTheRoundUnderWay_data();
    void quittingSavesTheRoundUnderWay();
    void closingStaysOpenWhenTheSaveFails();
    void registeringAnotherPlayerKeepsSavingTheOneWhoPlays();

private:
    DialogRecorder dialogs;
};

void TestRound::wholeRoundEndsOnceAndSavesItsVerdict_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("10 points pass") << 10 << "2" << "Bravo !\n\rTu passes au niveau 2.";
    QTest::newRow("9 points stay") << 9 << "1" << "Pas assez de points.\n\rTu restes au niveau 1.";
}

void TestRound::wholeRoundEndsOnceAndSavesItsVerdict()
{
    QFETCH(int, score);
    QFETCH(QString, level);
    QFETCH(QString, verdict);
    TForm1 form;
    startRound(form, QStringLiteral("Zoé"), 1);
    QVERIFY(ui(form).Timer2->isActive());
    QCOMPARE(ui(form).Timer2->interval(), 500);
    for (int i = 0; i < score; ++i)
        scoreOnce(form);
    QCOMPARE(form.game().points(), score);

    for (int tick = 1; tick < 100; ++tick)
        form.Timer2Timer();
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(ui(form).Fini->isHidden());
    form.Timer2Timer();

    QCOMPARE(dialogs.messages, QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QVERIFY(!ui(form).Timer2->isActive());
    QVERIFY(!ui(form).Fini->isHidden());
    QVERIFY(!ui(form).Edit1->isEnabled());
    QVERIFY(!ui(form).BitBtn5->isEnabled());
    QCOMPARE(ui(form).Label4->caption(), verdict);
    QCOMPARE(form.game().points(), 0);
    const QStringList lines = fileLines(QStringLiteral("Zoé"));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1], level);
    QVERIFY(lines[3].endsWith(QStringLiteral(" -> Niveau 1. Nombres 0 à 5 : %1 point(s).").arg(score)));

    // "Continuer" prepares the next round at the decided level.
    form.BitBtn2Click();
    QVERIFY(ui(form).Fini->isHidden());
    QVERIFY(!ui(form).commence->isHidden());
    QCOMPARE(form.game().player().niveau, level.toInt());
}

void TestRound::pauseIsFiveTicksAndEndsWithTheRound()
{
    TForm1 form;
    startRound(form, QStringLiteral("Léa"), 1);
    const int asked = form.game().nombre();
    ui(form).Edit1->setText(QString::number(asked));
    form.BitBtn5Click();
    QVERIFY(ui(form).Timer3->isActive());
    QCOMPARE(ui(form).Timer3->interval(), 100);
    for (int i = 0; i < 4; ++i)
        form.Timer3Timer();
    QCOMPARE(form.game().nombre(), asked);
    form.Timer3Timer();
    QVERIFY(!ui(form).Timer3->isActive());
    QVERIFY(form.game().nombre() != asked);

    // A right answer in the last half-second: the end of the round stops the pause.
    for (int tick = 1; tick < 100; ++tick)
        form.Timer2Timer();
    const int last = form.game().nombre();
    ui(form).Edit1->setText(QString::number(last));
    form.BitBtn5Click();
    QVERIFY(ui(form).Timer3->isActive());
    form.Timer2Timer();
    QVERIFY(!ui(form).Timer3->isActive());
    QCOMPARE(form.game().nombre(), last);
}

// A tick redraws the whole gauge for the time gone by, so it must draw the
// score again over it: the child sees both at every tick.
void TestRound::everyTickRedrawsTheTimeAndTheScore()
{
    TForm1 form;
    startRound(form, QStringLiteral("Zoé"), 1);
    for (int i = 0; i < 3; ++i)
        scoreOnce(form);
    for (int tick = 0; tick < 50; ++tick)
        form.Timer2Timer();
    const QImage afterTick = *ui(form).gauge->surface();

    form.lescore(3);   // the gauge at 50 ticks with the score 3, drawn directly
    QCOMPARE(afterTick, *ui(form).gauge->surface());
    int black = 0;
    for (int y = 0; y < afterTick.height(); ++y)
        for (int x = 0; x < afterTick.width(); ++x)
            black += afterTick.pixelColor(x, y) == Qt::black;
    QVERIFY2(black > 50, "no score drawn over the gauge");
}

void TestRound::jouerIsRefusedWithoutAFile()
{
    TForm1 form;
    ui(form).ComboBox1->setEditText(QStringLiteral("personne"));
    form.chargeinfos();
    ui(form).BitBtn1->setEnabled(true);
    form.BitBtn1Click();
    QVERIFY(ui(form).commence->isHidden());
    QVERIFY(!ui(form).Entree->isHidden());
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

void TestRound::menuCommandsDoNothingWhereTheyDoNotApply()
{
    TForm1 form;
    // On the player choice: the level commands do nothing.
    form.inscrit(QStringLiteral("Léo"), QStringLiteral("5"), nativeDataFolder());
    roundsteps::choose(form, QStringLiteral("Léo"));
    form.MenuItem5Click();
    form.MenuItem7Click();
    QCOMPARE(form.game().player().niveau, 5);
    QVERIFY(ui(form).commence->isHidden());

    // In the learning mode: none of the three.
    form.Button11Click();
    form.MenuItem7Click();
    form.MenuItem6Click();
    QCOMPARE(form.game().player().niveau, 5);
    QVERIFY(ui(form).Entree->isHidden());
    form.Button10Click();

    // While the round is over: "Changer de joueur" does nothing.
    startRound(form, QStringLiteral("Zoé"), 3);
    for (int tick = 0; tick < 100; ++tick)
        form.Timer2Timer();
    form.MenuItem6Click();
    QVERIFY(!ui(form).Fini->isHidden());
    QVERIFY(ui(form).Entree->isHidden());
    form.BitBtn3Click();
    QVERIFY(!ui(form).Entree->isHidden());
}

void TestRound::levelCommandsKeepTheirBounds_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("linesAdded");
    QTest::newRow("previous at 1") << 1 << 0 << -1 << 1 << 0;
    QTest::newRow("next at 32") << 32 << 0 << +1 << 32 << 0;
    QTest::newRow("previous at 5") << 5 << 0 << -1 << 4 << 0;
    QTest::newRow("next at 5") << 5 << 0 << +1 << 6 << 0;
    QTest::newRow("previous at 5 with 3 points") << 5 << 3 << -1 << 4 << 1;
    QTest::newRow("previous at 5 with 10 points") << 5 << 10 << -1 << 5 << 1;
    QTest::newRow("next at 5 with 10 points") << 5 << 10 << +1 << 7 << 1;
    QTest::newRow("next at 31 with 10 points") << 31 << 10 << +1 << 29 << 1;
}

void TestRound::levelCommandsKeepTheirBounds()
{
    QFETCH(int, start);
    QFETCH(int, score);
    QFETCH(int, step);
    QFETCH(int, expected);
    QFETCH(int, linesAdded);
    TForm1 form;
    startRound(form, QStringLiteral("Zoé"), start);
    roundsteps::scorePoints(form, score);
    const int before = fileLines(QStringLiteral("Zoé")).size();
    ui(form).Fini->show();

    step < 0 ? form.MenuItem5Click() : form.MenuItem7Click();

    QCOMPARE(form.game().player().niveau, expected);
    QCOMPARE(fileLines(QStringLiteral("Zoé")).size(), before + linesAdded);
    // At a bound nothing at all changes: the end panel stays.
    const bool changed = expected != start || linesAdded > 0;
    QCOMPARE(ui(form).Fini->isHidden(), changed);
    QCOMPARE(ui(form).commence->isHidden(), !changed);
    if (changed) {
        QVERIFY(!ui(form).Timer2->isActive());
        QCOMPARE(ui(form).Label6->caption(), QStringLiteral("Zoé, tu es au niveau %1.").arg(expected));
    }
}

void TestRound::quittingSavesTheRoundUnderWay_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("linesAdded");
    QTest::newRow("menu, 3 points") << true << 3 << 1;
    QTest::newRow("menu, 0 points") << true << 0 << 0;
    QTest::newRow("closing, 3 points") << false << 3 << 1;
    QTest::newRow("closing, 0 points") << false << 0 << 0;
}

void TestRound::quittingSavesTheRoundUnderWay()
{
    QFETCH(bool, byMenu);
    QFETCH(int, score);
    QFETCH(int, linesAdded);
    TForm1 form;
    startRound(form, QStringLiteral("Zoé"), 3);
    for (int i = 0; i < score; ++i)
        scoreOnce(form);
    const QStringList before = fileLines(QStringLiteral("Zoé"));
    byMenu ? form.MenuItem4Click() : void(form.close());
    const QStringList after = fileLines(QStringLiteral("Zoé"));
    QCOMPARE(after.size(), before.size() + linesAdded);
    if (linesAdded)
        QVERIFY(after.last().endsWith(QStringLiteral("Niveau 3. Nombres 0 à 6 : 3 point(s).")));
    // A second save of the same round writes nothing more.
    form.FormClose();
    QCOMPARE(fileLines(QStringLiteral("Zoé")), after);
}

// A round that cannot be saved is not thrown away by closing the window: the
// error is shown and, when the user goes on, the window stays open, the
// round kept, judged once.
void TestRound::closingStaysOpenWhenTheSaveFails()
{
    TForm1 form;
    startRound(form, QStringLiteral("Zoé"), 3);
    scoreOnce(form);
    const QString path = playerFilePath(QStringLiteral("Zoé"));
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkdir(path));   // the save cannot replace a folder
    form.show();
    QVERIFY(!form.close());
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(form.isVisible());
    // The round was judged once and its line is kept for the next try.
    QCOMPARE(form.game().points(), 0);
    QCOMPARE(form.game().player().pending.size(), 1);
    // Closing again tries the kept line again: the window still stays.
    QVERIFY(!form.close());
    QCOMPARE(dialogs.errors.size(), 2);
    QVERIFY(form.isVisible());
    QCOMPARE(form.game().player().pending.size(), 1);
    QCOMPARE(form.game().player().niveau, 3);
}

// Registering a new player puts "Qui joue ?" back in the combo box while the
// player loaded before is still the one who plays: that player's rounds are
// still saved, into that player's file, round after round.
void TestRound::registeringAnotherPlayerKeepsSavingTheOneWhoPlays()
{
    TForm1 form;
    form.inscrit(QStringLiteral("Zoé"), QStringLiteral("3"), nativeDataFolder());
    ui(form).ComboBox1->setEditText(QStringLiteral("Zoé"));
    form.chargeinfos();
    ui(form).Edit2->setText(QStringLiteral("Adam"));
    form.Button5Click();
    QCOMPARE(ui(form).ComboBox1->currentText(), QStringLiteral("Qui joue ?"));

    for (int round = 0; round < 2; ++round) {
        round == 0 ? form.BitBtn1Click() : form.BitBtn2Click();
        form.commenceClick();
        scoreOnce(form);
        for (int tick = 0; tick < 100; ++tick)
            form.Timer2Timer();
        QCOMPARE(form.game().player().joueur, QStringLiteral("Zoé"));
    }
    QCOMPARE(fileLines(QStringLiteral("Zoé")).size(), 5);
    QCOMPARE(fileLines(QStringLiteral("Adam")).size(), 3);
    QVERIFY(!QFile::exists(playerFilePath(QStringLiteral("Qui joue ?"))));
}

QTEST_MAIN(TestRound)
#include "tst_round.moc"

