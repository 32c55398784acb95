// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderreport.h"

#include "core/players/datafolder.h"
#include "core/players/paths.h"
#include "window/widgets/dialogs.h"

#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace calimbra {

QString reportDataFolderProblem(QWidget *window)
{
    const QString problem = prepareDataFolder(nativeDataFolder());
    if (problem.isEmpty())
        return problem;
    // One line per sentence on a terminal: the box's "\n\r" becomes "\n".
    QString printed = problem;
    printed.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    std::fprintf(stderr, "calimbra : %s\n", printed.toLocal8Bit().constData());
    std::fflush(stderr);
    QTimer::singleShot(0, window, [problem] { dialogs::message(problem); });
    return problem;
}

} // namespace calimbra
