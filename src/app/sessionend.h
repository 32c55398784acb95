// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;
class QWidget;

// The end of the program from outside: SIGTERM (log-out, shutdown, `kill`),
// SIGHUP (the session or terminal gone) and the session manager's request to
// save (QGuiApplication::commitDataRequest) close the window as its own
// close does, so the round under way is saved once (or kept on this
// computer when it cannot be written), and then end the event loop with
// status 0. No modal box holds the session's end: from then on the
// program's messages go to standard error. The signal handler only writes a byte to a pipe (the
// self-pipe); the event loop reads it and closes the window between two
// handlers, never inside one. A signal ignored when the program started
// (nohup) stays ignored. One object at most per process; its destruction
// puts the former signal handling back.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnd(QWidget *window, QObject *parent = nullptr);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd &) = delete;
    SessionEnd &operator=(const SessionEnd &) = delete;

    // Closes the window as its close button does, its messages printed on
    // standard error instead of shown, then ends the event loop, nested
    // ones (an open message box) included, whatever the closing met.
    void endSession();

private:
    void signalled();

    QWidget *m_window;
    QSocketNotifier *m_notifier = nullptr;
    int m_readEnd = -1;
    struct sigaction m_formerTerm = {};
    struct sigaction m_formerHup = {};
    bool m_termCaught = false;
    bool m_hupCaught = false;
};
