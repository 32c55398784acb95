// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/followupentry.h"

#include "core/followup/desk.h"
#include "core/game/game.h"
#include "core/players/paths.h"
#include "window/widgets/dialogs.h"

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

// Folders set by setModuleFolders. While the list is empty, moduleFolders uses the program's own
// folders.
QStringList &folderOverride()
{
    static QStringList folders;
    return folders;
}

using MakeWindow = QDialog *(*)(const char *, qsizetype, QWidget *);

} // namespace

FollowUpEntry::FollowUpEntry(const Game &game, const FollowUpMenu &menu)
    : QObject(menu.owner), m_game(game), m_owner(menu.owner)
{
    m_action = new QAction(FollowUpEntry::tr("Suivi des élèves…"), menu.menu);
    m_action->setObjectName(QStringLiteral("followUpAction"));
    menu.menu->insertAction(menu.before, m_action);
    // Checked each time the menu opens, because the game's screen changes between openings.
    connect(menu.menu, &QMenu::aboutToShow, this, [this] { m_action->setEnabled(allowed(m_game)); });
    // Anything thrown while opening is reported to the user instead of leaving the slot.
    connect(m_action, &QAction::triggered, this, [this] {
        try {
            open();
        } catch (const std::exception &e) {
            dialogs::reportFailure(e);
        }
    });
}

bool FollowUpEntry::allowed(const Game &game)
{
    return game.screen() == Game::Screen::ChoosingPlayer || game.screen() == Game::Screen::Waiting;
}

QStringList FollowUpEntry::moduleFolders()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString here = QCoreApplication::applicationDirPath();
    // The program's folder is searched first, then the configured relative folder with its path
    // cleaned.
    return {here, QDir::cleanPath(here + QStringLiteral("/" CALIMBRA_FOLLOWUP_RELATIVE_DIR))};
}

void FollowUpEntry::setModuleFolders(const QStringList &folders)
{
    folderOverride() = folders;
}

QDialog *FollowUpEntry::makeWindow()
{
    // The entry point is resolved at most once per run. Later calls skip the search.
    static MakeWindow make = nullptr;
    QString why;
    // Folders are tried in order, and the first library that exports the entry point is used. The
    // error of the last failure is kept for the message.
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
        dialogs::message(tr("Le suivi des élèves ne peut pas s'ouvrir : "
                                        "son module est absent ou abîmé.\n\r")
                         + why);
        return nullptr;
    }
    // The data folder is passed as bytes with their count, as the entry point takes them.
    const QByteArray folder = nativeDataFolder();
    QDialog *window = make(folder.constData(), folder.size(), m_owner);
    if (window && m_game.player().charge)
        window->setProperty(loadedPlayerProperty, m_game.player().fileName);
    return window;
}

void FollowUpEntry::open()
{
    // Checked again, as the screen may have changed since the menu was opened.
    if (!allowed(m_game))
        return;
    QDialog *window = makeWindow();
    if (!window)
        return;
    // The window deletes itself once closed. exec() blocks until then.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();
}

} // namespace calimbra::followup
