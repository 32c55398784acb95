// SPDX-License-Identifier: GPL-3.0-or-later
// The level set-up on the window: the screen shows the level the game
// applied (the level table itself is checked once, in the core tests), and
// leniveau leaves a round at its start.

#include "common/dialogrecorder.h"
#include "common/formcontrols.h"
#include "common/playerfiles.h"
#include "common/roundsteps.h"
#include "core/abacus/kinds.h"
#include "core/game/levels.h"
#include "core/players/paths.h"
#include "window/form/tform1.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using namespace calimbra;
using namespace playerfiles;

class TestLevels : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshDataFolder(); }
    void leniveauShowsTheLevelTheGameApplied_data();
    void leniveauShowsTheLevelTheGameApplied();
    void leniveauResetsTheRound();

private:
    DialogRecorder dialogs;
};

void TestLevels::leniveauShowsTheLevelTheGameApplied_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("played");
    // One level of each activity and kind, past the last level, and below the first.
    for (int level : {1, 2, 14, 17, 26, 31, 32})
        QTest::addRow("level %d", level) << level << level;
    QTest::newRow("level 33 plays 29") << 33 << 29;
    QTest::newRow("level 0") << 0 << 0;
}

// The player's level goes from the file to the game, which applies it; the
// window shows what the game holds: the pace of the round clock, the
// instruction, the player line, the caption and the rod of the kind.
void TestLevels::leniveauShowsTheLevelTheGameApplied()
{
    QFETCH(int, level);
    QFETCH(int, played);
    writeBytes(playerFilePath(QStringLiteral("Zoé")),
               QStringLiteral("Ton niveau :\n%1\nTes résultats :\n").arg(level).toUtf8());
    TForm1 form;
    roundsteps::choose(form, QStringLiteral("Zoé"));
    form.leniveau();

    const Game &game = form.game();
    QCOMPARE(game.player().niveau, played);
    QCOMPARE(ui(form).Timer2->interval(), roundInterval(game.nombreMax()));
    QVERIFY(!ui(form).Timer2->isActive());
    QCOMPARE(ui(form).Label1->caption(), instructionOf(game.activite()));
    QCOMPARE(ui(form).Label6->caption(), QStringLiteral("Zoé, tu es au niveau %1.").arg(played));
    QCOMPARE(form.windowTitle(), QStringLiteral(" Titre. Tu es Zoé et tu joues au niveau %1.").arg(played));
    const abacus::AbacusKind &kind = abacus::kindOf(game.abacus().typeBoulier);
    QCOMPARE(kind.number, abacus::kindOfLevel(played));
    QCOMPARE(ui(form).barre1->isHidden(), kind.middleBar);
    QCOMPARE(ui(form).Quinte1->isHidden(), !kind.fivePiece);
}

// After the set-up the round starts from nothing: no point, no tick, a pink
// enabled answer field and an abacus at rest of the level's kind, whatever
// the round before left.
void TestLevels::leniveauResetsTheRound()
{
    writeBytes(playerFilePath(QStringLiteral("Zoé")), "Ton niveau :\n25\nTes résultats :\n");
    TForm1 form;
    roundsteps::choose(form, QStringLiteral("Zoé"));
    form.jouer();
    form.commenceClick();
    roundsteps::scorePoints(form, 7);
    for (int tick = 0; tick < 42; ++tick)
        form.Timer2Timer();
    ui(form).Edit1->setText(QString::number((form.game().nombre() + 1) % 10));   // wrong: the field turns red
    form.guarded([&] { form.verifier(); });
    ui(form).Edit1->setEnabled(false);
    QCOMPARE(ui(form).Edit1->palette().color(QPalette::Base), QColor(0xDD, 0, 0));

    form.leniveau();

    QCOMPARE(form.game().points(), 0);
    QCOMPARE(form.game().compteurTemps(), 0);
    QVERIFY(ui(form).Edit1->isEnabled());
    QCOMPARE(ui(form).Edit1->palette().color(QPalette::Base), QColor(0xFF, 0x9C, 0xFF));
    QVERIFY(!ui(form).Quinte1->isHidden());
    QCOMPARE(ui(form).Quinte1->hint(), QStringLiteral("0"));
    QVERIFY(ui(form).barre1->isHidden());
    QCOMPARE(ui(form).LabelAffichage1->caption(), QString::number(form.game().nombre()));
}

QTEST_MAIN(TestLevels)
#include "tst_levels.moc"
