// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/folderreport.h"

#include "core/players/datafolder.h"
#include "core/players/paths.h"
#include "window/widgets/dialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
// The texts of this file, in the language shown (translation context "FolderReport").
struct FolderReportText
{
    Q_DECLARE_TR_FUNCTIONS(FolderReport)
};
} // namespace

namespace calimbra {

QString reportDataFolderProblem(QWidget *window, const QStringList &settingsRefused)
{
    QStringList paragraphs;
    if (!settingsRefused.isEmpty())
        paragraphs << settingsRefused.join(QStringLiteral("\n\r"))
                + FolderReportText::tr("\n\rCalimbra utilise le dossier des élèves « %1 ».")
                      .arg(QFile::decodeName(nativeDataFolder()));
    const QString problem = prepareDataFolder(nativeDataFolder());
    if (!problem.isEmpty())
        paragraphs << problem;
    const QString text = paragraphs.join(QStringLiteral("\n\r\n\r"));
    if (text.isEmpty())
        return text;
    // One line per sentence on a terminal: the box's "\n\r" becomes "\n".
    QString printed = text;
    printed.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    std::fprintf(stderr, "calimbra : %s\n", printed.toLocal8Bit().constData());
    std::fflush(stderr);
    QTimer::singleShot(0, window, [text] { dialogs::message(text); });
    return text;
}

} // namespace calimbra
