// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/followupentry.h"

#include "core/players/paths.h"
#include "window/widgets/controls.h"
#include "window/widgets/dialogs.h"
#include "window/form/tform1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLibrary>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace calimbra::followup {

namespace {

QStringList &folderOverride()
{
    static QStringList folders;
    return folders;
}

using MakeWindow = QDialog *(*)(const char *, qsizetype, QWidget *);

} // namespace

FollowUpEntry::FollowUpEntry(TForm1 *form) : QObject(form), m_form(form)
{
    m_action = new QAction(QStringLiteral("Suivi des élèves…"), form->MenuItem3);
    m_action->setObjectName(QStringLiteral("followUpAction"));
    form->MenuItem3->insertAction(form->MenuItem4, m_action);
    connect(form->MenuItem3, &QMenu::aboutToShow, this, [this] { m_action->setEnabled(allowed(*m_form)); });
    connect(m_action, &QAction::triggered, this, [this] { m_form->guarded([this] { open(); }); });
}

bool FollowUpEntry::allowed(const TForm1 &form)
{
    const bool choosing = !form.Entree->isHidden();
    const bool waiting = !form.commence->isHidden();
    return form.game().modeApprentissage == 0 && !form.Timer2->isActive() && (choosing || waiting);
}

QStringList FollowUpEntry::moduleFolders()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString here = QCoreApplication::applicationDirPath();
    return {here, QDir::cleanPath(here + QStringLiteral("/" CALIMBRA_FOLLOWUP_RELATIVE_DIR))};
}

void FollowUpEntry::setModuleFolders(const QStringList &folders)
{
    folderOverride() = folders;
}

QDialog *FollowUpEntry::makeWindow()
{
    static MakeWindow make = nullptr;
    QString why;
    if (!make) {
        for (const QString &folder : moduleFolders()) {
            // Never unloaded: the windows it makes use its code until the end.
            auto *library = new QLibrary(folder + QStringLiteral("/calimbra_followup"), qApp);
            make = reinterpret_cast<MakeWindow>(library->resolve("calimbra_followup_window"));
            if (make)
                break;
            why = library->errorString();
            delete library;
        }
    }
    if (!make) {
        dialogs::message(QStringLiteral("Le suivi des élèves ne peut pas s'ouvrir : "
                                        "son module est absent ou abîmé.\n\r")
                         + why);
        return nullptr;
    }
    const QByteArray folder = nativeDataFolder();
    return make(folder.constData(), folder.size(), m_form);
}

void FollowUpEntry::open()
{
    if (!allowed(*m_form))
        return;
    QDialog *window = makeWindow();
    if (!window)
        return;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
}

} // namespace calimbra::followup
