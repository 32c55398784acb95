// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a player and saving a round: the file as shown and as rewritten,
// the pass-or-stay decision, the loads that fail and leave the player
// unplayable, the names that load nothing, and saves that fail for real.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "core/players/paths.h"
#include "core/players/playerlock.h"
#include "core/players/playersave.h"
#include "core/players/playerfile.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include "common/childrun.h"
#include "common/playerfiles.h"
#include "common/roundsteps.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;
using namespace roundsteps;

namespace {

const QString history = QStringLiteral("2-9-25 -> Niveau 3. Nombres 0 à 6 : 4 point(s).");

QString caption(const QString &player, int level)
{
    return QStringLiteral(" Identifier une quantité en constellation. Tu es %1 et tu joues au niveau %2.")
        .arg(player)
        .arg(level);
}

// A player file holding level `level` and one result line.
QByteArray fileAtLevel(int level)
{
    return (QStringLiteral("Ton niveau :\n%1\nTes résultats :\n").arg(level) + history + u'\n').toUtf8();
}

QString eleves()
{
    return homeFolder() + QStringLiteral("Apps_Varnel/Eleves");
}

} // namespace

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void loadShowsEveryLineAndSaveWritesLfOnly_data();
    void loadShowsEveryLineAndSaveWritesLfOnly();
    void registeredPlayerLoadsAtLevelOne();
    void roundEndDecidesPassOrStay_data();
    void roundEndDecidesPassOrStay();
    void roundWithoutPointsChangesNothing();
    void secondSaveInTheSameRoundWritesNothing();
    void twoLineFileGainsNoResultsHeading();
    void playerNullIsNeverWritten();
    void badLevelLineLeavesThePlayerUnplayable_data();
    void badLevelLineLeavesThePlayerUnplayable();
    void entryThatIsNotARegularFileIsRefusedWithoutBlocking_data();
    void entryThatIsNotARegularFileIsRefusedWithoutBlocking();
    void namesThatAreNoPlayerLoadNothingSilently_data();
    void namesThatAreNoPlayerLoadNothingSilently();
    void typingAHiddenNameLoadsOnlyTheWholeName();
    void shortWriteKeepsTheOldFile_data();
    void shortWriteKeepsTheOldFile();
    void vanishedFolderKeepsNothingBehind();
    void roundSavedByAnotherComputerSinceTheLoadIsKept();
    void roundThatFindsTheFileLockedIsWrittenByTheNextSave();
};

void TestResults::init()
{

    if (childrun::inChild())
        return;
    freshDataFolder();
}

void TestResults::loadShowsEveryLineAndSaveWritesLfOnly_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray lf = "Ton niveau :\n7\nTes r\xc3\xa9sultats :\n\n1-2-24 -> x\n";
    QTest::newRow("LF") << lf;
    QTest::newRow("CR LF") << QByteArray(lf).replace("\n", "\r\n");
    QTest::newRow("lone CR") << QByteArray(lf).replace('\n', '\r');
    QTest::newRow("no final end") << lf.chopped(1);
}

// The empty fourth line is an item of its own and is kept by the save.
void TestResults::loadShowsEveryLineAndSaveWritesLfOnly()
{
    QFETCH(QByteArray, bytes);
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Zoé")), bytes);
    TForm1 form;
    choose(form, QStringLiteral("Zoé"));

    QCOMPARE(ui(form).ListBox1->items(), (QStringList{QStringLiteral("Ton niveau :"), "7",
                                                  QStringLiteral("Tes résultats :"), "", "1-2-24 -> x"}));
    QCOMPARE(form.game().player().niveau, 7);
    QCOMPARE(form.game().player().joueur, QStringLiteral("Zoé"));
    QCOMPARE(form.windowTitle(), caption(QStringLiteral("Zoé"), 7));
    QVERIFY(ui(form).BitBtn1->isEnabled());
    QVERIFY(form.game().player().charge);

    endRound(form, 3);
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Zoé"))),
             QByteArray("Ton niveau :\n7\nTes r\xc3\xa9sultats :\n\n1-2-24 -> x\n")
                 + todaysLine(7, 3).toUtf8() + '\n');
    QVERIFY(dialogs.errors.isEmpty());
}

void TestResults::registeredPlayerLoadsAtLevelOne()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léo")), fileAtLevel(12));
    TForm1 form;
    choose(form, QStringLiteral("Léo"));   // somebody at level 12 first
    QCOMPARE(form.game().player().niveau, 12);
    ui(form).Edit2->setText(QStringLiteral("Zoé"));
    form.guarded([&] { form.Button5Click(); });
    choose(form, QStringLiteral("Zoé"));
    QCOMPARE(form.game().player().niveau, 1);
    QCOMPARE(ui(form).ListBox1->items(),
             (QStringList{QStringLiteral("Ton niveau :"), "1", QStringLiteral("Tes résultats :")}));
    QCOMPARE(form.windowTitle(), caption(QStringLiteral("Zoé"), 1));
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

void TestResults::roundEndDecidesPassOrStay_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("newLevel");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("10 points pass") << 3 << 10 << 4 << "Bravo !\n\rTu passes au niveau 4.";
    QTest::newRow("25 points pass once") << 3 << 25 << 4 << "Bravo !\n\rTu passes au niveau 4.";
    QTest::newRow("9 points stay") << 3 << 9 << 3 << "Pas assez de points.\n\rTu restes au niveau 3.";
    QTest::newRow("1 point stays") << 3 << 1 << 3 << "Pas assez de points.\n\rTu restes au niveau 3.";
    QTest::newRow("32 passes to 33") << 32 << 10 << 33 << "Bravo !\n\rTu passes au niveau 33.";
}

// The file holds the level the player goes on with; the line names the level
// played. Label4 tells the outcome, centred in Fini, and points is back to 0.
void TestResults::roundEndDecidesPassOrStay()
{
    QFETCH(int, level);
    QFETCH(int, score);
    QFETCH(int, newLevel);
    QFETCH(QString, verdict);
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(level));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    ui(form).Label4->move(0, ui(form).Label4->y());
    endRound(form, score);

    const QStringList expected = {QStringLiteral("Ton niveau :"), QString::number(newLevel),
                                  QStringLiteral("Tes résultats :"), history, todaysLine(level, score)};
    QCOMPARE(splitLines(readBytes(playerFilePath(QStringLiteral("Léa")))), expected);
    QCOMPARE(ui(form).ListBox1->items(), expected);
    QCOMPARE(form.game().player().niveau, newLevel);
    QCOMPARE(form.windowTitle(), caption(QStringLiteral("Léa"), newLevel));
    QCOMPARE(ui(form).Label4->caption(), verdict);
    QVERIFY(ui(form).Label4->width() > 0 && ui(form).Label4->width() < ui(form).Fini->width());
    QCOMPARE(ui(form).Label4->x(), (ui(form).Fini->width() - ui(form).Label4->width()) / 2);
    QCOMPARE(form.game().points(), 0);
    QCOMPARE(form.game().dejaEnregistre(), 1);
    QVERIFY(dialogs.errors.isEmpty());
}

void TestResults::roundWithoutPointsChangesNothing()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(3));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    const QPoint place = ui(form).Label4->pos();
    endRound(form, 0);
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))), fileAtLevel(3));
    QCOMPARE(form.game().player().niveau, 3);
    QCOMPARE(ui(form).Label4->caption(), QStringLiteral("Tu passes"));
    QCOMPARE(ui(form).Label4->pos(), place);
    QCOMPARE(form.game().dejaEnregistre(), 0);
}

// Closing the window after the end of a round saves again: nothing more is
// written, even should points have been given again without a new round.
void TestResults::secondSaveInTheSameRoundWritesNothing()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(3));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    endRound(form, 5);
    const QByteArray saved = readBytes(playerFilePath(QStringLiteral("Léa")));
    QCOMPARE(splitLines(saved).size(), 5);

    form.guarded([&] { form.sauveResultat(); });
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))), saved);
    scorePoints(form, 4);   // the round's exercises go on, its result went through the save
    form.guarded([&] { form.sauveResultat(); });
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))), saved);
    QCOMPARE(form.game().points(), 0);
}

void TestResults::twoLineFileGainsNoResultsHeading()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léa")), "Ton niveau :\n2\n");
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    endRound(form, 4);
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))),
             "Ton niveau :\n2\n" + todaysLine(2, 4).toUtf8() + '\n');
}

// "null" is the name of nobody: such a player plays, but is never written.
void TestResults::playerNullIsNeverWritten()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("null")), fileAtLevel(3));
    TForm1 form;
    choose(form, QStringLiteral("null"));
    QVERIFY(form.game().player().charge);
    endRound(form, 12);
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("null"))), fileAtLevel(3));
    QCOMPARE(ui(form).Label4->caption(), QStringLiteral("Bravo !\n\rTu passes au niveau 4."));
    QCOMPARE(form.game().points(), 0);
}

void TestResults::badLevelLineLeavesThePlayerUnplayable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("word") << QByteArray("Ton niveau :\ndeux\nTes r\xc3\xa9sultats :\n")
                          << "\"deux\" is an invalid integer";
    QTest::newRow("one line") << QByteArray("Ton niveau :\n") << "\"\" is an invalid integer";
    QTest::newRow("empty file") << QByteArray() << "\"\" is an invalid integer";
    QTest::newRow("above 32 bits") << QByteArray("Ton niveau :\r\n4294967297\r\n")
                                   << "\"4294967297\" is an invalid integer";
}

// After a failed load: the error is shown, ListBox1 is empty, joueur names
// the player, the level and caption of the player before are kept, and
// neither "Jouer" nor a save can touch the file.
void TestResults::badLevelLineLeavesThePlayerUnplayable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(5));
    writeBytes(playerFilePath(QStringLiteral("Max")), bytes);
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    QVERIFY(ui(form).BitBtn1->isEnabled());

    choose(form, QStringLiteral("Max"));
    QCOMPARE(dialogs.errors, QStringList{error});
    QCOMPARE(ui(form).ListBox1->count(), 0);
    QCOMPARE(form.game().player().joueur, QStringLiteral("Max"));
    QCOMPARE(form.game().player().niveau, 5);
    QCOMPARE(form.windowTitle(), caption(QStringLiteral("Léa"), 5));
    QVERIFY(!ui(form).BitBtn1->isEnabled());
    QVERIFY(!form.game().player().charge);

    form.guarded([&] { form.BitBtn1Click(); });
    QVERIFY(!ui(form).Entree->isHidden());
    endRound(form, 12);
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Max"))), bytes);
    QCOMPARE(dialogs.errors.size(), 1);
}

void TestResults::entryThatIsNotARegularFileIsRefusedWithoutBlocking_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");   // after the path and ": "
    QTest::newRow("FIFO") << "tube" << QStringLiteral("ce n'est pas un fichier ordinaire");
    QTest::newRow("link to an endless device") << QStringLiteral("zéro")
                                               << QStringLiteral("ce n'est pas un fichier ordinaire");
    QTest::newRow("folder") << "Classe" << QString::fromLocal8Bit(std::strerror(EISDIR));
}

// A FIFO offered in the roster would block a plain read forever (no writer),
// /dev/zero would never end: both are refused before any byte is read. An
// alarm turns a hang into a failure instead of a stuck test.
void TestResults::entryThatIsNotARegularFileIsRefusedWithoutBlocking()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    DialogRecorder dialogs;
    QCOMPARE(::mkfifo(QFile::encodeName(playerFilePath(QStringLiteral("tube"))).constData(), 0644), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), playerFilePath(QStringLiteral("zéro"))));
    QVERIFY(QDir(dataFolder()).mkdir(QStringLiteral("Classe")));
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(5));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));

    ::alarm(20);
    choose(form, name);
    ::alarm(0);
    QCOMPARE(dialogs.errors, QStringList{playerFilePath(name) + QStringLiteral(": ") + error});
    QCOMPARE(ui(form).ListBox1->count(), 0);
    QCOMPARE(form.game().player().niveau, 5);
    QVERIFY(!ui(form).BitBtn1->isEnabled());
    QVERIFY(!form.game().player().charge);
}

void TestResults::namesThatAreNoPlayerLoadNothingSilently_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("erased") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("path out of the folder") << QStringLiteral("../Calimbra1/Léa");
    QTest::newRow("unknown") << "Personne";
    QTest::newRow("placeholder") << "Qui joue ?";
}

// No dialog at all; joueur holds the text, ListBox1 is empty, and that name
// cannot be played. The level and caption of the player before are kept.
void TestResults::namesThatAreNoPlayerLoadNothingSilently()
{
    QFETCH(QString, name);
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(5));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    choose(form, name);
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
    QCOMPARE(form.game().player().joueur, name);
    QCOMPARE(ui(form).ListBox1->count(), 0);
    QCOMPARE(form.game().player().niveau, 5);
    QCOMPARE(form.windowTitle(), caption(QStringLiteral("Léa"), 5));
    QVERIFY(!form.game().player().charge);
}

// The text erased, then ".cache" typed key by key: every prefix is tried and
// none raises an error; the whole name loads. Erasing it again raises
// nothing either.
void TestResults::typingAHiddenNameLoadsOnlyTheWholeName()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral(".cache")), fileAtLevel(6));
    TForm1 form;
    QLineEdit *const field = ui(form).ComboBox1->lineEdit();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(form.game().player().joueur, QString());
    QTest::keyClicks(field, QStringLiteral(".cache"));
    QCOMPARE(form.game().player().joueur, QStringLiteral(".cache"));
    QCOMPARE(form.game().player().niveau, 6);
    QVERIFY(form.game().player().charge);
    field->end(false);
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(form.game().player().joueur, QString());
    QVERIFY(!form.game().player().charge);
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

void TestResults::shortWriteKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("registration");
    QTest::newRow("round saved") << false;
    QTest::newRow("player registered") << true;
}

// A file-size limit makes write() come up short, as a full disk does. The
// child process does the save; this process then checks that the old bytes
// are still there and that nothing was left beside them.
void TestResults::shortWriteKeepsTheOldFile()
{
    QFETCH(bool, registration);
    if (childrun::inChild()) {
        DialogRecorder dialogs;
        TForm1 form;
        if (registration) {
            ui(form).Edit2->setText(QStringLiteral("Max"));
            form.guarded([&] { form.Button5Click(); });
            QCOMPARE(dialogs.errors, QStringList{systemText(playerFilePath(QStringLiteral("Max")), EFBIG)});
            QCOMPARE(ui(form).ComboBox1->count(), 1);   // the roster was not rebuilt
            return;
        }
        choose(form, QStringLiteral("Léa"));
        const QStringList shown = ui(form).ListBox1->items();
        endRound(form, 12);
        QCOMPARE(dialogs.errors, QStringList{systemText(playerFilePath(QStringLiteral("Léa")), EFBIG)});
        // The round was judged once: its verdict shown, its points spent,
        // its line kept for the next save; the list shows the file as it is.
        QCOMPARE(form.game().player().niveau, 6);
        QCOMPARE(form.game().points(), 0);
        QCOMPARE(form.game().dejaEnregistre(), 0);
        QCOMPARE(form.game().player().pending.size(), 1);
        QCOMPARE(ui(form).Label4->caption(), QStringLiteral("Bravo !\n\rTu passes au niveau 6."));
        QCOMPARE(ui(form).ListBox1->items(), shown);
        return;
    }

    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(5));
    const QStringList folder = entries(dataFolder());
    const QStringList parent = entries(eleves());
    const auto outcome = childrun::run({}, [] {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit limit = {20, 20};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    QVERIFY2(outcome.passed, qPrintable(outcome.output));
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))), fileAtLevel(5));
    QCOMPARE(entries(dataFolder()), folder);
    QCOMPARE(entries(eleves()), parent);
}

// The data folder was removed while the player played: the save fails, the
// error dialog shows why, and nothing is left behind.
void TestResults::vanishedFolderKeepsNothingBehind()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAtLevel(5));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    QVERIFY(QDir(dataFolder()).removeRecursively());
    endRound(form, 3);
    QCOMPARE(dialogs.errors, QStringList{systemText(playerFilePath(QStringLiteral("Léa")), ENOENT)});
    QCOMPARE(entries(eleves()), QStringList{});
    QCOMPARE(form.game().points(), 0);
    QCOMPARE(form.game().player().pending.size(), 1);
}

// Another computer saved Léa's round after this one loaded her file: this
// round's line comes after it, and the list shows both.
void TestResults::roundSavedByAnotherComputerSinceTheLoadIsKept()
{
    DialogRecorder dialogs;
    const QString path = playerFilePath(QStringLiteral("Léa"));
    writeBytes(path, fileAtLevel(3));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    const QString elsewhere = QStringLiteral("1-9-26 -> Niveau 3. Nombres 0 à 6 : 11 point(s).");
    writeBytes(path, fileAtLevel(4) + elsewhere.toUtf8() + '\n');

    endRound(form, 5);
    const QStringList expected = {QStringLiteral("Ton niveau :"), QStringLiteral("3"), QStringLiteral("Tes résultats :"),
                                  history, elsewhere, todaysLine(3, 5)};
    QCOMPARE(splitLines(readBytes(path)), expected);
    QCOMPARE(ui(form).ListBox1->items(), expected);
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

// While another program holds Léa's lock the round's save gives up after its
// wait with a message; the round is judged all the same, and the next save
// (here closing the window, with no new point) writes it.
void TestResults::roundThatFindsTheFileLockedIsWrittenByTheNextSave()
{
    DialogRecorder dialogs;
    const QString path = playerFilePath(QStringLiteral("Léa"));
    writeBytes(path, fileAtLevel(3));
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    {
        const std::optional<PlayerLock> other = PlayerLock::take(nativeDataFolder(), "L\xc3\xa9" "a");
        QVERIFY(other);
        endRound(form, 10);
        QCOMPARE(dialogs.messages, QStringList{busyText(QStringLiteral("Léa"))});
        QCOMPARE(readBytes(path), fileAtLevel(3));
        QCOMPARE(ui(form).Label4->caption(), QStringLiteral("Bravo !\n\rTu passes au niveau 4."));
        QCOMPARE(form.game().points(), 0);
    }
    form.guarded([&] { form.FormClose(); });
    QCOMPARE(splitLines(readBytes(path)),
             (QStringList{QStringLiteral("Ton niveau :"), QStringLiteral("4"), QStringLiteral("Tes résultats :"),
                          history, todaysLine(3, 10)}));
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(form.game().player().pending.isEmpty());
}

QTEST_MAIN(TestResults)
#include "tst_results.moc"
