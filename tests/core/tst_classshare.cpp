// SPDX-License-Identifier: GPL-3.0-or-later
// One class folder for the whole class, on whatever share: a lock file left
// by a program that died is taken back, a round that cannot be written is
// kept on this computer and written later, a level goes up or down only by
// this computer's own change, a share that is not mounted is never replaced
// by the local disk, a link in the folder is never followed, and a save that
// fails says why in French.

#include "core/common/errors.h"
#include "core/players/datafolder.h"
#include "core/players/mounts.h"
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
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;
using namespace std::chrono_literals;

namespace {

const QString zoe = QStringLiteral("Zoé");
const QByteArray zoeName = "Zo\xc3\xa9";

QString lineOf(int level, int points)
{
    return resultLine(QDate(2026, 12, 17), level, 0, 6, points);
}

QByteArray fileAt(int level, const QStringList &rounds = {})
{
    QByteArray bytes = "Ton niveau :\n" + QByteArray::number(level) + "\nTes r\xc3\xa9sultats :\n";
    for (const QString &round : rounds)
        bytes += round.toUtf8() + '\n';
    return bytes;
}

Player loaded(const QString &name = zoe)
{
    Player player;
    player.choose(name);
    player.load(readPlayerFile(nativePlayerFilePath(player.fileName)));
    return player;
}

QByteArray heldFile(const QByteArray &name = zoeName)
{
    return nativeDataFolder() + ".calimbra-save/held/" + name;
}

const QByteArray &myBoot()
{
    static const QByteArray boot = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
    }();
    return boot;
}

// A process id that no running process has: a child that has ended.
pid_t goneProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Makes the file's times `age` seconds old.
void age(const QByteArray &path, int seconds)
{
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    QCOMPARE(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
}

} // namespace

class TestClassShare : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void lockFileLeftBehindIsTakenBackOnlyWhenItsMakerIsGone_data();
    void lockFileLeftBehindIsTakenBackOnlyWhenItsMakerIsGone();
    void saveWhoseLockWasTakenForAbandonedWritesNothing();

    void levelMovesOnlyByThisComputersChange_data();
    void levelMovesOnlyByThisComputersChange();

    void roundsKeptOnThisComputerAreWrittenOnceAtStartUp();
    void twoProgramsWritingKeptRoundsWriteEachOnce();

    void shareThatIsNotMountedIsNeverReplacedByTheLocalDisk_data();
    void shareThatIsNotMountedIsNeverReplacedByTheLocalDisk();
    void shareUnmountedDuringPlayReceivesNoSave();
    void shareNotKnownToKeepEverySaveIsNamedAtStartUp_data();
    void shareNotKnownToKeepEverySaveIsNamedAtStartUp();

    void linkInTheDataFolderIsNeverFollowed_data();
    void linkInTheDataFolderIsNeverFollowed();

    void failedSaveSaysWhyAndWhereTheRoundIs_data();
    void failedSaveSaysWhyAndWhereTheRoundIs();
};

void TestClassShare::init()
{
    if (childrun::inChild())
        return;
    stopWatchingDataFolder();
    freshDataFolder();
    writeBytes(playerFilePath(zoe), fileAt(3));
}

void TestClassShare::lockFileLeftBehindIsTakenBackOnlyWhenItsMakerIsGone_data()
{
    QTest::addColumn<QByteArray>("content");   // "<pid>" stands for a process id
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("taken");
    const QByteArray boot = myBoot();
    QTest::newRow("this computer, process gone")
        << QByteArray("calimbra-lock 1\nboot " + boot + "\npid " + QByteArray::number(goneProcess())
                      + "\nstarted 1\ntoken a\n")
        << 0 << true;
    QTest::newRow("this computer, its process id used again")
        << QByteArray("calimbra-lock 1\nboot " + boot + "\npid " + QByteArray::number(::getpid())
                      + "\nstarted 1\ntoken a\n")
        << 0 << true;
    QTest::newRow("another computer, just made")
        << QByteArray("calimbra-lock 1\nboot 0a0a0a0a\npid 4242\nstarted 9\ntoken a\n") << 0 << false;
    QTest::newRow("another computer, long abandoned")
        << QByteArray("calimbra-lock 1\nboot 0a0a0a0a\npid 4242\nstarted 9\ntoken a\n") << 60 << true;
    QTest::newRow("empty, just made") << QByteArray() << 0 << false;
    QTest::newRow("empty, long abandoned") << QByteArray() << 60 << true;
}

// A lock file whose maker is known to be gone (a process of this boot that
// no longer runs) is taken back at once; one of another computer, whose
// processes cannot be seen, only once it is older than a save ever takes,
// by the share's own clock. Until then the save waits and gives up.
void TestClassShare::lockFileLeftBehindIsTakenBackOnlyWhenItsMakerIsGone()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, taken);
    QVERIFY(QDir().mkpath(QFile::decodeName(nativeDataFolder() + ".calimbra-save/held")));
    writeNative(heldFile(), content);
    if (ageSeconds > 0)
        age(heldFile(), ageSeconds);

    QElapsedTimer clock;
    clock.start();
    std::optional<PlayerLock> lock = PlayerLock::take(nativeDataFolder(), zoeName, 300ms);
    QCOMPARE(bool(lock), taken);
    if (taken) {
        QVERIFY2(clock.elapsed() < 250, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(lock->stillHeld());
        QVERIFY(readNative(heldFile()) != content);
        lock.reset();
        QCOMPARE(readNative(heldFile()), QByteArray("<missing>"));
        QCOMPARE(entries(dataFolder()), QStringList{zoe});
    } else {
        QCOMPARE(readNative(heldFile()), content);
    }
}

// A save that lost its lock file while it worked (another program took it
// for abandoned) finds it out just before its new file would replace the
// old one: nothing is written, and the round is kept for the next save.
void TestClassShare::saveWhoseLockWasTakenForAbandonedWritesNothing()
{
    const Rewrite done = rewritePlayerFile(nativeDataFolder(), zoeName, [](const std::optional<QByteArray> &current) {
        writeNative(heldFile(), "calimbra-lock 1\nboot 0a0a0a0a\npid 4242\nstarted 9\ntoken other\n");
        return std::optional<QByteArray>(*current + "une ligne de trop\n");
    });
    QCOMPARE(done, Rewrite::Busy);
    QCOMPARE(readBytes(playerFilePath(zoe)), fileAt(3));
    // The other program's lock file stays.
    QVERIFY(readNative(heldFile()).contains("token other"));
}

void TestClassShare::levelMovesOnlyByThisComputersChange_data()
{
    QTest::addColumn<QByteArray>("fileNow");   // the level line as the file holds it when the save comes
    QTest::addColumn<int>("step");             // this computer's change since the load (a pass: +1)
    QTest::addColumn<int>("expected");
    QTest::newRow("nobody else saved, passed") << QByteArray("3") << 1 << 4;
    QTest::newRow("another computer passed meanwhile, not passed here") << QByteArray("4") << 0 << 4;
    QTest::newRow("another computer passed meanwhile, passed here too") << QByteArray("4") << 1 << 5;
    QTest::newRow("level command down here") << QByteArray("5") << -1 << 4;
    QTest::newRow("level line broken by hand") << QByteArray("trois") << 1 << 4;
}

// A save moves the file's level by what this computer did (a passed round
// raises it by one, a level command moves it by its step), whatever another
// computer wrote since the load: a computer holding an old record never
// takes a passed level back.
void TestClassShare::levelMovesOnlyByThisComputersChange()
{
    QFETCH(QByteArray, fileNow);
    QFETCH(int, step);
    QFETCH(int, expected);
    Player player = loaded();
    QCOMPARE(player.niveau, 3);
    player.niveau += step;
    writeBytes(playerFilePath(zoe), "Ton niveau :\n" + fileNow + "\nTes r\xc3\xa9sultats :\n");
    QCOMPARE(saveRound(nativeDataFolder(), player, lineOf(3, 10)), SaveOutcome::Saved);
    QCOMPARE(splitLines(readBytes(playerFilePath(zoe))).value(1), QString::number(expected));
    QCOMPARE(player.niveau, expected);
    QCOMPARE(player.levelRead, expected);
}

// Rounds kept on this computer (the file was busy, the share gone) are
// written to their players' files at start-up, with their level changes,
// in the order they were kept, and only once.
void TestClassShare::roundsKeptOnThisComputerAreWrittenOnceAtStartUp()
{
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAt(7));
    QCOMPARE(spoolRounds({nativeDataFolder(), zoeName, zoe, 1, {lineOf(3, 12)}}), 0);
    QCOMPARE(spoolRounds({nativeDataFolder(), "L\xc3\xa9" "a", QStringLiteral("Léa"), 0, {lineOf(7, 2), lineOf(7, 4)}}), 0);
    QCOMPARE(spoolRounds({nativeDataFolder(), zoeName, zoe, 1, {lineOf(4, 11)}}), 0);
    // Another folder's rounds wait for a run of that folder.
    QCOMPARE(spoolRounds({"/srv/ailleurs/", zoeName, zoe, 1, {lineOf(9, 10)}}), 0);

    QCOMPARE(writeSpooledRounds(nativeDataFolder()), 3);
    QCOMPARE(readBytes(playerFilePath(zoe)), fileAt(5, {lineOf(3, 12), lineOf(4, 11)}));
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))), fileAt(7, {lineOf(7, 2), lineOf(7, 4)}));
    QCOMPARE(writeSpooledRounds(nativeDataFolder()), 0);
    QCOMPARE(readBytes(playerFilePath(zoe)), fileAt(5, {lineOf(3, 12), lineOf(4, 11)}));
    QVERIFY(spoolHolds("/srv/ailleurs/", zoeName));
    QVERIFY(!spoolHolds(nativeDataFolder(), zoeName));
}

// Two programs starting at once both write the rounds kept: each claims
// the entries it writes, so every round reaches the file exactly once.
void TestClassShare::twoProgramsWritingKeptRoundsWriteEachOnce()
{
    QStringList expected;
    for (int round = 1; round <= 60; ++round) {
        expected << lineOf(3, round);
        QCOMPARE(spoolRounds({nativeDataFolder(), zoeName, zoe, 0, {expected.last()}}), 0);
    }
    int start[2];
    QCOMPARE(::pipe(start), 0);
    pid_t programs[2];
    for (pid_t &program : programs) {
        program = ::fork();
        if (program == 0) {
            ::close(start[1]);
            char go = 0;
            if (::read(start[0], &go, 1) != 0)
                ::_exit(4);
            int written = 0;
            while (spoolHolds(nativeDataFolder(), zoeName))
                written += writeSpooledRounds(nativeDataFolder(), 5s);
            ::_exit(written > 60 ? 3 : 0);
        }
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t program : programs) {
        int status = 0;
        QCOMPARE(::waitpid(program, &status, 0), program);
        QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QStringList rounds = splitLines(readBytes(playerFilePath(zoe))).mid(3);
    QCOMPARE(rounds.size(), 60);
    rounds.sort();
    expected.sort();
    QCOMPARE(rounds, expected);
}

void TestClassShare::shareThatIsNotMountedIsNeverReplacedByTheLocalDisk_data()
{
    QTest::addColumn<QString>("known");   // how the share's mount point is known
    QTest::newRow("listed in the fstab") << "fstab";
    QTest::newRow("remembered from the last use") << "remembered";
    QTest::newRow("neither: a new class folder") << "none";
}

// The class folder lies on a share whose mount point is empty (not
// mounted). Start-up makes nothing there when the share is known to belong
// there (the fstab lists it, or it held the folder when last used), and
// says the folder cannot be reached, naming it; it makes the folder as
// before when nothing tells a share from a new folder.
void TestClassShare::shareThatIsNotMountedIsNeverReplacedByTheLocalDisk()
{
    QFETCH(QString, known);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QByteArray point = QFile::encodeName(base.path()) + "/ecole";
    const QByteArray folder = point + "/CP-A/";
    QCOMPARE(::mkdir(point.constData(), 0755), 0);
    const QByteArray fstab = QFile::encodeName(base.filePath(QStringLiteral("fstab")));
    writeNative(fstab, "# <file system> <mount point> <type> <options> <dump> <pass>\n"
                       "UUID=0a0a / ext4 errors=remount-ro 0 1\n"
                       + QByteArray(known == u"fstab" ? "serveur:/classes " + point + " nfs4 defaults,_netdev 0 0\n"
                                                      : ""));
    rememberMountPoint(folder, known == u"remembered" ? point : QByteArray());

    setDataFolder(folder);
    const auto restore = qScopeGuard([] {
        setDataFolder({});
        stopWatchingDataFolder();
    });
    const QByteArray missing = watchDataFolder(folder, {fstab, "/proc/self/mountinfo"});
    const QString message = prepareDataFolder(folder);
    if (known == u"none") {
        QVERIFY(missing.isEmpty());
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QVERIFY(QFileInfo(QFile::decodeName(folder)).isDir());
        return;
    }
    QCOMPARE(missing, point);
    QVERIFY2(message.startsWith(QStringLiteral("Le dossier des élèves « %1 » ne peut pas être atteint : le partage « %2 »")
                                    .arg(QFile::decodeName(folder), QFile::decodeName(point))),
             qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("Calimbra ne crée rien à sa place")));
    QCOMPARE(allNativeEntries(point), QList<QByteArray>{});
    // Nor does anything later make it: the roster, a registration, a save.
    QVERIFY(!makeDataFolder(folder));
    QVERIFY_THROWS_EXCEPTION(Failure, registerPlayer(folder, "L\xc3\xa9" "a", QStringLiteral("1")));
    Player player;
    player.choose(zoe);
    player.charge = true;
    const SaveResult result = saveRound(folder, player, lineOf(1, 4));
    QCOMPARE(result.problem, SaveProblem::Unreachable);
    QVERIFY(result.keptHere);
    QCOMPARE(allNativeEntries(point), QList<QByteArray>{});
}

// The class folder is a mount of its own (a bind mount of the server's
// folder, in a mount namespace of a child process) when the program starts;
// it is unmounted during play: the save writes nothing on the local disk
// below, says the folder cannot be reached, and keeps the round. Mounted
// again, the next save writes both rounds.
void TestClassShare::shareUnmountedDuringPlayReceivesNoSave()
{
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/calimbra-share-XXXXXX"));
    const QByteArray server = QFile::encodeName(base.path()) + "/serveur";
    const QByteArray point = QFile::encodeName(base.path()) + "/ecole";
    if (!childrun::inChild()) {
        QVERIFY(base.isValid());
        makeNativeFolders(server);
        makeNativeFolders(point);
        writeNative(server + "/Zo\xc3\xa9", fileAt(3));
        const auto ownNamespace = [] {
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        };
        if (const int refused = childrun::probe(ownNamespace))
            QSKIP(qPrintable(QStringLiteral("no mount namespace of its own can be made here (%1)")
                                 .arg(QString::fromLocal8Bit(std::strerror(refused)))));
        base.setAutoRemove(false);
        const auto outcome = childrun::run({{QStringLiteral("CALIMBRA_TEST_BASE"), base.path()}},
                                           [ownNamespace] { ownNamespace(); });
        QDir(base.path()).removeRecursively();
        QVERIFY2(outcome.passed, qPrintable(outcome.output));
        return;
    }
    const QByteArray given = qgetenv("CALIMBRA_TEST_BASE");
    const QByteArray server2 = given + "/serveur";
    const QByteArray point2 = given + "/ecole";
    QCOMPARE(::mount(server2.constData(), point2.constData(), nullptr, MS_BIND, nullptr), 0);
    const QByteArray folder = point2 + '/';
    setDataFolder(folder);
    QCOMPARE(watchDataFolder(folder), QByteArray());
    QCOMPARE(prepareDataFolder(folder), QString());
    Player player = loaded();
    ++player.niveau;   // a pass

    QCOMPARE(::umount(point2.constData()), 0);
    const SaveResult lost = saveRound(folder, player, lineOf(3, 10));
    QCOMPARE(lost.outcome, SaveOutcome::Failed);
    QCOMPARE(lost.problem, SaveProblem::Unreachable);
    QVERIFY(lost.keptHere);
    QCOMPARE(allNativeEntries(point2), QList<QByteArray>{});
    QVERIFY(!makeDataFolder(folder));
    QCOMPARE(allNativeEntries(point2), QList<QByteArray>{});

    QCOMPARE(::mount(server2.constData(), point2.constData(), nullptr, MS_BIND, nullptr), 0);
    QCOMPARE(saveRound(folder, player, lineOf(4, 2)), SaveOutcome::Saved);
    QCOMPARE(readNative(server2 + "/Zo\xc3\xa9"), fileAt(4, {lineOf(3, 10), lineOf(4, 2)}));
    QCOMPARE(::umount(point2.constData()), 0);
}

void TestClassShare::shareNotKnownToKeepEverySaveIsNamedAtStartUp_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("warned");
    QTest::newRow("local disk") << QByteArray("ext4") << false;
    QTest::newRow("NFS") << QByteArray("nfs4") << false;
    QTest::newRow("SMB") << QByteArray("cifs") << false;
    QTest::newRow("sshfs") << QByteArray("fuse.sshfs") << false;
    QTest::newRow("NTFS key") << QByteArray("fuseblk") << false;
    QTest::newRow("another FUSE share") << QByteArray("fuse.rclone") << true;
    QTest::newRow("a virtual machine's folder") << QByteArray("vboxsf") << true;
}

// Start-up names the folder, once, when it lies on a kind of share whose
// locks and reads between computers are not known to keep every save (the
// mount table given here says so of the folder's own mount).
void TestClassShare::shareNotKnownToKeepEverySaveIsNamedAtStartUp()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, warned);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QByteArray point = QFile::encodeName(base.path()) + "/partage";
    const QByteArray folder = point + "/CP-A/";
    makeNativeFolders(point);
    const QByteArray mountinfo = QFile::encodeName(base.filePath(QStringLiteral("mountinfo")));
    writeNative(mountinfo, "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
                           "80 22 0:50 / " + point + " rw,nosuid,nodev shared:40 - " + type + " serveur:/classes rw\n");
    const auto restore = qScopeGuard([] { stopWatchingDataFolder(); });
    QCOMPARE(watchDataFolder(folder, {"/nonexistent/fstab", mountinfo}), QByteArray());
    const QString message = prepareDataFolder(folder);
    QCOMPARE(sharingUnsure(type), warned);
    if (!warned) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        return;
    }
    QVERIFY2(message.startsWith(QStringLiteral("Attention : le dossier des élèves « %1 » est sur un partage de type « %2 »")
                                    .arg(QFile::decodeName(folder), QString::fromLatin1(type))),
             qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("ne peut pas garantir")));
    // The folder is usable all the same: it is made, and saves go there.
    QVERIFY(QFileInfo(QFile::decodeName(folder)).isDir());
    QCOMPARE(dataFolderGone(folder), 0);
}

void TestClassShare::linkInTheDataFolderIsNeverFollowed_data()
{
    QTest::addColumn<QString>("target");   // "outside", "inside" (another player's file) or "nowhere"
    QTest::newRow("to a file outside the folder") << "outside";
    QTest::newRow("to another player's file") << "inside";
    QTest::newRow("dangling") << "nowhere";
}

// A player entry that is a symbolic link is refused, whatever it leads to:
// the message names the entry and quotes nothing of the target; a save of
// that player (the entry turned into a link after the load) writes nothing,
// neither through the link nor over it, and keeps the round.
void TestClassShare::linkInTheDataFolderIsNeverFollowed()
{
    QFETCH(QString, target);
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QByteArray secret = "Ton niveau :\nmot-de-passe-secret\n";
    const QString secretFile = outside.filePath(QStringLiteral("secret"));
    writeBytes(secretFile, secret);
    writeBytes(playerFilePath(QStringLiteral("Léa")), fileAt(5));
    const QString to = target == u"outside" ? secretFile
        : target == u"inside"               ? playerFilePath(QStringLiteral("Léa"))
                                            : outside.filePath(QStringLiteral("rien"));
    Player player = loaded();
    QVERIFY(QFile::remove(playerFilePath(zoe)));
    QVERIFY(QFile::link(to, playerFilePath(zoe)));

    try {
        readPlayerFile(nativePlayerFilePath(zoeName));
        QFAIL("a link was read");
    } catch (const Failure &failure) {
        QCOMPARE(failure.text(), QStringLiteral("« %1 » est un lien vers un autre fichier, pas une fiche d'élève : "
                                                "Calimbra ne suit pas les liens du dossier des élèves.")
                                     .arg(playerFilePath(zoe)));
        QVERIFY(!failure.text().contains(QStringLiteral("secret")));
    }

    const SaveResult result = saveRound(nativeDataFolder(), player, lineOf(3, 4));
    QCOMPARE(result.problem, SaveProblem::Link);
    QVERIFY(result.keptHere);
    QCOMPARE(readBytes(secretFile), secret);
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Léa"))), fileAt(5));
    QCOMPARE(QFileInfo(playerFilePath(zoe)).symLinkTarget(), QFileInfo(to).absoluteFilePath());
    // Nor is a new player written over it.
    QVERIFY_THROWS_EXCEPTION(Failure, registerPlayer(nativeDataFolder(), zoeName, QStringLiteral("1")));
    QVERIFY(QFileInfo(playerFilePath(zoe)).isSymLink());
}

void TestClassShare::failedSaveSaysWhyAndWhereTheRoundIs_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<SaveProblem>("problem");
    QTest::addColumn<QString>("cause");
    QTest::newRow("share gone") << int(ENOTCONN) << SaveProblem::Unreachable
                                << QStringLiteral("le dossier des élèves « /srv/CP-A/ » ne peut pas être atteint");
    QTest::newRow("disk full") << int(ENOSPC) << SaveProblem::Full
                               << QStringLiteral("il n'y a plus de place sur le disque ou le partage");
    QTest::newRow("quota") << int(EDQUOT) << SaveProblem::Full << QStringLiteral("il n'y a plus de place");
    QTest::newRow("read-only") << int(EROFS) << SaveProblem::ReadOnly
                               << QStringLiteral("le disque ou le partage du dossier des élèves est en lecture seule");
    QTest::newRow("refused") << int(EACCES) << SaveProblem::Refused
                             << QStringLiteral("Calimbra n'a pas le droit d'écrire « /srv/CP-A/Zoé »");
    QTest::newRow("busy") << int(EAGAIN) << SaveProblem::Busy
                          << QStringLiteral("sa fiche est occupée par un autre ordinateur depuis plus de 5 secondes");
}

// The message of a failed save is for the adult, in French whatever the
// system's language (the tests run under C.UTF-8), names the cause and
// says where the round is and when it will be written.
void TestClassShare::failedSaveSaysWhyAndWhereTheRoundIs()
{
    QFETCH(int, error);
    QFETCH(SaveProblem, problem);
    QFETCH(QString, cause);
    SaveResult result;
    result.outcome = problem == SaveProblem::Busy ? SaveOutcome::Busy : SaveOutcome::Failed;
    result.problem = problem == SaveProblem::Busy ? problem : problemOf(error);
    QCOMPARE(result.problem, problem);
    result.path = problem == SaveProblem::Unreachable ? QByteArray("/srv/CP-A/") : QByteArray("/srv/CP-A/Zo\xc3\xa9");
    for (const bool here : {true, false}) {
        result.keptHere = here;
        const QString text = saveProblemText(zoe, result);
        QVERIFY2(text.startsWith(QStringLiteral("Message pour l'adulte : le résultat de la partie de Zoé n'a pas pu "
                                                "être écrit dans sa fiche : ")
                                 + cause),
                 qPrintable(text));
        QVERIFY2(text.contains(here ? QStringLiteral("Ce résultat est gardé sur cet ordinateur : il sera écrit dans la "
                                                     "fiche au prochain enregistrement d'une partie de Zoé, ou au "
                                                     "prochain démarrage de Calimbra.")
                                    : QStringLiteral("il sera perdu si Calimbra est fermé avant")),
                 qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestClassShare)
#include "tst_classshare.moc"
