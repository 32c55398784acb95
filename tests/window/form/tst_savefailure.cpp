// SPDX-License-Identifier: GPL-3.0-or-later
// A save that fails (here: the player's file replaced by a folder, which no
// save can replace) leaves the window usable: the message is for the adult
// and says the round is kept on this computer; the handler that saved goes
// on to its end; "Quitter" ends the program with status 0, the round kept.

#include "common/dialogrecorder.h"
#include "common/formcontrols.h"
#include "core/players/paths.h"
#include "core/players/spool.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include "common/playerfiles.h"
#include "common/roundsteps.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace calimbra;
using namespace playerfiles;

namespace {

// Zoé chosen at level 3, a round under way with 12 points; her file is then
// replaced by a folder, so that the save of the round fails.
void roundWhoseSaveFails(TForm1 &form)
{
    writeBytes(playerFilePath(QStringLiteral("Zoé")), "Ton niveau :\n3\nTes r\xc3\xa9sultats :\n");
    roundsteps::choose(form, QStringLiteral("Zoé"));
    form.guarded([&] { form.BitBtn1Click(); });
    form.guarded([&] { form.commenceClick(); });
    roundsteps::scorePoints(form, 12);
    QVERIFY(QFile::remove(playerFilePath(QStringLiteral("Zoé"))));
    QVERIFY(QDir().mkdir(playerFilePath(QStringLiteral("Zoé"))));
}

bool keptHere()
{
    return spoolHolds(nativeDataFolder(), QFile::encodeName(QStringLiteral("Zoé")));
}

} // namespace

class TestSaveFailure : public QObject
{
    Q_OBJECT

private slots:
    void init() { freshDataFolder(); }
    void levelCommandAfterAFailedSaveLeadsToANewRound();
    void quitterAfterAFailedSaveEndsWithStatusZeroAndKeepsTheRound();
};

// "Niveau suivant" in the middle of a round saves it first; that save fails.
// The command still goes on to the waiting screen of the next level, and
// "Commencer" starts a round that can be played: the clock runs and
// "Vérifier" can be pressed (the error used to stop the command half-way,
// with the clock stopped and "Vérifier" greyed).
void TestSaveFailure::levelCommandAfterAFailedSaveLeadsToANewRound()
{
    DialogRecorder dialogs;
    TForm1 form;
    roundWhoseSaveFails(form);
    form.guarded([&] { form.MenuItem7Click(); });

    QVERIFY(dialogs.errors.isEmpty());
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY2(dialogs.messages[0].startsWith(QStringLiteral("Message pour l'adulte : le résultat de la partie de Zoé"))
                 && dialogs.messages[0].contains(QStringLiteral("gardé sur cet ordinateur")),
             qPrintable(dialogs.messages[0]));
    QVERIFY(keptHere());
    // Passed at level 3, then one level up by the command.
    QCOMPARE(form.game().player().niveau, 5);
    QVERIFY(!ui(form).commence->isHidden());
    QVERIFY(ui(form).Fini->isHidden());

    form.guarded([&] { form.commenceClick(); });
    QVERIFY(ui(form).Timer2->isActive());
    QVERIFY(ui(form).BitBtn5->isEnabled());
}

// The round ends and its save fails; "Quitter" of the end-of-round panel
// then ends the event loop with status 0, and the round stays on this
// computer for the next start-up. The error dialog, were it shown, would
// answer "Quitter" (status 1, as it used to).
void TestSaveFailure::quitterAfterAFailedSaveEndsWithStatusZeroAndKeepsTheRound()
{
    DialogRecorder dialogs;
    dialogs.quitOnError = true;
    TForm1 form;
    roundWhoseSaveFails(form);
    QTimer::singleShot(0, &form, [&] {
        for (int tick = 0; tick < 100; ++tick)
            form.guarded([&] { form.Timer2Timer(); });
        QVERIFY(!ui(form).Fini->isHidden());
        form.guarded([&] { form.BitBtn4Click(); });
    });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(keptHere());
}

QTEST_MAIN(TestSaveFailure)
#include "tst_savefailure.moc"
