// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program's command line, read before the application object exists
// (so "--help" and "--version" work without a display):
//   --dossier DOSSIER   the data folder of this run
//   -h, --help          the help, in French
//   -v, --version       the version
// Qt's own options (-platform, -style, -session and the like) are accepted
// and left to the application object.
class CommandLine
{
public:
    enum class Action {
        Run,       // start the program
        Help,      // print output() on standard output, exit with status 0
        Version,   // likewise
        Error,     // print output() on standard error, exit with status 2
    };

    // argv as the system gives it; argv[0] is the program's name.
    CommandLine(int argc, const char *const *argv);

    Action action() const { return m_action; }
    // What to print for Help, Version and Error (ends with a line feed).
    const QString &output() const { return m_output; }
    // The value of the last --dossier, its bytes exactly as given.
    const std::optional<QByteArray> &dossier() const { return m_dossier; }

    // The help text.
    static QString helpText();

private:
    Action m_action = Action::Run;
    QString m_output;
    std::optional<QByteArray> m_dossier;
};
