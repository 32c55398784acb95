// SPDX-License-Identifier: GPL-3.0-or-later
// A save is all or nothing, even when the process dies in the middle of it.
// A child process rewrites a large player file over and over, between an old
// and a new content, and is killed with SIGKILL at a random moment; after
// every kill the file is one of the two contents, whole, no other player
// appears in the data folder and nothing at all outside it. What a killed
// save leaves (its temporary file, in the save folder inside the data
// folder) is removed by the next save, and the save folder with it. Counts
// of the saves the child started and finished, shared with the parent, show
// that the kills did land inside saves.

#include "core/common/errors.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "core/players/playerstore.h"
#include "common/playerfiles.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <new>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;

namespace {

// "Ton niveau :", the level, "Tes résultats :" and that many result lines.
QByteArray historyOf(int level, int rounds)
{
    QList<QByteArray> lines{"Ton niveau :", QByteArray::number(level), QStringLiteral("Tes résultats :").toUtf8()};
    for (int i = 0; i < rounds; ++i)
        lines << resultLine(QDate(2013, 1 + i % 12, 1 + i % 28), 1 + i % 32, 0, 10, i % 15).toUtf8();
    return savedPlayerFile(level, lines, resultLine(QDate(2014, 6, 5), level, 0, 10, 12));
}

QString parentFolder()
{
    return homeFolder() + QStringLiteral("Apps_Varnel/Eleves");
}

// The saves a child started and finished, in memory it shares with the
// parent: read after the kill, more started than finished means the kill
// landed inside a save.
struct Progress
{
    std::atomic<int> started{0};
    std::atomic<int> finished{0};
};

// Saves old and new in turn until killed, counting them in `progress`; tells
// the parent through the pipe once it is about to start. Never returns.
[[noreturn]] void saveForever(int ready, const QString &path, const QByteArray &old, const QByteArray &fresh,
                              Progress *progress)
{
    const char go = 'g';
    if (::write(ready, &go, 1) != 1)
        ::_exit(3);
    try {
        for (;;) {
            for (const QByteArray *bytes : {&fresh, &old}) {
                progress->started.fetch_add(1);
                writeFileSafely(path, *bytes);
                progress->finished.fetch_add(1);
            }
        }
    } catch (...) {
        ::_exit(2);
    }
}

} // namespace

class TestCrashSafe : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesTheOldOrTheNewFileWhole();
};

void TestCrashSafe::killedSaveLeavesTheOldOrTheNewFileWhole()
{
    const int rounds = 60;
    const QString name = QStringLiteral("Zoé");
    const QString path = playerFilePath(name);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QByteArray old = historyOf(7, 20000);
    const QByteArray fresh = historyOf(8, 20001);
    QVERIFY(old.size() > 1000000);

    // The kills fall over a few saves' time, so every step of a save (write,
    // sync, rename, folder sync) is hit in some rounds.
    QElapsedTimer clock;
    clock.start();
    writeFileSafely(path, old);
    const qint64 oneSaveUs = std::max<qint64>(clock.nsecsElapsed() / 1000, 200);

    void *const shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    QVERIFY(shared != MAP_FAILED);
    const auto unmap = qScopeGuard([shared] { ::munmap(shared, sizeof(Progress)); });
    static_assert(std::atomic<int>::is_always_lock_free);   // so it works across processes

    int newFound = 0;
    int leftBehind = 0;
    int midSave = 0;
    for (int round = 0; round < rounds; ++round) {
        Progress *const progress = new (shared) Progress;
        int pipe[2];
        QVERIFY(::pipe(pipe) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(pipe[0]);
            saveForever(pipe[1], path, old, fresh, progress);
        }
        ::close(pipe[1]);
        char go = 0;
        const bool started = ::read(pipe[0], &go, 1) == 1;
        ::close(pipe[0]);
        ::usleep(useconds_t(QRandomGenerator::global()->bounded(4 * oneSaveUs)));
        ::kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(started);
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the child stopped saving before the kill");

        const QByteArray found = readBytes(path);
        QVERIFY2(found == old || found == fresh,
                 qPrintable(QStringLiteral("round %1: %2 bytes, neither content").arg(round).arg(found.size())));
        newFound += found == fresh;
        QStringList players = entries(dataFolder());
        players.removeOne(QString::fromLatin1(saveFolderName));
        QCOMPARE(players, QStringList{name});
        QCOMPARE(entries(parentFolder()), QStringList{QStringLiteral("Calimbra1")});
        const bool temporary = !entries(dataFolder() + QString::fromLatin1(saveFolderName)).isEmpty();
        leftBehind += temporary;
        const bool inSave = progress->started > progress->finished;
        midSave += inSave;
        QVERIFY2(inSave || !temporary, "a temporary file outlived a finished save");

        // The next save (the parent's own) puts the old content back and
        // clears what the killed one left.
        writeFileSafely(path, old);
        QCOMPARE(entries(dataFolder()), QStringList{name});
    }
    // Some kills came after a whole save: the kills did fall inside the loop.
    QVERIFY2(newFound > 0, "no kill came after a finished save");
    qInfo("%d kills survived: %d found the new content, %d the old; %d left a temporary file, removed by the next save",
          rounds, newFound, rounds - newFound, leftBehind);
    // The child does nothing but save, so almost every kill lands inside a
    // save; only one that comes before the first save starts, or between
    // two, does not. A good share of them must also fall between the
    // temporary file's creation and its rename (it is left behind): writing
    // and syncing a megabyte is a large part of a save, though less of it on
    // a busy machine, where the folder's sync weighs more.
    qInfo("%d kills landed inside a save", midSave);
    QVERIFY2(midSave >= rounds / 2,
             qPrintable(QStringLiteral("only %1 of %2 kills landed inside a save").arg(midSave).arg(rounds)));
    QVERIFY2(leftBehind >= rounds / 10,
             qPrintable(QStringLiteral("only %1 of %2 kills came before a save's rename").arg(leftBehind).arg(rounds)));
}

QTEST_GUILESS_MAIN(TestCrashSafe)
#include "tst_crashsafe.moc"
