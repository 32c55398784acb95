// SPDX-License-Identifier: GPL-3.0-or-later
// The roster and registration: the data folder and what it lists, the names
// refused and accepted, the double click on the name field, and where the
// home folder comes from.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "core/players/paths.h"
#include "core/players/playersave.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include "common/childrun.h"
#include "common/playerfiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>

using namespace calimbra;
using namespace playerfiles;

namespace {

// The exact bytes that registering a new player writes, so tests compare a player file against
// them byte for byte.
const QByteArray brandNewFile = "Ton niveau :\n1\nTes r\xc3\xa9sultats :\n";
// The text DialogRecorder should record as a message when a name contains a slash, as in the
// "a/b", "../x" and "Classe/x" rows.
const QString slashMessage = QStringLiteral("Un nom ne peut pas contenir le caractère « / ».\n\r"
                                            "Écris ton nom sans ce caractère.");
// The text recorded as a message when the player file path would be longer than 255 bytes.
const QString longMessage = QStringLiteral("Ce nom est trop long.\n\r"
                                           "Écris un nom plus court, par exemple ton prénom.");

// Reads the combo box items in display order, so comparing with a list also checks how the form
// sorted them.
QStringList roster(const TForm1 &form)
{
    QStringList names;
    for (int i = 0; i < ui(form).ComboBox1->count(); ++i)
        names << ui(form).ComboBox1->itemText(i);
    return names;
}

// A name whose player file path is exactly `bytes` bytes long, made of `unit`.
QString nameOfPathLength(int bytes, const QString &unit)
{
    // The free room is the target length minus the byte length of the encoded data folder, and the
    // unit is repeated as many whole times as its UTF-8 size fits. For example, a 55-byte folder
    // with a target of 255 and the unit "x" gives 200 copies. With "é" (2 bytes) and a target of
    // 257, it gives 101 copies. An odd remainder is dropped, so the path can fall one byte short
    // of `bytes`.
    const int free = bytes - int(QFile::encodeName(dataFolder()).size());
    return unit.repeated(free / int(unit.toUtf8().size()));
}

} // namespace

// QtTest calls init before each test slot, and each slot ending in _data supplies the rows for the
// slot of the same name.
class TestRoster : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstRunCreatesTheDataFolderAndAnEmptyRoster();
    void rosterListsEveryNonFolderSortedIgnoringCase();
    void registrationWritesABrandNewPlayerAndRebuildsTheRoster_data();
    void registrationWritesABrandNewPlayerAndRebuildsTheRoster();
    void playerRegisteredOnAnotherComputerShowsAtTheNextReading();
    void registrationRefuses_data();
    void registrationRefuses();
    void registrationThatCannotWriteShowsTheSystemText();
    void doubleClickEmptiesTheNameFieldAndFocusesIt();
    void typedNameIsLoadedAsTyped();
    void homeFolderComesFromTheEnvironmentOnce_data();
    void homeFolderComesFromTheEnvironmentOnce();
    void rosterLivesUnderTempWhenHomeIsUnset();
};

void TestRoster::init()
{

    // A process started by childrun skips the reset, so only the parent prepares a fresh data
    // folder before each test.
    if (childrun::inChild())
        return;
    freshDataFolder();
}

void TestRoster::firstRunCreatesTheDataFolderAndAnEmptyRoster()
{
    DialogRecorder dialogs;
    // The whole Apps_Varnel tree is removed first, so the form's constructor must create every
    // level of the nested path itself.
    QVERIFY(QDir(homeFolder() + QStringLiteral("Apps_Varnel")).removeRecursively());
    TForm1 form;
    QVERIFY(QFileInfo(homeFolder() + QStringLiteral("Apps_Varnel/Eleves/Calimbra1")).isDir());
    QCOMPARE(ui(form).ComboBox1->count(), 0);
    // With nothing listed, the combo box edit text shows the prompt instead of a name.
    QCOMPARE(ui(form).ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

// Hidden names and odd entries are players; folders are not, and go to the
// hidden list with "." and "..". Building the roster loads nobody.
void TestRoster::rosterListsEveryNonFolderSortedIgnoringCase()
{
    DialogRecorder dialogs;
    // A subfolder checks that folders are kept out of the roster.
    QVERIFY(QDir().mkpath(dataFolder() + QStringLiteral("Classe")));
    // The names cover a hidden name, accents, and "adam" and "Adam", which differ only by case.
    // The expected order puts .cache first and Émile between bob and tube.
    for (const char *name : {"Zoé", "adam", ".cache", "Émile", "bob", "Adam"})
        writeBytes(playerFilePath(QString::fromUtf8(name)), brandNewFile);
    // mkfifo returns 0 on success. The pipe is neither a regular file nor a folder, yet it must
    // still be listed as a player.
    QCOMPARE(::mkfifo(QFile::encodeName(playerFilePath(QStringLiteral("tube"))).constData(), 0644), 0);

    TForm1 form;
    QCOMPARE(roster(form), (QStringList{QStringLiteral(".cache"), QStringLiteral("Adam"), QStringLiteral("adam"),
                                        QStringLiteral("bob"), QStringLiteral("Émile"), QStringLiteral("tube"),
                                        QStringLiteral("Zoé")}));
    // Only which folders are listed is checked, not their order, so the list is sorted before
    // comparing.
    QStringList folders = ui(form).ListBox2->items();
    folders.sort();
    QCOMPARE(folders, (QStringList{".", "..", "Classe"}));
    QCOMPARE(ui(form).ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    // "null" in joueur means no player has been loaded.
    QCOMPARE(form.game().player().joueur, QStringLiteral("null"));
    QCOMPARE(ui(form).ListBox1->count(), 0);
    QVERIFY(!ui(form).BitBtn1->isEnabled());
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

void TestRoster::registrationWritesABrandNewPlayerAndRebuildsTheRoster_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("accents") << QStringLiteral("Zoé");
    // Two blanks are accepted, whereas the single blank in registrationRefuses is refused.
    QTest::newRow("two blanks") << "  ";
    // "null" is a valid name, even though it is also the joueur value of an unloaded player.
    QTest::newRow("null") << "null";
    // 255 bytes is the longest path accepted. The row "path of 256 bytes" in registrationRefuses
    // is refused.
    QTest::newRow("path of 255 bytes") << nameOfPathLength(255, QStringLiteral("x"));
}

void TestRoster::registrationWritesABrandNewPlayerAndRebuildsTheRoster()
{
    QFETCH(QString, name);
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("adam")), brandNewFile);
    TForm1 form;
    ui(form).Edit2->setText(name);
    form.guarded([&] { form.Button5Click(); });

    QCOMPARE(readBytes(playerFilePath(name)), brandNewFile);
    QVERIFY(roster(form).contains(name));
    // The roster holds "adam" plus the new name, with no duplicate.
    QCOMPARE(roster(form).size(), 2);
    QCOMPARE(ui(form).ComboBox1->currentText(), QStringLiteral("Qui joue ?"));
    QCOMPARE(ui(form).Edit2->text(), name);
    QCOMPARE(form.game().player().joueur, QStringLiteral("null"));   // registered, not chosen
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
    // Nothing else was left in the data folder or beside it.
    QCOMPARE(entries(dataFolder()).size(), 2);
    // Registration leaves nothing in Eleves besides Calimbra1.
    QCOMPARE(entries(homeFolder() + QStringLiteral("Apps_Varnel/Eleves")), QStringList{"Calimbra1"});

    // "Inscrire" again: the name is taken now.
    writeBytes(playerFilePath(name), "Ton niveau :\n7\n");
    // The name is taken now, so this click must leave the rewritten level-7 content as it is and
    // show no message.
    form.guarded([&] { form.Button5Click(); });
    QCOMPARE(readBytes(playerFilePath(name)), QByteArray("Ton niveau :\n7\n"));
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

// Another computer of the classroom registers Léo in the shared folder:
// typing his name loads him at once, and the list shows him from its next
// reading on (here after a registration on this computer); nothing hides him.
void TestRoster::playerRegisteredOnAnotherComputerShowsAtTheNextReading()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("adam")), brandNewFile);
    TForm1 form;
    // The file is written straight into the folder, bypassing the form, so the roster built at
    // construction still lacks Léo.
    QVERIFY(registerPlayer(nativeDataFolder(), "L\xc3\xa9o", QStringLiteral("1")));
    QCOMPARE(roster(form), QStringList{QStringLiteral("adam")});

    ui(form).ComboBox1->setEditText(QStringLiteral("Léo"));
    // A typed name is loaded even though it is not in the list. Loading fills ListBox1 and enables
    // BitBtn1.
    form.guarded([&] { form.ComboBox1Change(); });
    QCOMPARE(ui(form).ListBox1->count(), 3);
    QVERIFY(ui(form).BitBtn1->isEnabled());

    ui(form).Edit2->setText(QStringLiteral("Zoé"));
    // Registration rereads the whole folder, and that is what brings Léo into the list.
    form.guarded([&] { form.Button5Click(); });
    QCOMPARE(roster(form), (QStringList{QStringLiteral("adam"), QStringLiteral("Léo"), QStringLiteral("Zoé")}));
    QVERIFY(dialogs.messages.isEmpty() && dialogs.errors.isEmpty());
}

void TestRoster::registrationRefuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");   // empty: refused silently
    QTest::newRow("empty") << "" << QString();
    QTest::newRow("one blank") << " " << QString();
    QTest::newRow("placeholder") << "Inscrire nouveau joueur ici." << QString();
    // Zoé's file is created by the test setup, so this name is already taken.
    QTest::newRow("taken") << QStringLiteral("Zoé") << QString();
    // The setup creates a folder of this name, so a player file cannot take it.
    QTest::newRow("folder's name") << "Classe" << QString();
    QTest::newRow("dot") << "." << QString();
    QTest::newRow("dot dot") << ".." << QString();
    QTest::newRow("cut short by a NUL") << QStringLiteral("Zo") + QChar::Null + QStringLiteral("x") << QString();
    QTest::newRow("a/b") << "a/b" << slashMessage;
    QTest::newRow("../x") << "../x" << slashMessage;
    // A slash is refused even when it would point into an existing folder.
    QTest::newRow("into a folder") << "Classe/x" << slashMessage;
    // One byte more than the longest path accepted in the row "path of 255 bytes" of
    // registrationWritesABrandNewPlayerAndRebuildsTheRoster.
    QTest::newRow("path of 256 bytes") << nameOfPathLength(256, QStringLiteral("x")) << longMessage;
    // Fewer than 255 characters, but more than 255 bytes.
    QTest::newRow("long in bytes only") << nameOfPathLength(257, QStringLiteral("é")) << longMessage;
}

// A refused name creates nothing, changes nothing and keeps Edit2's text.
void TestRoster::registrationRefuses()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    DialogRecorder dialogs;
    QVERIFY(QDir().mkpath(dataFolder() + QStringLiteral("Classe")));
    writeBytes(playerFilePath(QStringLiteral("Zoé")), "Ton niveau :\n7\n");
    TForm1 form;
    // The listings are taken after the form is built, so only the click's effects are compared.
    const QStringList home = entries(homeFolder());
    const QStringList parent = entries(homeFolder() + QStringLiteral("Apps_Varnel/Eleves"));
    const QStringList folder = entries(dataFolder());

    ui(form).Edit2->setText(text);
    form.guarded([&] { form.Button5Click(); });

    // An empty message expects no dialog at all; otherwise exactly that one message.
    QCOMPARE(dialogs.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(dialogs.errors.isEmpty());
    QCOMPARE(ui(form).Edit2->text(), text);
    QCOMPARE(entries(homeFolder()), home);
    QCOMPARE(entries(homeFolder() + QStringLiteral("Apps_Varnel/Eleves")), parent);
    QCOMPARE(entries(dataFolder()), folder);
    // "Classe" stays empty, so the "Classe/x" row wrote nothing inside it.
    QVERIFY(entries(dataFolder() + QStringLiteral("Classe")).isEmpty());
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Zoé"))), QByteArray("Ton niveau :\n7\n"));
}

// The data folder vanished after start-up: the system's text reaches the
// error dialog, nothing is left behind, and the roster is not rebuilt.
void TestRoster::registrationThatCannotWriteShowsTheSystemText()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("adam")), brandNewFile);
    TForm1 form;
    // The folder goes away after the roster was read at construction.
    QVERIFY(QDir(dataFolder()).removeRecursively());
    ui(form).Edit2->setText(QStringLiteral("Léa"));
    form.guarded([&] { form.Button5Click(); });

    // Exactly one error, whose text is systemText for the player path with ENOENT.
    QCOMPARE(dialogs.errors, QStringList{systemText(playerFilePath(QStringLiteral("Léa")), ENOENT)});
    // Eleves is left empty, so the failed registration does not recreate Calimbra1.
    QCOMPARE(entries(homeFolder() + QStringLiteral("Apps_Varnel/Eleves")), QStringList{});
    // The roster is still the one read at construction.
    QCOMPARE(roster(form), QStringList{"adam"});
}

void TestRoster::doubleClickEmptiesTheNameFieldAndFocusesIt()
{
    DialogRecorder dialogs;
    TForm1 form;
    // Focus and real mouse events need a shown, active window.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Focus is moved away first, so the later hasFocus check proves that the double click moved
    // it.
    ui(form).ComboBox1->setFocus();
    QCOMPARE(ui(form).Edit2->text(), QStringLiteral("Inscrire nouveau joueur ici."));
    QTest::mouseDClick(ui(form).Edit2, Qt::LeftButton);
    QCOMPARE(ui(form).Edit2->text(), QString());
    QVERIFY(ui(form).Edit2->hasFocus());
}

// What the child types is what is loaded: no completion fills in a longer
// name, or a name that differs only by case, behind the child's back.
void TestRoster::typedNameIsLoadedAsTyped()
{
    DialogRecorder dialogs;
    writeBytes(playerFilePath(QStringLiteral("Zoé")), brandNewFile);
    // "Lea" and "lea" differ only by case and hold different levels, so the loaded level tells
    // which file was read.
    writeBytes(playerFilePath(QStringLiteral("Lea")), "Ton niveau :\n3\nTes r\xc3\xa9sultats :\n");
    writeBytes(playerFilePath(QStringLiteral("lea")), "Ton niveau :\n7\nTes r\xc3\xa9sultats :\n");
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLineEdit *text = ui(form).ComboBox1->lineEdit();
    text->clear();
    text->setFocus();
    // The text stays "Zo" with no completion to Zoé, and joueur already follows the typed text.
    QTest::keyClicks(text, "Zo");
    QCOMPARE(ui(form).ComboBox1->currentText(), QStringLiteral("Zo"));
    QCOMPARE(form.game().player().joueur, QStringLiteral("Zo"));

    text->clear();
    QTest::keyClicks(text, "lea");
    // Return keeps "lea" rather than switching to "Lea", and niveau 7 proves that lea's file was
    // read.
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(ui(form).ComboBox1->currentText(), QStringLiteral("lea"));
    QCOMPARE(form.game().player().joueur, QStringLiteral("lea"));
    QCOMPARE(form.game().player().niveau, 7);
}

void TestRoster::homeFolderComesFromTheEnvironmentOnce_data()
{
    QTest::addColumn<QString>("home");   // null: unset
    QTest::addColumn<QString>("temp");
    QTest::addColumn<QString>("tmp");
    QTest::addColumn<QString>("expected");
    // A null string means unset, while "" sets the variable to empty, as in the rows "HOME empty,
    // TEMP" and "TEMP empty, TMP".
    const QString unset;
    // HOME wins over TEMP, and a slash is added at its end.
    QTest::newRow("HOME") << "/home/lea" << "/var/tmp" << unset << "/home/lea/";
    // No second slash is added when HOME already ends with one.
    QTest::newRow("HOME ending with /") << "/home/lea/" << unset << unset << "/home/lea/";
    QTest::newRow("HOME unset, TEMP") << unset << "/var/tmp" << "/scratch" << "/var/tmp/";
    // An empty HOME counts as unset.
    QTest::newRow("HOME empty, TEMP") << "" << "/var/tmp" << unset << "/var/tmp/";
    // An empty TEMP falls through to TMP, and a slash already at the end is kept.
    QTest::newRow("TEMP empty, TMP") << unset << "" << "/scratch/" << "/scratch/";
    // With none of the three set, /tmp/ is used.
    QTest::newRow("none") << unset << unset << unset << "/tmp/";
}

// Each row runs in a process of its own, as the home folder is read once.
void TestRoster::homeFolderComesFromTheEnvironmentOnce()
{
    QFETCH(QString, home);
    QFETCH(QString, temp);
    QFETCH(QString, tmp);
    QFETCH(QString, expected);
    // In the child the row's checks run; the parent only starts the child with the row's
    // environment and reports its output.
    if (childrun::inChild()) {
        QCOMPARE(homeFolder(), expected);
        // The home folder ends with a slash and the suffix starts with one, so "/home/lea/" gives
        // "/home/lea//Apps_Varnel/Eleves/Calimbra1/".
        QCOMPARE(dataFolder(), expected + QStringLiteral("/Apps_Varnel/Eleves/Calimbra1/"));
        QCOMPARE(playerFilePath(QStringLiteral("Zoé")), dataFolder() + QStringLiteral("Zoé"));
        // Changing HOME afterwards must not change the folder, because it was already read.
        qputenv("HOME", "/elsewhere");
        QCOMPARE(homeFolder(), expected);
        return;
    }
    const auto outcome = childrun::run({{"HOME", home}, {"TEMP", temp}, {"TMP", tmp}});
    QVERIFY2(outcome.passed, qPrintable(outcome.output));
}

// Without HOME, the data folder is created under TEMP, and players are
// registered and listed there.
void TestRoster::rosterLivesUnderTempWhenHomeIsUnset()
{
    if (childrun::inChild()) {
        DialogRecorder dialogs;
        const QString temp = qEnvironmentVariable("TEMP");
        // TEMP from QTemporaryDir has no trailing slash, so "/tmp/x" gives
        // "/tmp/x//Apps_Varnel/Eleves/Calimbra1/".
        QCOMPARE(dataFolder(), temp + QStringLiteral("//Apps_Varnel/Eleves/Calimbra1/"));
        TForm1 form;
        ui(form).Edit2->setText(QStringLiteral("Zoé"));
        form.guarded([&] { form.Button5Click(); });
        QCOMPARE(roster(form), QStringList{QStringLiteral("Zoé")});
        QVERIFY(dialogs.errors.isEmpty());
        return;
    }
    // The temporary folder lives in the parent beyond the child's run, so the file can be read
    // after the child ends, and it is removed when the test returns.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const auto outcome = childrun::run({{"HOME", QString()}, {"TEMP", temp.path()}});
    QVERIFY2(outcome.passed, qPrintable(outcome.output));
    // Reading back with a single slash checks the file the child registered under TEMP.
    QCOMPARE(readBytes(temp.path() + QStringLiteral("/Apps_Varnel/Eleves/Calimbra1/Zoé")), brandNewFile);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestRoster)
#include "tst_roster.moc"
