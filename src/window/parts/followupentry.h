// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QDialog;
class QMenu;
class QWidget;
namespace calimbra {
class Game;
}

namespace calimbra::followup {

// Where the entry goes: into the "Fichier" menu, before its "Quitter"; the
// window it opens is modal to `owner`, the main window.
struct FollowUpMenu
{
    QMenu *menu = nullptr;
    QAction *before = nullptr;
    QWidget *owner = nullptr;
};

// The entry "Suivi des élèves…" of the main window's "Fichier" menu. It is
// enabled on the player choice and on the waiting screen only: greyed while a
// round runs, on the end-of-round panel and in the learning mode (decided
// each time the menu opens, and again when it is chosen). It opens the
// follow-up window, modal to the main window, from the follow-up module,
// loaded the first time and kept for the rest of the run.
class FollowUpEntry : public QObject
{
    Q_OBJECT

public:
    FollowUpEntry(const Game &game, const FollowUpMenu &menu);

    QAction *action() const { return m_action; }

    // The follow-up may open on the game's present screen: the player choice
    // or the waiting screen.
    static bool allowed(const Game &game);

    // The window, made from the module; nullptr (after a message) when the
    // module cannot be loaded. The caller owns it.
    QDialog *makeWindow();

    // The entry's command: the window, shown modal until it is closed.
    void open();

    // The folders searched for the module, in order: beside the program (the
    // build tree), then the program's private library folder.
    static QStringList moduleFolders();
    // Tests that are not beside the module name its folder.
    static void setModuleFolders(const QStringList &folders);

private:
    const Game &m_game;
    QWidget *m_owner;
    QAction *m_action;
};

} // namespace calimbra::followup
