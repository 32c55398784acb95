// SPDX-License-Identifier: GPL-3.0-or-later
// Several programs saving one player's file at the same moment (the
// computers of a classroom on one shared data folder, or two copies of the
// program on one computer): saves take turns under the player's lock and
// each builds on the file as the one before left it, so no result line is
// ever lost or torn, even when programs are killed in the middle of a save.
// Also: where the data folder is (option, user settings, system settings,
// default) and what start-up says of a folder it cannot use.

#include "core/common/errors.h"
#include "core/players/datafolder.h"
#include "core/players/paths.h"
#include "core/players/player.h"
#include "core/players/playerfile.h"
#include "core/players/playerlock.h"
#include "core/players/playersave.h"
#include "core/players/playerstore.h"
#include "core/players/spool.h"

#include "common/childrun.h"
#include "common/playerfiles.h"

#include <QDate>
#include <QDir>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <new>

#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;
using namespace std::chrono_literals;

namespace {

const QString zoe = QStringLiteral("Zoé");

// The result line of one program's round: the program (1 or 2) as the level
// played, the batch as the top of the range, the round's number as points.
QString lineOf(int program, int batch, int round)
{
    return resultLine(QDate(2026, 12, 17), program, 0, batch, round);
}

// A program that has loaded Zoé's file, as a child who picked her name.
Player loaded()
{
    Player player;
    player.choose(zoe);
    player.load(readPlayerFile(nativePlayerFilePath(player.fileName)));
    return player;
}

// Where one program's round lines are in the file, checked as the file is
// read: every line after the third is one program's round, each program's
// rounds come in the order it saved them, and none comes twice.
struct Reading
{
    int level = 0;
    QList<int> rounds[3];   // by program, 1 and 2
    QStringList problems;
};

Reading readFile(int batch)
{
    Reading reading;
    const QByteArray bytes = readBytes(playerFilePath(zoe));
    if (!bytes.endsWith('\n'))
        reading.problems << QStringLiteral("the file does not end with a line feed");
    const QStringList lines = splitLines(bytes);
    if (lines.size() < 3 || lines[0] != levelHeading || lines[2] != resultsHeading) {
        reading.problems << QStringLiteral("the head of the file is broken");
        return reading;
    }
    try {
        reading.level = parseLevel(lines[1]);
    } catch (const Failure &failure) {
        reading.problems << failure.text();
    }
    static const QRegularExpression form(
        QStringLiteral("^17-12-26 -> Niveau ([12])\\. Nombres 0 à (\\d+) : (\\d+) point\\(s\\)\\.$"));
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = form.match(lines[i]);
        if (!match.hasMatch() || match.captured(2).toInt() > batch) {
            reading.problems << QStringLiteral("line %1 is not a whole round: %2").arg(i + 1).arg(lines[i]);
            continue;
        }
        QList<int> &mine = reading.rounds[match.captured(1).toInt()];
        const int round = match.captured(3).toInt() + 100000 * match.captured(2).toInt();
        if (!mine.isEmpty() && mine.last() >= round)
            reading.problems << QStringLiteral("line %1 comes out of order or twice").arg(i + 1);
        mine << round;
    }
    return reading;
}

// Counts shared with the children, in memory both sides see.
struct Progress
{
    std::atomic<int> saved[3];
};

// One program: waits for the start, then saves `rounds` rounds (forever when
// negative), each one passed (the level raised by one), as fast as it can.
// Never returns.
[[noreturn]] void program(int which, int batch, int rounds, int start, Progress *progress)
{
    char go = 0;
    if (::read(start, &go, 1) != 1)
        ::_exit(4);
    try {
        Player player = loaded();
        for (int round = 1; rounds < 0 || round <= rounds; ++round) {
            ++player.niveau;
            if (saveRound(nativeDataFolder(), player, lineOf(which, batch, round), 60s) != SaveOutcome::Saved)
                ::_exit(3);
            progress->saved[which].fetch_add(1);
        }
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

struct Programs
{
    pid_t pids[2] = {-1, -1};
};

// Starts programs 1 and 2 together.
Programs startTogether(int batch, int rounds, Progress *progress)
{
    int start[2];
    if (::pipe(start) != 0)
        return {};
    Programs programs;
    for (const int which : {1, 2}) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            program(which, batch, rounds, start[0], progress);
        }
        programs.pids[which - 1] = child;
    }
    ::close(start[0]);
    const char go[2] = {'g', 'g'};
    if (::write(start[1], go, 2) != 2)
        qWarning("the programs could not be started");
    ::close(start[1]);
    return programs;
}

} // namespace

class TestSharedSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twoProgramsSavingAtOnceKeepEveryLine();
    void programsKilledWhileSavingLeaveTheFileWhole();
    void saveBuildsOnWhatAnotherProgramSavedSinceTheLoad();
    void saveThatFindsTheFileLockedKeepsTheRoundForTheNextSave();
    void registrationNeverOverwritesAPlayerRegisteredMeanwhile();
    void dataFolderComesFromOptionThenUserThenSystemSettings_data();
    void dataFolderComesFromOptionThenUserThenSystemSettings();
    void settingsFolderIsReadAsWritten_data();
    void settingsFolderIsReadAsWritten();
    void folderThatCannotBeMadeOrWrittenIsNamedInTheMessage_data();
    void folderThatCannotBeMadeOrWrittenIsNamedInTheMessage();
    void losslessTextKeepsEveryByte_data();
    void losslessTextKeepsEveryByte();
};

void TestSharedSave::init()
{
    if (childrun::inChild())
        return;
    freshDataFolder();
    writeBytes(playerFilePath(zoe), newPlayerFile(QStringLiteral("1")));
}

// Two programs, started together, each save 500 passed rounds for Zoé as
// fast as they can: the file holds all 1,000 lines, whole, each program's in
// its order, and every pass raised the level once: 1 + 1,000.
void TestSharedSave::twoProgramsSavingAtOnceKeepEveryLine()
{
    const int rounds = 500;
    void *const shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(shared != MAP_FAILED);
    const auto unmap = qScopeGuard([shared] { ::munmap(shared, sizeof(Progress)); });
    Progress *const progress = new (shared) Progress;

    const Programs programs = startTogether(1, rounds, progress);
    for (const pid_t pid : programs.pids) {
        QVERIFY(pid > 0);
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0,
                 qPrintable(QStringLiteral("a program stopped with status %1").arg(status)));
    }

    const Reading reading = readFile(1);
    QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.join(u'\n')));
    QList<int> all;
    for (int round = 1; round <= rounds; ++round)
        all << 100000 + round;
    QCOMPARE(reading.rounds[1], all);
    QCOMPARE(reading.rounds[2], all);
    QCOMPARE(reading.level, 1 + 2 * rounds);
    QCOMPARE(entries(dataFolder()), QStringList{zoe});
}

// Both programs save without end and are killed at random moments, each at
// its own: after every kill the file is whole and parses, and every line
// saved before is still there, in its place. The lock of a killed program
// is free again at once: the next save takes it.
void TestSharedSave::programsKilledWhileSavingLeaveTheFileWhole()
{
    void *const shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(shared != MAP_FAILED);
    const auto unmap = qScopeGuard([shared] { ::munmap(shared, sizeof(Progress)); });

    QList<int> before[3];
    int savedInAll = 0;
    for (int batch = 1; batch <= 30; ++batch) {
        Progress *const progress = new (shared) Progress;
        const Programs programs = startTogether(batch, -1, progress);
        for (const pid_t pid : programs.pids) {
            QVERIFY(pid > 0);
            ::usleep(useconds_t(QRandomGenerator::global()->bounded(60000)));
            ::kill(pid, SIGKILL);
        }
        for (const pid_t pid : programs.pids) {
            int status = 0;
            QCOMPARE(::waitpid(pid, &status, 0), pid);
            QVERIFY2(WIFSIGNALED(status), "a program stopped saving before it was killed");
        }
        savedInAll += progress->saved[1] + progress->saved[2];

        const Reading reading = readFile(batch);
        QVERIFY2(reading.problems.isEmpty(), qPrintable(reading.problems.join(u'\n')));
        for (const int which : {1, 2}) {
            QVERIFY2(reading.rounds[which].mid(0, before[which].size()) == before[which],
                     "a line saved before was lost");
            // A killed save may or may not have reached its rename.
            const qsizetype added = reading.rounds[which].size() - before[which].size();
            QVERIFY(added == progress->saved[which] || added == progress->saved[which] + 1);
            before[which] = reading.rounds[which];
        }
    }
    QVERIFY2(savedInAll > 30, "the kills came before the programs saved anything");

    Player player = loaded();
    QCOMPARE(saveRound(nativeDataFolder(), player, lineOf(1, 31, 1), 2s), SaveOutcome::Saved);
    QCOMPARE(entries(dataFolder()), QStringList{zoe});
    qInfo("%d saves in 30 batches killed at random", savedInAll);
}

// Another program saved since this one loaded the file: this round's line
// comes after the other's, and the level written is the file's moved by
// this program's own change: the other's pass to level 2 stays when this
// round (not passed) is saved from a record that still holds level 1.
void TestSharedSave::saveBuildsOnWhatAnotherProgramSavedSinceTheLoad()
{
    Player here = loaded();
    Player there = loaded();
    there.niveau = 2;
    QCOMPARE(saveRound(nativeDataFolder(), there, lineOf(2, 1, 10)), SaveOutcome::Saved);

    QCOMPARE(here.niveau, 1);
    QCOMPARE(saveRound(nativeDataFolder(), here, lineOf(1, 1, 4)), SaveOutcome::Saved);
    const QByteArray expected = "Ton niveau :\n2\nTes r\xc3\xa9sultats :\n" + lineOf(2, 1, 10).toUtf8() + '\n'
        + lineOf(1, 1, 4).toUtf8() + '\n';
    QCOMPARE(readBytes(playerFilePath(zoe)), expected);
    // The record shows the file as written, the other's line included.
    QCOMPARE(here.lines, splitLines(expected));
    QCOMPARE(here.lineBytes, splitLineBytes(expected));

    // A file removed meanwhile is made again from the lines read.
    QVERIFY(QFile::remove(playerFilePath(zoe)));
    QCOMPARE(saveRound(nativeDataFolder(), here, lineOf(1, 1, 5)), SaveOutcome::Saved);
    QCOMPARE(readBytes(playerFilePath(zoe)), expected + lineOf(1, 1, 5).toUtf8() + '\n');
}

// While another program holds Zoé's lock, a save waits its time, writes
// nothing and keeps its round; the next save writes both rounds, in order.
void TestSharedSave::saveThatFindsTheFileLockedKeepsTheRoundForTheNextSave()
{
    const QByteArray before = readBytes(playerFilePath(zoe));
    Player player = loaded();
    {
        // Another open of the lock file: its lock excludes this process's
        // own saves as it would another program's.
        const std::optional<PlayerLock> other = PlayerLock::take(nativeDataFolder(), player.fileName);
        QVERIFY(other);
        player.niveau = 2;   // the round passed
        const SaveResult busy = saveRound(nativeDataFolder(), player, lineOf(1, 1, 12), 100ms);
        QCOMPARE(busy.outcome, SaveOutcome::Busy);
        QCOMPARE(busy.problem, SaveProblem::Busy);
        QVERIFY(busy.keptHere);
        QCOMPARE(readBytes(playerFilePath(zoe)), before);
        // Kept on this computer, with its pass: nothing stays in the record.
        QVERIFY(player.pending.isEmpty());
        QVERIFY(spoolHolds(nativeDataFolder(), player.fileName));
        QCOMPARE(saveRound(nativeDataFolder(), player, std::nullopt, 0ms), SaveOutcome::Busy);
        QVERIFY(spoolHolds(nativeDataFolder(), player.fileName));
    }
    player.niveau = 3;   // another round passed
    QCOMPARE(saveRound(nativeDataFolder(), player, lineOf(1, 1, 11)), SaveOutcome::Saved);
    QCOMPARE(readBytes(playerFilePath(zoe)),
             "Ton niveau :\n3\nTes r\xc3\xa9sultats :\n" + lineOf(1, 1, 12).toUtf8() + '\n' + lineOf(1, 1, 11).toUtf8()
                 + '\n');
    QVERIFY(player.pending.isEmpty());
    QVERIFY(!spoolHolds(nativeDataFolder(), player.fileName));
    QCOMPARE(player.niveau, 3);
}

// Two computers register the same name at once: the one that comes second
// finds the file made and leaves it alone.
void TestSharedSave::registrationNeverOverwritesAPlayerRegisteredMeanwhile()
{
    Player player = loaded();
    QCOMPARE(saveRound(nativeDataFolder(), player, lineOf(1, 1, 3)), SaveOutcome::Saved);
    const QByteArray saved = readBytes(playerFilePath(zoe));
    QVERIFY(!registerPlayer(nativeDataFolder(), zoe.toUtf8(), QStringLiteral("1")));
    QCOMPARE(readBytes(playerFilePath(zoe)), saved);
    QVERIFY(registerPlayer(nativeDataFolder(), "Léa", QStringLiteral("1")));
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))), newPlayerFile(QStringLiteral("1")));
}

void TestSharedSave::dataFolderComesFromOptionThenUserThenSystemSettings_data()
{
    QTest::addColumn<QString>("option");   // null: no option
    QTest::addColumn<QString>("user");     // null: no user settings file
    QTest::addColumn<QString>("system");   // null: no system settings file
    QTest::addColumn<QString>("expected"); // "~" the home folder, "." the current folder
    QTest::addColumn<int>("source");
    const QString none;
    QTest::newRow("nothing set") << none << none << none << QStringLiteral("~//Apps_Varnel/Eleves/Calimbra1/")
                                 << int(DataFolderChoice::Default);
    QTest::newRow("system") << none << none << QStringLiteral("/srv/classe") << QStringLiteral("/srv/classe/")
                            << int(DataFolderChoice::SystemSettings);
    QTest::newRow("user over system") << none << QStringLiteral("/srv/moi/") << QStringLiteral("/srv/classe")
                                      << QStringLiteral("/srv/moi/") << int(DataFolderChoice::UserSettings);
    QTest::newRow("option over both") << QStringLiteral("/mnt/cle") << QStringLiteral("/srv/moi")
                                      << QStringLiteral("/srv/classe") << QStringLiteral("/mnt/cle/")
                                      << int(DataFolderChoice::Option);
    QTest::newRow("option over default") << QStringLiteral("/mnt/clé USB") << none << none
                                         << QStringLiteral("/mnt/clé USB/") << int(DataFolderChoice::Option);
    QTest::newRow("empty user value") << none << QString(u""_qs) << QStringLiteral("/srv/classe")
                                      << QStringLiteral("/srv/classe/") << int(DataFolderChoice::SystemSettings);
    QTest::newRow("relative in a file") << none << none << QStringLiteral("Classe CP")
                                        << QStringLiteral("~/Classe CP/") << int(DataFolderChoice::SystemSettings);
    QTest::newRow("relative option") << QStringLiteral("classe") << none << QStringLiteral("/srv/classe")
                                     << QStringLiteral("./classe/") << int(DataFolderChoice::Option);
    QTest::newRow("empty option") << QString(u""_qs) << none << QStringLiteral("/srv/classe")
                                  << QStringLiteral("/srv/classe/") << int(DataFolderChoice::SystemSettings);
}

// The settings files are the real ones of the program's names, found
// through XDG_CONFIG_HOME and XDG_CONFIG_DIRS, in a process of their own.
void TestSharedSave::dataFolderComesFromOptionThenUserThenSystemSettings()
{
    QFETCH(QString, option);
    QFETCH(QString, user);
    QFETCH(QString, system);
    QFETCH(QString, expected);
    QFETCH(int, source);
    if (!childrun::inChild()) {
        QTemporaryDir configs;
        QVERIFY(configs.isValid());
        const auto write = [&](const QString &folder, const QString &value) {
            if (value.isNull())
                return;
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/Apps_Varnel")));
            writeBytes(folder + QStringLiteral("/Apps_Varnel/calimbra.conf"),
                       "[General]\n# Dossier des élèves\ndossier=" + value.toUtf8() + '\n');
        };
        write(configs.filePath(QStringLiteral("user")), user);
        write(configs.filePath(QStringLiteral("system")), system);
        const auto outcome = childrun::run({{QStringLiteral("XDG_CONFIG_HOME"), configs.filePath(QStringLiteral("user"))},
                                            {QStringLiteral("XDG_CONFIG_DIRS"), configs.filePath(QStringLiteral("system"))}});
        QVERIFY2(outcome.passed, qPrintable(outcome.output));
        return;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Apps_Varnel"));
    QCoreApplication::setApplicationName(QStringLiteral("calimbra"));
    const std::optional<QByteArray> given = option.isNull() ? std::nullopt : std::optional(option.toUtf8());
    const DataFolderChoice choice = chooseDataFolder(given);
    QByteArray path = expected.toUtf8();
    if (path.startsWith('~'))
        path = nativeHomeFolder() + path.mid(2);
    if (path.startsWith('.'))
        path = QFile::encodeName(QDir::currentPath()) + path.mid(1);
    QCOMPARE(choice.path, path);
    QCOMPARE(int(choice.source), source);
}

void TestSharedSave::settingsFolderIsReadAsWritten_data()
{
    QTest::addColumn<QByteArray>("user");       // the user's settings file; null: none
    QTest::addColumn<QByteArray>("system");     // the system's; null: none
    QTest::addColumn<QByteArray>("expected");   // "~/" stands for the home folder
    QTest::addColumn<int>("source");
    QTest::addColumn<QStringList>("refused");   // a phrase of each paragraph of `refused`
    const QByteArray none;
    const QByteArray classe = "[General]\ndossier=/srv/classe\n";
    const auto user = int(DataFolderChoice::UserSettings);
    QTest::newRow("comma") << QByteArray("[General]\ndossier=/srv/classe,CP-A\n") << none
                           << QByteArray("/srv/classe,CP-A/") << user << QStringList{};
    QTest::newRow("semicolon and blanks") << QByteArray("dossier =  /srv/a;b  \r\n") << none
                                          << QByteArray("/srv/a;b/") << user << QStringList{};
    QTest::newRow("byte that is not UTF-8") << QByteArray("[General]\ndossier=/srv/caf\xe9\n") << none
                                            << QByteArray("/srv/caf\xe9/") << user << QStringList{};
    QTest::newRow("the same byte as Qt escapes it") << QByteArray("[General]\ndossier=/srv/caf\\xdce9\n") << none
                                                    << QByteArray("/srv/caf\xe9/") << user << QStringList{};
    QTest::newRow("quoted, with a comma") << QByteArray("[General]\ndossier=\"/srv/a, \\\"b\\\"\"\n") << none
                                          << QByteArray("/srv/a, \"b\"/") << user << QStringList{};
    QTest::newRow("home folder") << QByteArray("[General]\ndossier=~/Classe CP\n") << none
                                 << QByteArray("~/Classe CP/") << user << QStringList{};
    QTest::newRow("home folder alone") << QByteArray("[General]\ndossier=~\n") << none << QByteArray("~/") << user
                                       << QStringList{};
    QTest::newRow("the last one counts") << QByteArray("[General]\ndossier=/a\n; un essai\ndossier=/b\n") << none
                                         << QByteArray("/b/") << user << QStringList{};
    QTest::newRow("another section") << QByteArray("[Affichage]\ndossier=/srv/x\n") << classe
                                     << QByteArray("/srv/classe/") << int(DataFolderChoice::SystemSettings)
                                     << QStringList{};
    QTest::newRow("another user's home folder")
        << QByteArray("[General]\ndossier=~marie/classe\n") << classe << QByteArray("/srv/classe/")
        << int(DataFolderChoice::SystemSettings) << QStringList{QStringLiteral("« ~marie » désigne le dossier personnel")};
    QTest::newRow("quote not closed, in both files")
        << QByteArray("[General]\ndossier=\"/srv/a\n") << QByteArray("[General]\ndossier=/srv/\\x0000\n")
        << QByteArray("~//Apps_Varnel/Eleves/Calimbra1/") << int(DataFolderChoice::Default)
        << QStringList{QStringLiteral("un guillemet n'y est pas fermé"), QStringLiteral("un caractère nul")};
}

// The folder's value is taken byte for byte whatever it holds (Qt's own
// reading made a list of a value with a comma and dropped bytes that are
// not UTF-8, so the default folder was used without a word); "~/" is the
// home folder; a value that cannot be used is named, once per file, in
// French, and the next source is used.
void TestSharedSave::settingsFolderIsReadAsWritten()
{
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, expected);
    QFETCH(int, source);
    QFETCH(QStringList, refused);
    QTemporaryDir configs;
    QVERIFY(configs.isValid());
    const QByteArray userFile = QFile::encodeName(configs.filePath(QStringLiteral("user.conf")));
    const QByteArray systemFile = QFile::encodeName(configs.filePath(QStringLiteral("system.conf")));
    if (!user.isNull())
        writeNative(userFile, user);
    if (!system.isNull())
        writeNative(systemFile, system);

    const DataFolderChoice choice = chooseDataFolder(std::nullopt, userFile, systemFile);
    if (expected.startsWith('~'))
        expected = nativeHomeFolder() + expected.mid(2);
    QCOMPARE(choice.path, expected);
    QCOMPARE(int(choice.source), source);
    QCOMPARE(choice.refused.size(), refused.size());
    for (qsizetype i = 0; i < refused.size(); ++i) {
        QVERIFY2(choice.refused[i].contains(refused[i]) && choice.refused[i].contains(QStringLiteral(" n'est pas utilisée : ")),
                 qPrintable(choice.refused[i]));
        QVERIFY(choice.refused[i].contains(QFile::decodeName(i == 0 && !user.isNull() ? userFile : systemFile)));
    }
}

void TestSharedSave::folderThatCannotBeMadeOrWrittenIsNamedInTheMessage_data()
{
    QTest::addColumn<bool>("readOnly");   // false: a file stands in the folder's path
    QTest::newRow("cannot be made") << false;
    QTest::newRow("read-only file system") << true;
}

// Start-up names the folder in one French message and says what follows;
// a usable folder gives no message.
void TestSharedSave::folderThatCannotBeMadeOrWrittenIsNamedInTheMessage()
{
    QFETCH(bool, readOnly);
    const QString share = homeFolder() + QStringLiteral("partage");
    if (readOnly && !childrun::inChild()) {
        QVERIFY(QDir().mkpath(share));
        const QByteArray target = QFile::encodeName(share);
        const auto mountReadOnly = [target] {
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && ::mount("tmpfs", target.constData(), "tmpfs", MS_RDONLY, "size=1m") == 0;
        };
        if (const int refused = childrun::probe(mountReadOnly))
            QSKIP(qPrintable(QStringLiteral("a read-only tmpfs cannot be mounted here (%1)")
                                 .arg(QString::fromLocal8Bit(std::strerror(refused)))));
        const auto outcome = childrun::run({}, [mountReadOnly] { mountReadOnly(); });
        QVERIFY2(outcome.passed, qPrintable(outcome.output));
        return;
    }
    QString folder = share + QStringLiteral("/Classe/");
    if (!readOnly) {
        writeBytes(homeFolder() + QStringLiteral("fichier"), "pas un dossier");
        folder = homeFolder() + QStringLiteral("fichier/Classe/");
    }
    const QString message = prepareDataFolder(QFile::encodeName(readOnly ? share + u'/' : folder));
    const QString named = readOnly ? share + u'/' : folder;
    QVERIFY2(message.contains(QStringLiteral("« ") + named + QStringLiteral(" »")), qPrintable(message));
    QVERIFY2(message.startsWith(readOnly ? QStringLiteral("On ne peut pas écrire dans le dossier des élèves")
                                         : QStringLiteral("Le dossier des élèves")),
             qPrintable(message));
    QVERIFY2(message.contains(readOnly ? QStringLiteral(" : le disque ou le partage est en lecture seule.")
                                       : QStringLiteral(" : un élément du chemin n'est pas un dossier.")),
             qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("personne ne pourra s'inscrire ni enregistrer ses résultats")));
    QVERIFY(prepareDataFolder(QFile::encodeName(homeFolder() + QStringLiteral("ailleurs/Classe"))).isEmpty());
    QVERIFY(QFileInfo(homeFolder() + QStringLiteral("ailleurs/Classe")).isDir());
}

void TestSharedSave::losslessTextKeepsEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");   // null: not plain UTF-8
    QTest::newRow("ascii") << QByteArray("/srv/classe") << QStringLiteral("/srv/classe");
    QTest::newRow("utf-8") << QByteArray("/srv/\xc3\xa9l\xc3\xa8ves \xf0\x9f\x90\xa2") << QStringLiteral("/srv/élèves 🐢");
    QTest::newRow("latin-1") << QByteArray("/srv/\xe9l\xe8ves") << QString();
    QTest::newRow("cut sequence") << QByteArray("a\xc3") << QString();
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << QString();
    QTest::newRow("surrogate bytes") << QByteArray("\xed\xb3\xbf") << QString();
    QTest::newRow("after a 4-byte character") << QByteArray("\xf0\x9f\x90\xa2\xdc") << QString();
}

void TestSharedSave::losslessTextKeepsEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString lossless = losslessText(bytes);
    if (!text.isNull())
        QCOMPARE(lossless, text);
    QCOMPARE(losslessBytes(lossless), bytes);
}

QTEST_GUILESS_MAIN(TestSharedSave)
#include "tst_sharedsave.moc"
