// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

// Start-up measurement for bench/run. When the environment variable
// CALIMBRA_BENCH_FIRST_FRAME is set, the first paint of the window is
// followed, once that frame has been painted and flushed, by one line on
// standard output, "first-frame <seconds>.<nanoseconds>" of CLOCK_MONOTONIC,
// and the program then ends with status 0. When CALIMBRA_BENCH_SMAPS names a
// file as well, the program's memory map at that moment (/proc/self/smaps)
// is copied there first, so the memory of the first frame can be told apart
// by what holds it. When CALIMBRA_BENCH_FIRST_FRAME is unset, nothing is
// installed: the variable is read once, at start-up, and that is all it costs.
namespace calimbra {

class FirstFrameProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Queued: it runs once the whole frame has been painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [] {
                    timespec now;
                    clock_gettime(CLOCK_MONOTONIC, &now);
                    if (const QByteArray to = qgetenv("CALIMBRA_BENCH_SMAPS"); !to.isEmpty())
                        copyMemoryMap(to.constData());
                    std::printf("first-frame %lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void copyMemoryMap(const char *to)
    {
        std::FILE *in = std::fopen("/proc/self/smaps", "r");
        std::FILE *out = std::fopen(to, "w");
        char buffer[4096];
        for (std::size_t got; in && out && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
            std::fwrite(buffer, 1, got, out);
        if (in)
            std::fclose(in);
        if (out)
            std::fclose(out);
    }

    bool m_seen = false;
};

inline void reportFirstFrameIfAsked(QWidget *window)
{
    if (qEnvironmentVariableIsSet("CALIMBRA_BENCH_FIRST_FRAME"))
        window->installEventFilter(new FirstFrameProbe(window));
}

} // namespace calimbra
