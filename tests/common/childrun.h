// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs one row of the current test again in a child process: this same test
// binary, asked for the current function and data row only, with the
// environment changed as given. Needed where the process itself is the
// subject: the home folder is read once per process, a file-size limit must
// not hit the test runner, a mount must stay in the child's own namespace,
// and a user switch cannot be undone.

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QtTest>

#include <cerrno>
#include <optional>

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childrun {

// True inside the child: the test function then plays the child's part.
inline bool inChild()
{
    return qEnvironmentVariableIsSet("CALIMBRA_TEST_CHILD");
}

// A home folder made of any bytes: the environment of run() is text, so the
// child is given its bytes in hex as this variable, and adoptHome() puts them
// into "HOME" before anything reads it.
inline const QString homeBytesVariable = QStringLiteral("CALIMBRA_TEST_HOME_HEX");

inline void adoptHome()
{
    if (qEnvironmentVariableIsSet("CALIMBRA_TEST_HOME_HEX"))
        qputenv("HOME", QByteArray::fromHex(qgetenv("CALIMBRA_TEST_HOME_HEX")));
}

// Runs `attempt` in a forked process (async-signal-safe calls only) and
// gives 0 when it returned true, else the errno it left: whether something
// that cannot be undone (a mount, a user switch) is allowed here, without
// doing it in this process.
inline int probe(const std::function<bool()> &attempt)
{
    const pid_t child = ::fork();
    if (child < 0)
        return errno;
    if (child == 0)
        ::_exit(attempt() ? 0 : (errno > 0 && errno < 256 ? errno : 255));
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return EINTR;
    return WEXITSTATUS(status);
}

// An ordinary account: "nobody" and its group.
struct Account
{
    uid_t uid = 0;
    gid_t gid = 0;
};

inline std::optional<Account> nobody()
{
    const passwd *user = ::getpwnam("nobody");
    if (!user)
        return std::nullopt;
    return Account{user->pw_uid, user->pw_gid};
}

// After fork, before exec: the process becomes the account, for good.
inline bool become(Account account)
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(account.gid, account.gid, account.gid) == 0
        && ::setresuid(account.uid, account.uid, account.uid) == 0;
}

struct Outcome
{
    bool passed = false;
    QString output;   // everything the child printed, for the failure message
};

// changes: a null value unsets the variable, any other value sets it.
// beforeExec runs in the child after fork, before exec (async-signal-safe
// calls only: setrlimit, signal).
inline Outcome run(const QMap<QString, QString> &changes, std::function<void()> beforeExec = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
        if (it.value().isNull())
            environment.remove(it.key());
        else
            environment.insert(it.key(), it.value());
    }
    environment.insert(QStringLiteral("CALIMBRA_TEST_CHILD"), QStringLiteral("1"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    if (beforeExec)
        child.setChildProcessModifier(beforeExec);
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const char *tag = QTest::currentDataTag();
    const QString which = tag && *tag ? function + QLatin1Char(':') + QString::fromUtf8(tag) : function;
    child.start(QCoreApplication::applicationFilePath(), {which});
    const bool finished = child.waitForFinished(120000);
    Outcome outcome;
    outcome.output = QString::fromLocal8Bit(child.readAll());
    // The child must have run that very function, and nothing in it failed.
    outcome.passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
        && outcome.output.contains(QStringLiteral("::") + function + QLatin1Char('('));
    return outcome;
}

} // namespace childrun
