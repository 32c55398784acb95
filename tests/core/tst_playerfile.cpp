// SPDX-License-Identifier: GPL-3.0-or-later
// The player file's rules without the window: its lines (as bytes and as
// shown), its level line, the result line and its date, the existence test,
// and the all-or-nothing write with its save folder.

#include "core/common/errors.h"
#include "core/players/paths.h"
#include "core/players/player.h"
#include "core/players/playerfile.h"
#include "core/players/playerstore.h"

#include "common/playerfiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;

// Tests the player-file rules without a window: splitting bytes into lines at LF, CR LF or a lone
// CR and decoding them for display, parsing the level line with its exact refusal text, formatting
// the dated result line, testing whether a name has an entry in the data folder, and the
// all-or-nothing write with its save folder. QtTest calls init before every test function, so each
// test builds its own files with the shared helpers rather than relying on what an earlier test
// left behind.
class TestPlayerFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void splitLinesEndsAtLfCrLfAndLoneCr_data();
    void splitLinesEndsAtLfCrLfAndLoneCr();
    void lineBytesAreKeptAndOnlyWrittenLinesEncoded_data();
    void lineBytesAreKeptAndOnlyWrittenLinesEncoded();
    void levelLineAccepts_data();
    void levelLineAccepts();
    void levelLineRefusesWithItsText_data();
    void levelLineRefusesWithItsText();
    void resultLineIsDatedDayMonthTwoDigitYear_data();
    void resultLineIsDatedDayMonthTwoDigitYear();
    void playerFileExistsForAnyEntryButNeverOutsideTheFolder_data();
    void playerFileExistsForAnyEntryButNeverOutsideTheFolder();
    void safeWriteReplacesWholeFileAndKeepsItsPermissions();
    void safeWriteThatFailsLeavesEverythingAsItWas_data();
    void safeWriteThatFailsLeavesEverythingAsItWas();
    void saveFolderKeepsOnlySavesUnderWayAndThoseOfOtherComputers();
};

void TestPlayerFile::init()
{
    // Each test starts from the folder freshDataFolder prepares. Entries made by one test, such as
    // Zoé, Classe or the save folder, therefore cannot change another test's outcome.
    freshDataFolder();
}

void TestPlayerFile::splitLinesEndsAtLfCrLfAndLoneCr_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // Every row below with only these three lines expects the same list, so the result must not
    // depend on which line end a file uses.
    const QStringList three = {QStringLiteral("Ton niveau :"), QStringLiteral("1"),
                               QStringLiteral("Tes résultats :")};
    QTest::newRow("LF") << QByteArray("Ton niveau :\n1\nTes r\xc3\xa9sultats :\n") << three;
    QTest::newRow("CR LF") << QByteArray("Ton niveau :\r\n1\r\nTes r\xc3\xa9sultats :\r\n") << three;
    QTest::newRow("lone CR") << QByteArray("Ton niveau :\r1\rTes r\xc3\xa9sultats :\r") << three;
    QTest::newRow("no final end") << QByteArray("Ton niveau :\n1\nTes r\xc3\xa9sultats :") << three;
    QTest::newRow("mixed") << QByteArray("Ton niveau :\r\n1\rTes r\xc3\xa9sultats :\n") << three;
    // Traced: "a\n" gives a, "\n" gives an empty line, the CR followed by another CR is a lone
    // end, then CR LF ends one more empty line, "b\n" gives b and the last LF one more empty line.
    // An end at the very close of the bytes adds no extra empty line after it.
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\r\r\nb\n\n")
                                      << QStringList{"a", "", "", "", "b", ""};
    // The first CR is followed by a CR, not an LF, so it ends "a" alone; the CR LF after it still
    // counts as one end, giving a single empty line.
    QTest::newRow("CR then CR LF") << QByteArray("a\r\r\n") << QStringList{"a", ""};
    // No bytes give no lines at all, while a single end gives one empty line.
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("only an end") << QByteArray("\r\n") << QStringList{""};
    // A broken UTF-8 sequence right before a line end does not swallow it.
    QTest::newRow("bad UTF-8") << QByteArray("a\xc3\nb") << QStringList{QStringLiteral("a\uFFFD"), "b"};
}

void TestPlayerFile::splitLinesEndsAtLfCrLfAndLoneCr()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // splitLines both splits and decodes, which is why each row expects QStrings.
    QCOMPARE(splitLines(bytes), lines);
}

void TestPlayerFile::lineBytesAreKeptAndOnlyWrittenLinesEncoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QStringList>("shown");
    const QString bad = QStringLiteral("\uFFFD");
    // The raw line keeps the invalid bytes as they were, while the shown line has one U+FFFD for
    // each of them: two for "\xff\xfe" and one for "\xe9".
    QTest::newRow("invalid UTF-8 kept") << QByteArray("Ton niveau :\n4\na\xff\xfe\nb\xe9\n")
                                        << QList<QByteArray>{"Ton niveau :", "4", "a\xff\xfe", "b\xe9"}
                                        << QStringList{"Ton niveau :", "4", "a" + bad + bad, "b" + bad};
    // The length 21 is given so the array runs past the NUL. It stops after the last CR, so the
    // final line here ends with a lone CR.
    QTest::newRow("NUL kept") << QByteArray("Ton niveau :\r\n4\r\na\0b\r\n", 21)
                              << QList<QByteArray>{"Ton niveau :", "4", QByteArray("a\0b", 3)}
                              << QStringList{"Ton niveau :", "4", QStringLiteral("a") + QChar::Null + QStringLiteral("b")};
    // One byte-order mark opens the file; any other is a character of its line.
    QTest::newRow("byte-order marks") << QByteArray("\xef\xbb\xbfTon niveau :\r4\r\xef\xbb\xbfx")
                                      << QList<QByteArray>{"Ton niveau :", "4", "\xef\xbb\xbfx"}
                                      << QStringList{"Ton niveau :", "4", QStringLiteral("\uFEFFx")};
}

// The lines as read are the bytes between the line ends; what is shown is
// each decoded. A save writes those bytes back, and encodes only its own
// lines; read again, the record matches the file.
void TestPlayerFile::lineBytesAreKeptAndOnlyWrittenLinesEncoded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QStringList, shown);
    // Both splitters cut at the same places; only decoding separates the raw lines from the shown
    // ones.
    QCOMPARE(splitLineBytes(bytes), lines);
    QCOMPARE(splitLines(bytes), shown);

    Player player;
    player.choose(QStringLiteral("Zoé"));
    player.load(bytes);
    QCOMPARE(player.lines, shown);
    // Every row puts 4 on its second line, so each of them loads as level 4.
    QCOMPARE(player.niveau, 4);
    // The result for 5 June 2013, level 4, numbers 0 to 6 and 12 points becomes the last line of
    // the saved file.
    const QString result = resultLine(QDate(2013, 6, 5), 4, 0, 6, 12);
    // The two header lines are written afresh with LF, so a CR or CR LF input and the opening
    // byte-order mark of the third row are not written back.
    QByteArray expected = "Ton niveau :\n4\n";
    // Lines after the header are copied as their kept bytes, invalid UTF-8 and NUL included, each
    // closed with LF.
    for (const QByteArray &line : lines.mid(2))
        expected += line + '\n';
    expected += result.toUtf8() + '\n';
    QCOMPARE(player.savedFile(result), expected);
    // After saved, the in-memory record must equal what reading the expected file gives, so the
    // next save starts from what is on disk.
    player.saved(result);
    QCOMPARE(player.lineBytes, splitLineBytes(expected));
    QCOMPARE(player.lines, splitLines(expected));
}

void TestPlayerFile::levelLineAccepts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("level");
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("14") << "14" << 14;
    // parseLevel checks only the form and the 32-bit range, so 99, 0 and -3 are all accepted.
    QTest::newRow("out of the table") << "99" << 99;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // It is written as -2147483647 - 1 because the literal 2147483648 does not fit an int, so
    // negating it would not yield an int.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
}

void TestPlayerFile::levelLineAccepts()
{
    QFETCH(QString, line);
    QFETCH(int, level);
    QCOMPARE(parseLevel(line), level);
}

void TestPlayerFile::levelLineRefusesWithItsText_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("word") << "deux";
    QTest::newRow("empty") << "";
    QTest::newRow("blank before") << " 5";
    QTest::newRow("blank after") << "5 ";
    QTest::newRow("sign alone") << "-";
    QTest::newRow("two signs") << "+-1";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("hexadecimal") << "0x10";
    // The first values just past each end of int are refused, as are digits other than ASCII 0 to
    // 9 in the rows below.
    QTest::newRow("above 32 bits") << "2147483648";
    QTest::newRow("below 32 bits") << "-2147483649";
    QTest::newRow("far above") << "99999999999999999999";
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0663");
    QTest::newRow("full-width digit") << QStringLiteral("\uFF11");
}

void TestPlayerFile::levelLineRefusesWithItsText()
{
    QFETCH(QString, line);
    try {
        const int level = parseLevel(line);
        QFAIL(qPrintable(QStringLiteral("accepted as %1").arg(level)));
    } catch (const Failure &failure) {
        // The refusal quotes the line exactly as given, so for " 5" the blank stays inside the
        // quotes.
        QCOMPARE(failure.text(), QLatin1Char('"') + line + QStringLiteral("\" is an invalid integer"));
    }
}

void TestPlayerFile::resultLineIsDatedDayMonthTwoDigitYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // Day and month carry no leading zero and the year keeps its last two digits, so 2100 gives
    // "00".
    QTest::newRow("3 January 2009") << QDate(2009, 1, 3) << "3-1-09";
    QTest::newRow("5 June 2013") << QDate(2013, 6, 5) << "5-6-13";
    QTest::newRow("31 December 2099") << QDate(2099, 12, 31) << "31-12-99";
    QTest::newRow("1 October 2100") << QDate(2100, 10, 1) << "1-10-00";
}

void TestPlayerFile::resultLineIsDatedDayMonthTwoDigitYear()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(resultDate(date), text);
    // The arguments after the date are the level, the lowest and highest number, then the points,
    // as in "Niveau 3. Nombres 0 à 6 : 12 point(s).".
    QCOMPARE(resultLine(date, 3, 0, 6, 12), text + QStringLiteral(" -> Niveau 3. Nombres 0 à 6 : 12 point(s)."));
    QCOMPARE(resultLine(date, 33, 5, 10, 1), text + QStringLiteral(" -> Niveau 33. Nombres 5 à 10 : 1 point(s)."));
}

void TestPlayerFile::playerFileExistsForAnyEntryButNeverOutsideTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    // Any kind of entry counts: file, folder, a link whose target is missing, or a FIFO.
    QTest::newRow("file") << QStringLiteral("Zoé") << true;
    QTest::newRow("folder") << "Classe" << true;
    QTest::newRow("dangling link") << "lien" << true;
    QTest::newRow("FIFO") << "tube" << true;
    QTest::newRow("missing") << "Personne" << false;
    // The match is case-sensitive.
    QTest::newRow("other case") << QStringLiteral("zoé") << false;
    // A name with a slash, an empty name, "." or ".." is refused whatever lies at that path, even
    // where Classe/Léo really exists.
    QTest::newRow("path into a folder") << "Classe/Léo" << false;
    QTest::newRow("path out of the folder") << "../Calimbra1/Classe" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("cut short by a NUL") << QStringLiteral("Zoé") + QChar::Null + QStringLiteral("x") << false;
}

void TestPlayerFile::playerFileExistsForAnyEntryButNeverOutsideTheFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    writeBytes(playerFilePath(QStringLiteral("Zoé")), "x");
    QVERIFY(QDir(dataFolder()).mkdir(QStringLiteral("Classe")));
    writeBytes(playerFilePath(QStringLiteral("Classe")) + QStringLiteral("/Léo"), "x");
    // The link points nowhere, so its row is true only if the link itself is looked at, not its
    // target.
    QVERIFY(QFile::link(QStringLiteral("/nowhere/at/all"), playerFilePath(QStringLiteral("lien"))));
    // mkfifo returns 0 on success, and the check makes sure the row tests a real FIFO.
    QCOMPARE(::mkfifo(QFile::encodeName(playerFilePath(QStringLiteral("tube"))).constData(), 0644), 0);
    QCOMPARE(playerFileExists(name), exists);
}

// The new content replaces the old one whole, the file keeps its mode, and
// nothing is left beside it or in the parent folder.
void TestPlayerFile::safeWriteReplacesWholeFileAndKeepsItsPermissions()
{
    const QString path = playerFilePath(QStringLiteral("Zoé"));
    // 5000 bytes are far longer than the new content, so any left-over tail of the old file would
    // show in the comparison below.
    writeBytes(path, QByteArray(5000, 'o'));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString parent = homeFolder() + QStringLiteral("Apps_Varnel/Eleves");
    const QStringList parentBefore = entries(parent);

    writeFileSafely(path, "Ton niveau :\n2\n");

    QCOMPARE(readBytes(path), QByteArray("Ton niveau :\n2\n"));
    // Qt also reports the User flags when the running user owns the file, so the owner and group
    // mode set above reads back with them.
    QCOMPARE(QFile::permissions(path),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                 | QFileDevice::WriteUser | QFileDevice::ReadGroup);
    QCOMPARE(entries(dataFolder()), QStringList{QStringLiteral("Zoé")});
    QCOMPARE(entries(parent), parentBefore);
}

void TestPlayerFile::safeWriteThatFailsLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    // The rename fails (over a folder), or the folder cannot be opened: no
    // temporary file and no save folder is left.
    QTest::newRow("over a folder") << "Classe" << int(EISDIR);
    QTest::newRow("folder missing") << "absent/Zoé" << int(ENOENT);
}

void TestPlayerFile::safeWriteThatFailsLeavesEverythingAsItWas()
{
    QFETCH(QString, name);
    QFETCH(int, error);
    writeBytes(playerFilePath(QStringLiteral("Zoé")), "Ton niveau :\n4\n");
    QVERIFY(QDir(dataFolder()).mkdir(QStringLiteral("Classe")));
    const QString parent = homeFolder() + QStringLiteral("Apps_Varnel/Eleves");
    const QStringList folderBefore = entries(dataFolder());
    const QStringList parentBefore = entries(parent);
    // "absent/Zoé" puts the target inside a subfolder that does not exist.
    const QString path = playerFilePath(name);

    try {
        writeFileSafely(path, "Ton niveau :\n5\n");
        QFAIL("the write was reported done");
    } catch (const Failure &failure) {
        // The refusal text is the one systemText builds from the path and the expected errno.
        QCOMPARE(failure.text(), systemText(path, error));
    }
    // Both listings, Classe as a folder and Zoé at level 4 must all be unchanged after the
    // failure.
    QCOMPARE(entries(dataFolder()), folderBefore);
    QCOMPARE(entries(parent), parentBefore);
    QVERIFY(QFileInfo(playerFilePath(QStringLiteral("Classe"))).isDir());
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Zoé"))), QByteArray("Ton niveau :\n4\n"));
}

// A save killed before its rename leaves its temporary file in the save
// folder inside the data folder, named after its computer and process. The
// next save removes the files of this computer's processes no longer
// running, and keeps the one of a save under way, every file of another
// computer (whose processes cannot be seen from here, even under a pid that
// is free here) and anything else. The save folder stays.
void TestPlayerFile::saveFolderKeepsOnlySavesUnderWayAndThoseOfOtherComputers()
{
    const QString saves = dataFolder() + QString::fromLatin1(saveFolderName);
    QVERIFY(QDir().mkpath(saves));
    // The child exits at once and is reaped, which leaves a pid of this computer that was just
    // released.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    QCOMPARE(::waitpid(gone, nullptr, 0), gone);
    char host[256] = {};
    QCOMPARE(::gethostname(host, sizeof host - 1), 0);
    const QString here = QString::fromLatin1(host);
    const QString dead = QStringLiteral("save-%1-%2-1f").arg(here).arg(gone);
    const QString underWay = QStringLiteral("save-%1-%2-2e").arg(here).arg(::getpid());
    // This host name has "-x" added, so it names another computer that merely starts like this
    // one.
    const QString elsewhere = QStringLiteral("save-%1-x-%2-3d").arg(here).arg(gone);
    // Without the save- prefix, this name does not follow the pattern of save files.
    const QString olderVersion = QStringLiteral("%1-4c").arg(gone);
    for (const QString &name : {dead, underWay, elsewhere, olderVersion, QStringLiteral("notes")})
        writeBytes(saves + u'/' + name, "half a file");

    const QString path = playerFilePath(QStringLiteral("Zoé"));
    writeFileSafely(path, "Ton niveau :\n2\n");
    QCOMPARE(readBytes(path), QByteArray("Ton niveau :\n2\n"));
    // Only the file of the reaped process is removed.
    QStringList kept{underWay, elsewhere, olderVersion, QStringLiteral("notes")};
    kept.sort();
    QCOMPARE(entries(saves), kept);

    for (const QString &name : std::as_const(kept))
        QVERIFY(QFile::remove(saves + u'/' + name));
    // With the save folder emptied, a second save must leave its own temporary file nowhere, while
    // the save folder itself stays.
    writeFileSafely(path, "Ton niveau :\n3\n");
    QCOMPARE(allEntries(dataFolder()), (QStringList{QString::fromLatin1(saveFolderName), QStringLiteral("Zoé")}));
    QCOMPARE(allEntries(saves), QStringList());
}

QTEST_GUILESS_MAIN(TestPlayerFile)
#include "tst_playerfile.moc"
