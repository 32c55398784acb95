#pragma once

// Runs one row of the current test again in a child process: this same test
// binary, asked for the current function and data row only, with the
// environment changed as given. Needed where the process itself is the
// subject: the home folder is read once per process, and a file-size limit
// must not hit the test runner.

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QtTest>

#include <functional>

namespace childrun {

// True inside the child: the test function then plays the child's part.
inline bool inChild()
{
    return qEnvironmentVariableIsSet("CALIMBRA_TEST_CHILD");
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
