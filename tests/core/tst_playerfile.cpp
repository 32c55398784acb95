// The player file's rules without the window: its lines, its level line, the
// result line and its date, the existence test, and the all-or-nothing write.

#include "game/errors.h"
#include "players/paths.h"
#include "players/playerfile.h"
#include "players/playerstore.h"

#include "players/playerfiles.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;

class TestPlayerFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void splitLinesEndsAtLfCrLfAndLoneCr_data();
    void splitLinesEndsAtLfCrLfAndLoneCr();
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
};

void TestPlayerFile::init()
{
    freshDataFolder();
}

void TestPlayerFile::splitLinesEndsAtLfCrLfAndLoneCr_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList three = {QStringLiteral("Ton niveau :"), QStringLiteral("1"),
                               QStringLiteral("Tes résultats :")};
    QTest::newRow("LF") << QByteArray("Ton niveau :\n1\nTes r\xc3\xa9sultats :\n") << three;
    QTest::newRow("CR LF") << QByteArray("Ton niveau :\r\n1\r\nTes r\xc3\xa9sultats :\r\n") << three;
    QTest::newRow("lone CR") << QByteArray("Ton niveau :\r1\rTes r\xc3\xa9sultats :\r") << three;
    QTest::newRow("no final end") << QByteArray("Ton niveau :\n1\nTes r\xc3\xa9sultats :") << three;
    QTest::newRow("mixed") << QByteArray("Ton niveau :\r\n1\rTes r\xc3\xa9sultats :\n") << three;
    QTest::newRow("empty lines kept") << QByteArray("a\n\n\r\r\nb\n\n")
                                      << QStringList{"a", "", "", "", "b", ""};
    QTest::newRow("CR then CR LF") << QByteArray("a\r\r\n") << QStringList{"a", ""};
    QTest::newRow("nothing") << QByteArray() << QStringList{};
    QTest::newRow("only an end") << QByteArray("\r\n") << QStringList{""};
    // A broken UTF-8 sequence right before a line end does not swallow it.
    QTest::newRow("bad UTF-8") << QByteArray("a\xc3\nb") << QStringList{QStringLiteral("a\uFFFD"), "b"};
}

void TestPlayerFile::splitLinesEndsAtLfCrLfAndLoneCr()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(bytes), lines);
}

void TestPlayerFile::levelLineAccepts_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("level");
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("14") << "14" << 14;
    QTest::newRow("out of the table") << "99" << 99;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("largest") << "2147483647" << 2147483647;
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
        QCOMPARE(failure.text(), QLatin1Char('"') + line + QStringLiteral("\" is an invalid integer"));
    }
}

void TestPlayerFile::resultLineIsDatedDayMonthTwoDigitYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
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
    QCOMPARE(resultLine(date, 3, 0, 6, 12), text + QStringLiteral(" -> Niveau 3. Nombres 0 à 6 : 12 point(s)."));
    QCOMPARE(resultLine(date, 33, 5, 10, 1), text + QStringLiteral(" -> Niveau 33. Nombres 5 à 10 : 1 point(s)."));
}

void TestPlayerFile::playerFileExistsForAnyEntryButNeverOutsideTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::newRow("file") << QStringLiteral("Zoé") << true;
    QTest::newRow("folder") << "Classe" << true;
    QTest::newRow("dangling link") << "lien" << true;
    QTest::newRow("FIFO") << "tube" << true;
    QTest::newRow("missing") << "Personne" << false;
    QTest::newRow("other case") << QStringLiteral("zoé") << false;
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
    QVERIFY(QFile::link(QStringLiteral("/nowhere/at/all"), playerFilePath(QStringLiteral("lien"))));
    QCOMPARE(::mkfifo(QFile::encodeName(playerFilePath(QStringLiteral("tube"))).constData(), 0644), 0);
    QCOMPARE(playerFileExists(name), exists);
}

// The new content replaces the old one whole, the file keeps its mode, and
// nothing is left beside it or in the parent folder.
void TestPlayerFile::safeWriteReplacesWholeFileAndKeepsItsPermissions()
{
    const QString path = playerFilePath(QStringLiteral("Zoé"));
    writeBytes(path, QByteArray(5000, 'o'));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    const QString parent = homeFolder() + QStringLiteral("Apps_Varnel/Eleves");
    const QStringList parentBefore = entries(parent);

    writeFileSafely(path, "Ton niveau :\n2\n");

    QCOMPARE(readBytes(path), QByteArray("Ton niveau :\n2\n"));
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
    // The rename is the step that fails: the temporary file must go.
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
    const QString path = playerFilePath(name);

    try {
        writeFileSafely(path, "Ton niveau :\n5\n");
        QFAIL("the write was reported done");
    } catch (const Failure &failure) {
        QCOMPARE(failure.text(), systemText(path, error));
    }
    QCOMPARE(entries(dataFolder()), folderBefore);
    QCOMPARE(entries(parent), parentBefore);
    QVERIFY(QFileInfo(playerFilePath(QStringLiteral("Classe"))).isDir());
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Zoé"))), QByteArray("Ton niveau :\n4\n"));
}

QTEST_GUILESS_MAIN(TestPlayerFile)
#include "tst_playerfile.moc"
