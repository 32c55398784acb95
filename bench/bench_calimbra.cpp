// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process benchmarks of Calimbra, driven through the window's own
// handlers as the event loop would call them:
//
//   bench_calimbra files    chargeinfos and enregistrer at 1,000 / 10,000 /
//                           100,000 result lines, each against the raw
//                           reading (or writing and syncing) of the same bytes;
//                           at 10,000 lines the save with the player's lock
//                           against the same save without it
//   bench_calimbra roster   Toutdebut with 10,000 players in the data folder
//   bench_calimbra input    a click on a ball, a digit typed in Edit1: a real
//                           event sent through QApplication::notify, timed to
//                           the end of its handler
//   bench_calimbra clock    a real round clock at 500 ms run for 100 ticks
//   bench_calimbra voice    a right answer typed in Edit1 until the sound
//                           device takes the first bytes of its number, with
//                           the spoken texts prepared ahead (warm) and not
//                           (cold); needs a sound device (bench/run starts a
//                           PulseAudio server with a null sink)
//   bench_calimbra paint    a click on a ball with its repaint, painted and
//                           flushed to the X server and the server synced:
//                           what the child waits for, against the same click
//                           on a bare window's picture. Run on a real X
//                           server (Xvfb); at QT_SCALE_FACTOR=2 the figure is
//                           click_paint_2x_us; "paint slow" names the figures
//                           of a run held to a CPU quota slow_click_paint_*.
//   bench_calimbra followup the follow-up window: a class of 30 players of
//                           1,000 rounds each read and its table shown; one
//                           child of 100,000 rounds read and its chart's
//                           data (bars and level steps) made; the class with
//                           its statuses over a school year; the parents'
//                           page of the child of 100,000 rounds
//
// Every figure is printed as "BENCH <name> <value>". The program makes its
// own temporary home folder before anything reads HOME, so it never touches
// a real player's file. Run it offscreen (QT_QPA_PLATFORM=offscreen), except
// "paint".

#include "common/formcontrols.h"
#include "common/roundsteps.h"
#include "app/application.h"
#include "modules/followup/followupwindow.h"
#include "common/dialogrecorder.h"
#include "core/players/paths.h"
#include "core/players/player.h"
#include "core/players/playerfile.h"
#include "core/players/playerlock.h"
#include "core/players/playersave.h"
#include "core/players/playerstore.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"
#include "window/widgets/timage.h"
#include "window/parts/voice.h"
#include "modules/voice/audiospeaker.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace calimbra;

namespace {

volatile qsizetype sink; // keeps the baselines' results alive

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double mean(const std::vector<double> &v)
{
    return std::accumulate(v.begin(), v.end(), 0.0) / double(v.size());
}

template <typename F>
double elapsedMs(F &&work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

void figure(const char *name, double value, int decimals = 1)
{
    std::printf("BENCH %s %.*f\n", name, decimals, value);
    std::fflush(stdout);
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// "Ton niveau :", 5, "Tes résultats :", then `results` dated result lines of
// varied levels, ranges and points.
QByteArray playerFileOf(int results)
{
    QByteArray bytes = newPlayerFile(QStringLiteral("5"));
    bytes.reserve(bytes.size() + qsizetype(results) * 52);
    const QDate first(2009, 1, 3);
    for (int i = 0; i < results; ++i)
        bytes += resultLine(first.addDays(i % 4000), 1 + i % 32, i % 5, 5 + i % 6, 1 + i % 20).toUtf8() + '\n';
    return bytes;
}

void writeRaw(const QByteArray &path, const QByteArray &bytes, bool sync)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.constData(), size_t(bytes.size())) != bytes.size()
        || (sync && ::fsync(fd) != 0) || ::close(fd) != 0) {
        std::perror(path.constData());
        std::exit(1);
    }
}

// A registered player named "Bench", chosen, at the given level.
void choosePlayer(TForm1 &form, int level)
{
    writeFileSafely(playerFilePath(QStringLiteral("Bench")), newPlayerFile(QString::number(level)));
    ui(form).ComboBox1->setEditText(QStringLiteral("Bench"));
    form.chargeinfos();
}

// ---- files ----

void benchFiles()
{
    DialogRecorder dialogs;
    TForm1 form;
    form.show();
    settle();
    const QString path = playerFilePath(QStringLiteral("Bench"));
    const QByteArray nativePath = QFile::encodeName(path);
    const QByteArray rawCopy = QFile::encodeName(homeFolder() + QStringLiteral("raw-copy"));

    for (const int results : {1000, 10000, 100000}) {
        const char *label = results == 1000 ? "1k" : results == 10000 ? "10k" : "100k";
        const int reps = results >= 100000 ? 15 : 41;
        const QByteArray bytes = playerFileOf(results);
        writeRaw(nativePath, bytes, false);
        ui(form).ComboBox1->setEditText(QStringLiteral("Bench"));

        // Loading: chargeinfos with the list filled, against reading the
        // same bytes and splitting them into lines.
        // Also, as information, the time until the list has been laid out
        // and painted on the player-choice screen.
        std::vector<double> load, rawLoad, shown;
        form.chargeinfos();
        settle();
        for (int i = 0; i < reps; ++i) {
            rawLoad.push_back(elapsedMs([&] {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    std::exit(1);
                const QList<QByteArray> lines = file.readAll().split('\n');
                sink = lines.size();
            }));
            load.push_back(elapsedMs([&] { form.chargeinfos(); }));
            shown.push_back(load.back() + elapsedMs([&] {
                ui(form).ListBox1->repaint();
                settle();
            }));
        }
        if (!form.game().player().charge || ui(form).ListBox1->count() != results + 3 || form.game().player().niveau != 5) {
            std::fprintf(stderr, "load of %d results went wrong\n", results);
            std::exit(1);
        }

        // Saving: the save of enregistrer (the file's bytes made from the
        // player record, written safely and synced, the record updated),
        // against writing and syncing the same bytes. Apart, as information:
        // enregistrer as a whole, which also shows the list again.
        std::vector<double> save, rawSave, saveShown;
        const QString line = resultLine(QDate(2026, 3, 14), 5, 0, 7, 12);
        for (int i = 0; i < reps; ++i) {
            Player player = form.game().player();   // the record as the window holds it, saved on its own
            const QByteArray saved = savedPlayerFile(player.niveau, player.lineBytes, line);
            rawSave.push_back(elapsedMs([&] { writeRaw(rawCopy, saved, true); }));
            save.push_back(elapsedMs([&] {
                writeFileSafely(path, player.savedFile(line));
                player.saved(line);
            }));
            // A round of 12 points, then its save as the end of the round makes it.
            form.jouer();
            form.commenceClick();
            ui(form).Timer2->stop();
            roundsteps::scorePoints(form, 12);
            saveShown.push_back(elapsedMs([&] { form.enregistrer("Bench", line); }));
            settle();
        }
        if (!dialogs.errors.isEmpty() || ui(form).ListBox1->count() != results + 3 + 2 * reps) {
            std::fprintf(stderr, "save of %d results went wrong\n", results);
            std::exit(1);
        }

        const QByteArray name = label;
        figure("load" + name + "_ms", median(load), 2);
        figure("load" + name + "_raw_ms", median(rawLoad), 2);
        figure("load" + name + "_ratio", median(load) / median(rawLoad), 2);
        figure("load" + name + "_shown_ms", median(shown), 2);
        figure("save" + name + "_ms", median(save), 2);
        figure("save" + name + "_raw_ms", median(rawSave), 2);
        figure("save" + name + "_ratio", median(save) / median(rawSave), 2);
        figure("save" + name + "_shown_ms", median(saveShown), 2);

        if (results == 10000) {
            // The save with the player's lock (taking it, reading the file
            // as it is now, writing, releasing), against the same safe
            // save of the same bytes without the lock: the lock's cost.
            Player player;
            player.choose(QStringLiteral("Bench"));
            player.load(readPlayerFile(nativePath));
            // Each goes first in every other pair: a sync right after
            // another one waits for it, whichever save comes second.
            std::vector<double> locked, unlocked;
            const auto plain = [&] {
                unlocked.push_back(elapsedMs([&] { writeFileSafely(nativePath, player.savedFile(line)); }));
            };
            const auto withLock = [&] {
                locked.push_back(elapsedMs([&] {
                    if (saveRound(nativeDataFolder(), player, line) != SaveOutcome::Saved)
                        std::exit(1);
                }));
            };
            for (int i = 0; i < reps; ++i) {
                if (i % 2 == 0) {
                    plain();
                    withLock();
                } else {
                    withLock();
                    plain();
                }
            }
            // What the lock adds, without the write and its sync (whose
            // time varies by milliseconds from one save to the next): take
            // the lock, read the file as it is now, check it against the
            // record, release.
            std::vector<double> lockWork;
            for (int i = 0; i < reps; ++i)
                lockWork.push_back(elapsedMs([&] {
                    const std::optional<PlayerLock> lock = PlayerLock::take(nativeDataFolder(), player.fileName);
                    sink = player.linesKept(readPlayerFile(nativePath)).size();
                }));
            figure("save_locked_ms", median(locked), 2);
            figure("save_lock_work_ms", median(lockWork), 3);
            figure("save_unlocked_ms", median(unlocked), 2);
            figure("save_lock_cost_ms", median(locked) - median(unlocked), 2);
        }
    }
}

// ---- roster ----

void benchRoster()
{
    DialogRecorder dialogs;
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    const char16_t *const firstNames[] = {u"Zoé", u"émile", u"Léa", u"Hugo", u"Chloé", u"Noah",
                                          u"Inès", u"Jules", u"Manon", u"Louis", u"Éva", u"adam",
                                          u"Jade", u"Gabriel", u"Lina", u"Raphaël", u"Mila", u"Arthur"};
    const QByteArray content = newPlayerFile(QStringLiteral("1"));
    constexpr int players = 10000;
    for (int i = 0; i < players; ++i) {
        const QString name = QString::fromUtf16(firstNames[i % std::size(firstNames)])
            + QStringLiteral(" %1").arg(i);
        writeRaw(QFile::encodeName(folder + name), content, false);
    }

    TForm1 form;   // its creation fills the roster once
    form.show();
    settle();
    std::vector<double> times;
    for (int i = 0; i < 11; ++i) {
        times.push_back(elapsedMs([&] { form.Toutdebut(); }));
        settle();
    }
    if (ui(form).ComboBox1->count() != players) {
        std::fprintf(stderr, "the roster holds %d names\n", ui(form).ComboBox1->count());
        std::exit(1);
    }
    figure("roster10k_ms", median(times), 2);
}

// ---- input ----

// A left press and release at the middle of a ball, as the window system
// delivers them.
struct BallClick
{
    BallClick(TForm1 &form, TImage *ball)
        : local(ball->width() / 2.0, ball->height() / 2.0),
          press(QEvent::MouseButtonPress, local, ball->mapTo(&form, local), ball->mapToGlobal(local),
                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier),
          release(QEvent::MouseButtonRelease, local, ball->mapTo(&form, local), ball->mapToGlobal(local),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier)
    {
    }
    QPointF local;
    QMouseEvent press;
    QMouseEvent release;
};

// Median microseconds from sending press and release to the end of their
// handling, over clicks on the balls in turn. Every click moves the ball
// clicked to the other side, so its mark changes.
double clickMicroseconds(TForm1 &form)
{
    std::vector<double> times;
    for (int i = 0; i < 2000; ++i) {
        TImage *ball = ui(form).ball(1 + i % 10);
        const QString mark = ball->hint();
        BallClick click(form, ball);
        times.push_back(1000.0 * elapsedMs([&] {
            QCoreApplication::sendEvent(ball, &click.press);
            QCoreApplication::sendEvent(ball, &click.release);
        }));
        if (ball->hint() == mark) {
            std::fprintf(stderr, "a click on ball %d moved nothing\n", 1 + i % 10);
            std::exit(1);
        }
        settle();
    }
    return median(times);
}

// Median microseconds from sending a digit's key press and release to Edit1
// to the end of their handling; the field is emptied between digits.
double keyMicroseconds(TForm1 &form)
{
    std::vector<double> times;
    for (int i = 0; i < 2000; ++i) {
        const int digit = i % 10;
        const QString text(QChar(u'0' + digit));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, text);
        times.push_back(1000.0 * elapsedMs([&] {
            QCoreApplication::sendEvent(ui(form).Edit1, &press);
            QCoreApplication::sendEvent(ui(form).Edit1, &release);
        }));
        ui(form).Edit1->clear();
        settle();
    }
    return median(times);
}

void benchInput()
{
    DialogRecorder dialogs;
    TForm1 form;
    // The voice as the program has it: every right answer is said.
    form.voice()->setSpeaker(std::make_unique<voice::AudioSpeaker>());
    form.show();
    settle();

    // Level 2: "representer" on the first abacus, every ball on the rod.
    choosePlayer(form, 2);
    form.BitBtn1Click();
    form.commenceClick();
    ui(form).Timer2->stop();
    settle();
    if (form.game().activite() != Activity::Representer || !form.game().boulesMobiles()) {
        std::fprintf(stderr, "level 2 is not a \"representer\" exercise\n");
        std::exit(1);
    }
    const double click = clickMicroseconds(form);

    // Level 1: "lire", the answer typed in Edit1.
    form.MenuItem6Click();
    choosePlayer(form, 1);
    form.BitBtn1Click();
    form.commenceClick();
    ui(form).Timer2->stop();
    settle();
    const double key = keyMicroseconds(form);
    QKeyEvent last(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QCoreApplication::sendEvent(ui(form).Edit1, &last);
    if (ui(form).Edit1->text() != u"7" || !dialogs.errors.isEmpty()) {
        std::fprintf(stderr, "typing in Edit1 went wrong: \"%s\"\n", qPrintable(ui(form).Edit1->text()));
        std::exit(1);
    }
    figure("click_us", click, 1);
    figure("key_us", key, 1);
}

// ---- paint ----

// Counts the paint events its watched objects receive.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The click baseline: a bare window of the program's size holding one
// picture of a ball's size and place, which a press turns from one colour to
// the other (two pixmaps drawn in advance): the least a click that changes a
// picture on the screen costs the toolkit.
class BareBall : public QWidget
{
public:
    explicit BareBall(QWidget *parent) : QWidget(parent)
    {
        for (const QColor colour : {QColor(0x20, 0x40, 0xE0), QColor(0xE0, 0x20, 0x20)}) {
            QPixmap pixmap(50, 50);
            pixmap.fill(Qt::transparent);
            QPainter p(&pixmap);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(colour);
            p.setPen(Qt::NoPen);
            p.drawEllipse(1, 1, 48, 48);
            m_faces.push_back(pixmap);
        }
    }
    bool red() const { return m_red; }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        m_red = !m_red;
        update();
    }
    void paintEvent(QPaintEvent *) override { QPainter(this).drawPixmap(0, 0, m_faces[m_red ? 1 : 0]); }

private:
    std::vector<QPixmap> m_faces;
    bool m_red = false;
};

// Microseconds from sending a press and release to `target` to the end of
// the repaint they cause: the window's update request handled (the changed
// controls painted into the backing store and flushed to the X server) and a
// round trip to the server, which has then drawn the frame.
double clickPaintMicroseconds(QWidget *window, QWidget *target)
{
    const QPointF local(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapTo(window, local), target->mapToGlobal(local),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target->mapTo(window, local),
                        target->mapToGlobal(local), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    return 1000.0 * elapsedMs([&] {
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
        QCoreApplication::sendPostedEvents();
        QGuiApplication::sync();
    });
}

// A click on a ball in "representer" with its repaint, against the same
// click on the bare window's picture: blocks of clicks on each in turn, the
// order alternating, one ratio of medians per pair of blocks. Prints
// click_paint_us (or click_paint_2x_us at scale 2) and click_paint_ratio.
// With `slow` (the program held to a CPU quota by bench/run) the figures are
// means: the kernel's bandwidth control lets a short click run at full speed
// until the quota of the period is spent, then holds the next one back, so
// the median is that of an unhindered click and the mean is what a quarter
// of the processor gives a click on the whole: slow_click_paint_ms (mean),
// slow_click_paint_ratio (of means), slow_click_paint_median_ms and
// slow_click_paint_p90_ms.
void benchPaint(bool slow)
{
    DialogRecorder dialogs;
    TForm1 form;
    form.show();
    settle();
    choosePlayer(form, 2);
    form.BitBtn1Click();
    form.commenceClick();
    ui(form).Timer2->stop();

    // Beside the program's window, out of the way of its balls.
    QWidget bare;
    bare.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    bare.setFixedSize(999, 620);
    auto *bareBall = new BareBall(&bare);
    bareBall->setGeometry(187, 275, 50, 50);
    bare.move(1000, 0);
    bare.show();
    for (int i = 0; i < 20; ++i) {
        settle();
        QGuiApplication::sync();
    }
    if (form.game().activite() != Activity::Representer || !form.game().boulesMobiles()) {
        std::fprintf(stderr, "level 2 is not a \"representer\" exercise\n");
        std::exit(1);
    }
    PaintCounter counter;
    for (int i = 1; i <= 10; ++i)
        ui(form).ball(i)->installEventFilter(&counter);
    bareBall->installEventFilter(&counter);

    const int pairs = 10, block = slow ? 50 : 100;
    std::vector<double> program, baseline, ratios;
    int clicks = 0;
    const auto programBlock = [&] {
        std::vector<double> times;
        for (int k = 0; k < block; ++k, ++clicks) {
            TImage *ball = ui(form).ball(1 + clicks % 10);
            counter.paints = 0;
            const QString mark = ball->hint();
            times.push_back(clickPaintMicroseconds(&form, ball));
            if (counter.paints == 0 || ball->hint() == mark) {
                std::fprintf(stderr, "a click on ball %d was not shown\n", 1 + clicks % 10);
                std::exit(1);
            }
            settle();
        }
        program.insert(program.end(), times.begin(), times.end());
        return slow ? mean(times) : median(times);
    };
    const auto baselineBlock = [&] {
        std::vector<double> times;
        for (int k = 0; k < block; ++k) {
            counter.paints = 0;
            const bool red = bareBall->red();
            times.push_back(clickPaintMicroseconds(&bare, bareBall));
            if (counter.paints == 0 || bareBall->red() == red) {
                std::fprintf(stderr, "a click on the bare window was not shown\n");
                std::exit(1);
            }
            settle();
        }
        baseline.insert(baseline.end(), times.begin(), times.end());
        return slow ? mean(times) : median(times);
    };
    for (int i = 0; i < pairs; ++i) {
        double p, b;
        if (i % 2 == 0) {
            p = programBlock();
            b = baselineBlock();
        } else {
            b = baselineBlock();
            p = programBlock();
        }
        ratios.push_back(p / b);
    }
    const auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
    const char *prefix = slow ? "slow_click_paint" : form.devicePixelRatioF() > 1.5 ? "click_paint_2x" : "click_paint";
    std::printf("BENCH %s_ratio %.2f min %.2f max %.2f\n", prefix, median(ratios), *lo, *hi);
    if (slow) {
        std::sort(program.begin(), program.end());
        figure("slow_click_paint_ms", mean(program) / 1000, 2);
        figure("slow_click_paint_median_ms", median(program) / 1000, 2);
        figure("slow_click_paint_p90_ms", program[program.size() * 9 / 10] / 1000, 2);
        figure("slow_click_paint_bare_ms", mean(baseline) / 1000, 2);
    } else {
        figure((QByteArray(prefix) + "_us").constData(), median(program), 1);
        figure((QByteArray(prefix) + "_bare_us").constData(), median(baseline), 1);
    }
}

// ---- clock ----

void benchClock()
{
    TForm1 form;
    form.show();
    settle();
    choosePlayer(form, 1);
    form.BitBtn1Click();

    QEventLoop loop;
    QElapsedTimer round;
    qint64 endNs = -1;
    dialogs::setMessageHandler([&](const QString &text) {
        if (text == u"C'est fini pour cette fois.") {
            endNs = round.nsecsElapsed();
            loop.quit();
        }
    });
    dialogs::setErrorHandler([](const QString &text) {
        std::fprintf(stderr, "error: %s\n", qPrintable(text));
        return true;
    });
    if (ui(form).Timer2->interval() != 500) {
        std::fprintf(stderr, "level 1 does not tick at 500 ms\n");
        std::exit(1);
    }
    round.start();
    form.commenceClick();
    loop.exec();
    dialogs::setMessageHandler({});
    dialogs::setErrorHandler({});
    if (form.game().compteurTemps() != 100 || endNs < 0) {
        std::fprintf(stderr, "the round ended after %d ticks\n", form.game().compteurTemps());
        std::exit(1);
    }
    const double ms = double(endNs) / 1e6;
    figure("round_ms", ms, 1);
    figure("round_error_ms", std::abs(ms - 50000.0), 1);
}

// ---- voice ----

// The real speaker, but what it is asked to prepare is left unprepared: every
// word is synthesised when it is said.
class ColdSpeaker : public voice::Speaker
{
public:
    explicit ColdSpeaker(voice::Speaker *speaker) : m_speaker(speaker) {}
    void say(const QStringList &phrases) override { m_speaker->say(phrases); }
    void stop() override { m_speaker->stop(); }
    void prepare(const QStringList &) override {}

private:
    std::unique_ptr<voice::Speaker> m_speaker;
};

qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Median ms from the right answer typed to the sound device's first read of
// the number said, over `runs` exercises of "lire".
double speakLatencyMs(TForm1 &form, const std::atomic<qint64> &heard, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        form.proposer();
        settle();
        const qint64 before = heard.load();
        const qint64 t0 = steadyNs();
        ui(form).Edit1->setText(QString::number(form.game().nombre()));
        QElapsedTimer waited;
        waited.start();
        while (heard.load() == before && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (heard.load() == before) {
            std::fprintf(stderr, "the number was not played: no sound device?\n");
            std::exit(1);
        }
        times.push_back(double(heard.load() - t0) / 1e6);
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return median(times);
}

void benchVoice()
{
    DialogRecorder dialogs;
    TForm1 form;
    form.show();
    settle();
    choosePlayer(form, 1);
    form.BitBtn1Click();
    form.commenceClick();
    ui(form).Timer2->stop();
    std::atomic<qint64> heard = 0;
    std::atomic_bool prepared = false;
    const auto hear = [&heard](qsizetype) { heard = steadyNs(); };

    auto *cold = new voice::AudioSpeaker;
    cold->setFirstSampleHook(hear);
    form.voice()->setSpeaker(std::make_unique<ColdSpeaker>(cold));
    const double coldMs = speakLatencyMs(form, heard, 15);

    auto warm = std::make_unique<voice::AudioSpeaker>();
    warm->setFirstSampleHook(hear);
    warm->setPreparedHook([&prepared] { prepared = true; });
    form.voice()->setSpeaker(std::move(warm));
    QElapsedTimer waited;
    waited.start();
    while (!prepared && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double warmMs = speakLatencyMs(form, heard, 15);
    figure("speak_latency_ms", warmMs, 1);
    figure("speak_latency_cold_ms", coldMs, 1);
}

// ---- follow-up ----

void benchFollowUp()
{
    const QString folder = dataFolder();
    QDir().mkpath(folder);
    const QByteArray thousand = playerFileOf(1000);
    for (int i = 0; i < 30; ++i)
        writeRaw(QFile::encodeName(folder + QStringLiteral("Élève %1").arg(i)), thousand, false);

    // The class table ready: the files read, the window made, shown and
    // painted once.
    std::vector<double> times;
    for (int i = 0; i < 11; ++i) {
        times.push_back(elapsedMs([&] {
            followup::FollowUpWindow window(nativeDataFolder());
            window.show();
            window.table()->repaint();
            settle();
            if (window.table()->model()->rowCount() != 30) {
                std::fprintf(stderr, "the class holds %d players\n", window.table()->model()->rowCount());
                std::exit(1);
            }
        }));
        settle();
    }
    figure("followup_class30x1000_ms", median(times), 2);

    // The same class with each child's status, over one school year of its
    // rounds (the rounds run from 2009 on): the table ready as above.
    followup::FollowUpWindow::setToday(QDate(2010, 6, 15));
    times.clear();
    for (int i = 0; i < 11; ++i) {
        times.push_back(elapsedMs([&] {
            followup::FollowUpWindow window(nativeDataFolder());
            window.setPeriod(followup::periodOf(followup::Period::SchoolYear, followup::FollowUpWindow::today()));
            window.show();
            window.table()->repaint();
            settle();
            if (window.statuses().size() != 30 || window.table()->model()->index(0, 3).data().toInt() >= 1000) {
                std::fprintf(stderr, "the statuses or the period are missing\n");
                std::exit(1);
            }
        }));
        settle();
    }
    figure("followup_status_class30x1000_ms", median(times), 2);

    // One child of 100,000 rounds: the chart's data ready.
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("Élève 0"));
    writeRaw(path, playerFileOf(100000), false);
    times.clear();
    for (int i = 0; i < 11; ++i) {
        times.push_back(elapsedMs([&] {
            const followup::History history = followup::readPlayerHistory(path);
            const followup::Chart chart = followup::chartOf(history.rounds);
            if (history.rounds.size() != 100000 || chart.bars.isEmpty() || chart.bars.size() > followup::maxBars) {
                std::fprintf(stderr, "%d rounds read, %d bars\n", int(history.rounds.size()), int(chart.bars.size()));
                std::exit(1);
            }
        }));
    }
    figure("followup_child100k_ms", median(times), 2);

    // The parents' page of that child, read with its class: its chart and
    // table drawn, the PDF written to a file.
    {
        QTemporaryDir out;
        followup::FollowUpWindow window(nativeDataFolder());
        const QString pdf = out.filePath(QStringLiteral("parents.pdf"));
        times.clear();
        for (int i = 0; i < 7; ++i) {
            times.push_back(elapsedMs([&] {
                if (!window.exportParentPages(pdf, {0}) || window.rows()[0].history.rounds.size() != 100000) {
                    std::fprintf(stderr, "the parents' page was not written\n");
                    std::exit(1);
                }
            }));
        }
    }
    figure("followup_parent100k_ms", median(times), 2);
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));

    CalimbraApplication app(argc, argv);
    if (mode == "files")
        benchFiles();
    else if (mode == "roster")
        benchRoster();
    else if (mode == "input")
        benchInput();
    else if (mode == "clock")
        benchClock();
    else if (mode == "voice")
        benchVoice();
    else if (mode == "paint")
        benchPaint(argc > 2 && QByteArray(argv[2]) == "slow");
    else if (mode == "followup")
        benchFollowUp();
    else {
        std::fprintf(stderr, "usage: %s files|roster|input|clock|voice|paint|followup\n", argv[0]);
        return 2;
    }
    return 0;
}
