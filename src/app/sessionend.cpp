// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sessionend.h"

#include "window/widgets/dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

namespace {

// The pipe's write end, for the signal handler: a plain int, set before any
// handler is installed and cleared after they are removed.
volatile std::sig_atomic_t writeEnd = -1;

extern "C" void onSignal(int)
{
    const int saved = errno;
    const char byte = 's';
    // A full pipe already holds a request: dropping this one loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = saved;
}

// Installs onSignal for the signal unless it was ignored; true when installed.
bool catchSignal(int number, struct sigaction *former)
{
    if (::sigaction(number, nullptr, former) != 0 || former->sa_handler == SIG_IGN)
        return false;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(number, &action, nullptr) == 0;
}

} // namespace

SessionEnd::SessionEnd(QWidget *window, QObject *parent) : QObject(parent), m_window(window)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_readEnd = ends[0];
        writeEnd = ends[1];
        m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SessionEnd::signalled);
        m_termCaught = catchSignal(SIGTERM, &m_formerTerm);
        m_hupCaught = catchSignal(SIGHUP, &m_formerHup);
    }
#ifndef QT_NO_SESSIONMANAGER
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { endSession(); });
#endif
}

SessionEnd::~SessionEnd()
{
    if (m_termCaught)
        ::sigaction(SIGTERM, &m_formerTerm, nullptr);
    if (m_hupCaught)
        ::sigaction(SIGHUP, &m_formerHup, nullptr);
    if (m_readEnd >= 0) {
        delete m_notifier;
        const int end = writeEnd;
        writeEnd = -1;
        ::close(end);
        ::close(m_readEnd);
    }
}

void SessionEnd::signalled()
{
    char bytes[64];
    while (::read(m_readEnd, bytes, sizeof bytes) > 0) {
    }
    endSession();
}

void SessionEnd::endSession()
{
    // Nobody is left to answer a box while the session ends: what the
    // closing has to say goes to standard error (the session's journal).
    // A round that cannot be written is kept on this computer by the save
    // itself, so the program ends whatever the closing met.
    const auto printed = [](const QString &text) {
        QString line = text;
        line.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
        std::fprintf(stderr, "calimbra : %s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    };
    calimbra::dialogs::setMessageHandler(printed);
    calimbra::dialogs::setErrorHandler([printed](const QString &text) {
        printed(text);
        return false;
    });
    m_window->close();
    QCoreApplication::exit(0);
}
