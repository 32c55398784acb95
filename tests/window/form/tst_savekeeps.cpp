// SPDX-License-Identifier: GPL-3.0-or-later
// What a save keeps and what it refuses: the history byte for byte, whatever
// bytes it holds; a player file the user may not write stays as it is, with
// the error shown; a replaced file keeps its owner, group and mode.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "core/players/paths.h"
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
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;
using namespace roundsteps;

namespace {

const QByteArray head = "Ton niveau :\n3\nTes r\xc3\xa9sultats :\n";

QByteArray fileAtLevel(int level)
{
    return "Ton niveau :\n" + QByteArray::number(level)
        + "\nTes r\xc3\xa9sultats :\n2-9-25 -> Niveau 3. Nombres 0 \xc3\xa0 6 : 4 point(s).\n";
}

// The line of a round played today, as the file holds it.
QByteArray todaysFileLine(int level, int score)
{
    return roundsteps::todaysLine(level, score).toUtf8() + '\n';
}

} // namespace

class TestSaveKeeps : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void historyIsKeptByteForByte_data();
    void historyIsKeptByteForByte();
    void fileTheUserMayNotWriteIsRefused();
    void replacedFileKeepsOwnerGroupAndMode();
};

void TestSaveKeeps::init()
{
    if (childrun::inChild())
        return;
    freshDataFolder();
}

void TestSaveKeeps::historyIsKeptByteForByte_data()
{
    QTest::addColumn<QByteArray>("history");   // the result lines read, with their line ends
    QTest::addColumn<QByteArray>("kept");      // the same lines as a save writes them back
    const QByteArray ffFe = "1-2-24 -> \xff\xfe Niveau 2 : 4 point(s).\n";
    QTest::newRow("ff fe bytes") << ffFe << ffFe;
    QTest::newRow("Latin-1 text") << QByteArray("3-2-24 -> Nombres 0 \xe0 5 : 4 point(s).\n")
                                  << QByteArray("3-2-24 -> Nombres 0 \xe0 5 : 4 point(s).\n");
    QTest::newRow("NUL bytes") << QByteArray("a\0b\0\n\0\n", 7) << QByteArray("a\0b\0\n\0\n", 7);
    QTest::newRow("UTF-8 cut at a line end") << QByteArray("caf\xc3\n\xa9t\xc3\xa9\n")
                                             << QByteArray("caf\xc3\n\xa9t\xc3\xa9\n");
    QTest::newRow("U+FEFF starting a line") << QByteArray("\xef\xbb\xbfligne\n") << QByteArray("\xef\xbb\xbfligne\n");
    // Line ends are the program's: LF, whatever ended the lines read.
    QTest::newRow("CR LF line ends") << QByteArray("1-2-24 -> \xff x\r\n\r\n2-2-24 -> \xe9 y\r\n")
                                     << QByteArray("1-2-24 -> \xff x\n\n2-2-24 -> \xe9 y\n");
}

// Two rounds are saved; every result line read is written back exactly as
// it was read, and the list shows each line decoded, readable.
void TestSaveKeeps::historyIsKeptByteForByte()
{
    QFETCH(QByteArray, history);
    QFETCH(QByteArray, kept);
    const QString path = playerFilePath(QStringLiteral("Léa"));
    writeBytes(path, head + history);
    DialogRecorder dialogs;
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    QCOMPARE(ui(form).ListBox1->items(), splitLines(head + history));

    endRound(form, 3);
    QCOMPARE(readBytes(path), head + kept + todaysFileLine(3, 3));
    QCOMPARE(ui(form).ListBox1->items(), splitLines(head + history + todaysFileLine(3, 3)));
    endRound(form, 4);
    QCOMPARE(readBytes(path), head + kept + todaysFileLine(3, 3) + todaysFileLine(3, 4));
    QCOMPARE(dialogs.errors, QStringList{});
}

// A player file made read-only (0444) is not replaced: the save fails as a
// save on a full disk does, with the system's text, and not a byte of the
// file changes. Run as an ordinary user ("nobody" when the tests run as
// root, which may write any file).
void TestSaveKeeps::fileTheUserMayNotWriteIsRefused()
{
    const QString lea = playerFilePath(QStringLiteral("Léa"));
    if (childrun::inChild()) {
        QVERIFY(::access(QFile::encodeName(lea).constData(), W_OK) != 0);
        DialogRecorder dialogs;
        TForm1 form;
        choose(form, QStringLiteral("Léa"));
        QVERIFY(form.game().player().charge);
        endRound(form, 12);
        QCOMPARE(dialogs.errors, QStringList{systemText(lea, EACCES)});
        // The round was judged once: passed, its line kept for the next save.
        QCOMPARE(form.game().player().niveau, 6);
        QCOMPARE(form.game().points(), 0);
        QCOMPARE(form.game().player().pending.size(), 1);
        QVERIFY(ui(form).Label4->caption().contains(QStringLiteral("Tu passes au niveau 6")));
        // Closing tries the kept round again and fails again, but never
        // judges the round a second time.
        QVERIFY_THROWS_EXCEPTION(std::exception, form.sauveResultat());
        QCOMPARE(form.game().player().niveau, 6);
        QCOMPARE(form.game().player().pending.size(), 1);
        return;
    }

    std::function<void()> asUser;
    QMap<QString, QString> environment;
    std::unique_ptr<QTemporaryDir> base;
    QString data = dataFolder();
    if (::geteuid() == 0) {
        const std::optional<childrun::Account> user = childrun::nobody();
        if (!user || childrun::probe([account = *user] { return childrun::become(account); }) != 0)
            QSKIP("this root process cannot run a child as the ordinary user \"nobody\" here");
        // A home folder the other user can reach (the test's own is root's).
        base = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/calimbra-readonly-XXXXXX"));
        QVERIFY(base->isValid());
        QVERIFY(QFile::setPermissions(base->path(), QFile::permissions(base->path()) | QFileDevice::ExeOther));
        environment = {{"HOME", base->path()}, {"XDG_RUNTIME_DIR", QString()}};
        // The folders are the user's: only the file's own mode refuses.
        data = base->path() + QStringLiteral("//Apps_Varnel/Eleves/Calimbra1/");
        QVERIFY(QDir().mkpath(data));
        for (const char *folder : {"/Apps_Varnel", "/Apps_Varnel/Eleves", "/Apps_Varnel/Eleves/Calimbra1"})
            QCOMPARE(::chown(QFile::encodeName(base->path() + QLatin1String(folder)).constData(), user->uid, user->gid), 0);
        writeBytes(data + QStringLiteral("Léa"), fileAtLevel(5));
        QCOMPARE(::chown(QFile::encodeName(data + QStringLiteral("Léa")).constData(), user->uid, user->gid), 0);
        asUser = [account = *user] { childrun::become(account); };
    } else {
        writeBytes(lea, fileAtLevel(5));
    }
    const QByteArray file = QFile::encodeName(data + QStringLiteral("Léa"));
    QCOMPARE(::chmod(file.constData(), 0444), 0);

    const auto outcome = childrun::run(environment, asUser);
    QVERIFY2(outcome.passed, qPrintable(outcome.output));
    QCOMPARE(readBytes(QFile::decodeName(file)), fileAtLevel(5));
    struct stat info;
    QCOMPARE(::stat(file.constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0444));
    QCOMPARE(entries(data), QStringList{QStringLiteral("Léa")});
}

// A program run as root saves the file of a child's account: the file stays
// that account's, with its group and mode, so its owner can still read it.
void TestSaveKeeps::replacedFileKeepsOwnerGroupAndMode()
{
    if (::geteuid() != 0)
        QSKIP("only root may save a file that another user owns; this run is an ordinary user's");
    const std::optional<childrun::Account> user = childrun::nobody();
    if (!user)
        QSKIP("no account \"nobody\" to own the file");
    const QString lea = playerFilePath(QStringLiteral("Léa"));
    const QByteArray file = QFile::encodeName(lea);
    writeBytes(lea, fileAtLevel(5));
    QCOMPARE(::chown(file.constData(), user->uid, user->gid), 0);
    QCOMPARE(::chmod(file.constData(), 0600), 0);

    DialogRecorder dialogs;
    TForm1 form;
    choose(form, QStringLiteral("Léa"));
    endRound(form, 3);
    QCOMPARE(dialogs.errors, QStringList{});
    QCOMPARE(readBytes(lea), fileAtLevel(5) + todaysFileLine(5, 3));
    struct stat info;
    QCOMPARE(::stat(file.constData(), &info), 0);
    QCOMPARE(info.st_uid, user->uid);
    QCOMPARE(info.st_gid, user->gid);
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
}

QTEST_MAIN(TestSaveKeeps)
#include "tst_savekeeps.moc"
