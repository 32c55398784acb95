// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in one process: 1,000 rounds driven through the window's
// handlers, as a child would play them (right and wrong answers, the pause,
// the 100 ticks, the end-of-round save, "Continuer", "Autre joueur", and
// rounds broken off by the menu's level and player commands). Throughout:
// memory stays within a small bound, each round adds at most one line to the
// player's file, and the level keeps to the rules.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "core/game/levels.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest>

#include <cstddef>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime's allocator interface (its header ships with
// clang only).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace calimbra;

namespace {

const QString player = QStringLiteral("Zoé");

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer freed memory waits in quarantine and resident memory
// says little: the heap bytes in use are measured instead.
qint64 memoryKb()
{
    return qint64(__sanitizer_get_current_allocated_bytes() / 1024);
}
const char *const memoryKind = "heap in use";
qint64 heapKb()
{
    return memoryKb();
}
#else
// Resident memory of this process, in kB.
qint64 memoryKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}
const char *const memoryKind = "resident memory";
// The heap bytes in use, in kB: what the allocator handed out and was not
// given back, small blocks and large (mapped) ones. Resident memory moves by
// whole pages and with the allocator's caches, too coarsely to show a small
// leak.
qint64 heapKb()
{
    const struct mallinfo2 heap = ::mallinfo2();
    return qint64((heap.uordblks + heap.hblkhd) / 1024);
}
#endif

qsizetype fileLineCount()
{
    QFile file(playerFilePath(player));
    return file.open(QIODevice::ReadOnly) ? splitLines(file.readAll()).size() : -1;
}

// From the player choice to the waiting screen, as the child does it.
void chooseAndPlay(TForm1 &form)
{
    ui(form).ComboBox1->setEditText(player);
    form.ComboBox1Change();
    form.BitBtn1Click();
}

// Answers the exercise shown, rightly or not, the way its activity asks.
void answer(TForm1 &form, bool right)
{
    if (form.game().activite() == Activity::Representer) {
        const int n = right ? form.game().nombre() : (form.game().nombre() == 0 ? 1 : form.game().nombre() - 1);
        form.afficherNombreStandard(n);
        form.Image11Click();
    } else {
        ui(form).Edit1->setText(QString::number(right ? form.game().nombre() : form.game().nombre() + 1));
        QChar enter(u'\r');
        form.Edit1KeyPress(enter);
    }
}

bool inPlay(int level)
{
    return level >= 1 && level <= levelCount;
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void thousandRoundsKeepMemoryFileAndLevelInBounds();
};

void TestSoak::thousandRoundsKeepMemoryFileAndLevelInBounds()
{
    const int rounds = 1000;
    DialogRecorder dialogs;
    TForm1 form;
    ui(form).Edit2->setText(player);
    form.Button5Click();
    chooseAndPlay(form);
    QVERIFY(!ui(form).commence->isHidden());

    QRandomGenerator random(20261216);
    qint64 memoryAtRound1 = 0;
    qint64 memoryAtRound500 = 0;
    // Once every path was taken a few times (pictures, fonts, layouts and
    // caches are made by then), only the history shown may still grow.
    const int warmUp = 100;
    qint64 heapAfterWarmUp = 0;
    qsizetype lines = fileLineCount();
    QCOMPARE(lines, 3);
    int passedAt32 = 0;
    int brokenOff = 0;

    for (int round = 1; round <= rounds; ++round) {
        const QByteArray where = "round " + QByteArray::number(round);
        QVERIFY2(!ui(form).commence->isHidden(), where.constData());
        QVERIFY2(inPlay(form.game().player().niveau), where.constData());
        form.commenceClick();
        const int played = form.game().player().niveau;

        // Up to 15 right answers, with wrong ones among them; one round in
        // eight is broken off by a menu command at some tick.
        const int wanted = random.bounded(16);
        const int breakAt = random.bounded(8) == 0 ? 1 + random.bounded(99) : 0;
        const int command = random.bounded(3);   // 0: previous, 1: next, 2: change player
        int scored = 0;
        int tick = 0;
        while (tick < ticksPerRound && !(breakAt && tick == breakAt)) {
            if (tick % 6 == 0 && scored < wanted) {
                if (random.bounded(4) == 0)
                    answer(form, false);
                answer(form, true);
                ++scored;
                for (int i = 0; i < 5; ++i)
                    form.Timer3Timer();
            }
            form.Timer2Timer();
            ++tick;
        }
        QCOMPARE(form.game().points(), tick == ticksPerRound ? 0 : scored);   // the end of a round saved its points

        const int passed = scored >= 10 ? 1 : 0;
        passedAt32 += passed && played == levelCount;
        brokenOff += tick < ticksPerRound;
        if (tick == ticksPerRound) {
            // The round ended: the message, then the save; 33 only after 32 passed.
            QCOMPARE(dialogs.messages, QStringList{QStringLiteral("C'est fini pour cette fois.")});
            QCOMPARE(form.game().player().niveau, played + passed);
            QVERIFY2(inPlay(form.game().player().niveau) || (form.game().player().niveau == levelCount + 1 && played == levelCount), where.constData());
            if (random.bounded(10) == 0) {
                form.BitBtn3Click();   // "Autre joueur"
                chooseAndPlay(form);
            } else {
                form.BitBtn2Click();   // "Continuer"
            }
        } else if (command < 2) {
            const int step = command == 0 ? -1 : +1;
            const bool canChange = step < 0 ? played > 1 : played < levelCount;
            step < 0 ? form.MenuItem5Click() : form.MenuItem7Click();
            if (canChange) {
                const int expected = played + passed + step;
                QCOMPARE(form.game().player().niveau, expected > levelCount ? levelAfterLast : expected);
            } else {
                // At a bound nothing is saved or started; the child changes player.
                QCOMPARE(form.game().player().niveau, played);
                form.MenuItem6Click();
                chooseAndPlay(form);
            }
        } else {
            form.MenuItem6Click();   // "Changer de joueur"
            QCOMPARE(form.game().player().niveau, played + passed);
            chooseAndPlay(form);
        }
        QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.join(u'\n')));
        dialogs.clear();

        const qsizetype now = fileLineCount();
        QCOMPARE(now, lines + (scored > 0 ? 1 : 0));
        lines = now;

        if (round == 1)
            memoryAtRound1 = memoryKb();
        if (round == warmUp)
            heapAfterWarmUp = heapKb();
        if (round == rounds / 2)
            memoryAtRound500 = memoryKb();
    }

    const qint64 memoryAtEnd = memoryKb();
    qInfo("%s: %lld kB at round 1, %lld kB at round %d, %lld kB at round %d; file of %lld lines; "
          "%d rounds broken off by the menu, %d passed at level 32",
          memoryKind, memoryAtRound1, memoryAtRound500, rounds / 2, memoryAtEnd, rounds, qlonglong(lines), brokenOff, passedAt32);
    QVERIFY(passedAt32 > 0 && brokenOff > 0);   // the rare paths were taken
    // The history shown grows by a line a round; everything else is reused.
    QVERIFY2(memoryAtEnd - memoryAtRound1 < 8 * 1024, "memory grew by 8 MB or more over the rounds");
    QVERIFY2(memoryAtEnd - memoryAtRound500 < 4 * 1024, "memory still grows in the second half");

    // After the warm-up the heap grows by the history shown only: about 150
    // bytes a line, some 130 kB over these 900 rounds. 400 kB leaves room for
    // that to triple; a leak of 1 kB a round would add 900 kB on top, and any
    // leak of a third of that is caught.
    const qint64 heapGrowth = heapKb() - heapAfterWarmUp;
    qInfo("heap in use grew by %lld kB from round %d to round %d", heapGrowth, warmUp, rounds);
    QVERIFY2(heapGrowth < 400, qPrintable(QStringLiteral("the heap grew by %1 kB after the warm-up").arg(heapGrowth)));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
