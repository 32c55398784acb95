// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom share that gives no shared locks and serves stale copies: one
// folder mounted twice with sshfs (sshfs implements no record locks, the
// kernel keeps them per mount, and each mount caches what it saw for 20 s).
// The programs saving are child processes of this test, each running the
// program's own save on its own mount, as two computers would.

#include "core/players/player.h"
#include "core/players/playerfile.h"
#include "core/players/playersave.h"
#include "core/players/playerstore.h"

#include "common/sshfsmounts.h"

#include <QDate>
#include <QFile>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace calimbra;
using namespace std::chrono_literals;

namespace {

const QByteArray zoe = "Zo\xc3\xa9";

// The result line of one save: the program as the level played, the save's
// number as the points, so that every line is told apart.
QString lineOf(int program, int save)
{
    return resultLine(QDate(2026, 12, 17), program, 0, 10, save);
}

Player loadedFrom(const QByteArray &folder)
{
    Player player;
    player.choose(QString::fromUtf8(zoe), zoe);
    player.load(readPlayerFile(folder + zoe));
    return player;
}

// The result lines of the file as the server holds it.
QStringList roundsOnServer(const QString &served)
{
    QFile file(served + QStringLiteral("/Zoé"));
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    return splitLines(file.readAll()).mid(3);
}

struct Child
{
    pid_t pid = -1;
    int orders = -1;   // the parent writes one byte per save asked
    int done = -1;     // the child writes one byte per save made
};

// A program on one mount: loads Zoé once, then saves one round per byte
// read from `orders`, answering on `done`; after each save it looks the
// file up again, as the window does before it offers "Jouer". Exit status
// 0 when every save was written, 3 when one was not.
Child startProgram(const QByteArray &folder, int program)
{
    int orders[2];
    int done[2];
    if (::pipe(orders) != 0 || ::pipe(done) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only its own ends stay open: the other program's pipes must see
        // their end when the parent closes them.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != orders[0] && fd != done[1])
                ::close(fd);
        int status = 0;
        try {
            Player player = loadedFrom(folder);
            char order = 0;
            for (int save = 1; ::read(orders[0], &order, 1) == 1; ++save) {
                if (saveRound(folder, player, lineOf(program, save)) != SaveOutcome::Saved)
                    status = 3;
                struct stat info;
                ::lstat((folder + zoe).constData(), &info);
                if (::write(done[1], "d", 1) != 1)
                    break;
            }
        } catch (...) {
            status = 2;
        }
        ::_exit(status);
    }
    ::close(orders[0]);
    ::close(done[1]);
    return {pid, orders[1], done[0]};
}

int finish(Child &child)
{
    ::close(child.orders);
    ::close(child.done);
    int status = -1;
    ::waitpid(child.pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

class TestSshfsShare : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fortySimultaneousSavesOnTwoMountsKeepEveryLine();
    void savesSpacedInTimeOnTwoMountsKeepEveryLine();

private:
    std::unique_ptr<sshfsmounts::TwoMounts> m_share;
};

void TestSshfsShare::init()
{
    m_share = std::make_unique<sshfsmounts::TwoMounts>();
    if (!m_share->ready())
        QSKIP(qPrintable(QStringLiteral("no sshfs share can be made here: ") + m_share->why()));
    QFile file(m_share->served() + QStringLiteral("/Zoé"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(newPlayerFile(QStringLiteral("1")));
}

// 40 programs, 20 on each mount, started together, each save one round of
// Zoé: the file on the server holds all 40 lines.
void TestSshfsShare::fortySimultaneousSavesOnTwoMountsKeepEveryLine()
{
    int start[2];
    QCOMPARE(::pipe(start), 0);
    QList<pid_t> programs;
    for (int program = 1; program <= 40; ++program) {
        const QByteArray folder = QFile::encodeName(program % 2 ? m_share->mountA() : m_share->mountB()) + '/';
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(start[1]);
            int status = 0;
            try {
                Player player = loadedFrom(folder);
                char go = 0;
                if (::read(start[0], &go, 1) != 0)
                    ::_exit(4);
                const SaveResult result = saveRound(folder, player, lineOf(program, 1));
                if (result.outcome != SaveOutcome::Saved) {
                    std::fprintf(stderr, "program %d: %s\n", program,
                                 qPrintable(saveProblemText(QStringLiteral("Zoé"), result) + QStringLiteral(" / ") + result.detail));
                    status = 3;
                }
            } catch (...) {
                status = 2;
            }
            ::_exit(status);
        }
        QVERIFY(pid > 0);
        programs << pid;
    }
    // Every program has loaded the file once its read of the pipe waits:
    // closing the write end starts them all at once.
    QThread::msleep(500);
    const auto began = std::chrono::steady_clock::now();
    ::close(start[1]);
    ::close(start[0]);
    QStringList failures;
    for (const pid_t pid : std::as_const(programs)) {
        int status = 0;
        QCOMPARE(::waitpid(pid, &status, 0), pid);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failures << QString::number(status);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    QStringList expected;
    for (int program = 1; program <= 40; ++program)
        expected << lineOf(program, 1);
    QStringList rounds = roundsOnServer(m_share->served());
    qInfo("40 simultaneous saves on two mounts: %lld lines kept in %.2f s", qlonglong(rounds.size()), seconds);
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("saves not written (status): ") + failures.join(u' ')));
    rounds.sort();
    expected.sort();
    QCOMPARE(rounds, expected);
}

// Two programs, one on each mount, save in turn, 16 saves in all, a moment
// apart (CALIMBRA_SSHFS_SPACING seconds, 1 by default; 10 s shows the same
// with sshfs's 20-second cache): each finds the other's lines, none is lost.
void TestSshfsShare::savesSpacedInTimeOnTwoMountsKeepEveryLine()
{
    bool given = false;
    const double spacing = qEnvironmentVariable("CALIMBRA_SSHFS_SPACING").toDouble(&given);
    const auto pause = std::chrono::duration<double>(given ? spacing : 1.0);
    Child programs[2] = {startProgram(QFile::encodeName(m_share->mountA()) + '/', 1),
                         startProgram(QFile::encodeName(m_share->mountB()) + '/', 2)};
    QVERIFY(programs[0].pid > 0 && programs[1].pid > 0);
    QStringList expected;
    for (int save = 1; save <= 16; ++save) {
        Child &child = programs[(save - 1) % 2];
        char answer = 0;
        QCOMPARE(::write(child.orders, "s", 1), ssize_t(1));
        QCOMPARE(::read(child.done, &answer, 1), ssize_t(1));
        expected << lineOf((save - 1) % 2 + 1, (save + 1) / 2);
        std::this_thread::sleep_for(pause);
    }
    QCOMPARE(finish(programs[0]), 0);
    QCOMPARE(finish(programs[1]), 0);
    QCOMPARE(roundsOnServer(m_share->served()), expected);
}

QTEST_GUILESS_MAIN(TestSshfsShare)
#include "tst_sshfsshare.moc"
