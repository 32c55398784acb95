// SPDX-License-Identifier: GPL-3.0-or-later
// The roster of players and registration.

#include "core/players/datafolder.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "core/players/playersave.h"
#include "core/players/playerstore.h"
#include "window/form/rosterlist.h"
#include "window/widgets/controls.h"
#include "window/widgets/dialogs.h"
#include "window/form/tform1.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

using namespace calimbra;

// Makes sure the data folder exists and rebuilds the roster from it: every
// entry that is not a folder (hidden names, FIFOs, dangling links and names
// that are not UTF-8 included) is offered as a player; folders, "." and ".."
// included, go to ListBox2. An unreadable folder gives an empty roster and
// no message. The combo box's text is set by the program, which loads nobody.
void TForm1::Toutdebut()
{
    const QByteArray folder = nativeDataFolder();
    makeDataFolder(folder);

    QList<QByteArray> names;
    for (const FolderEntry &entry : folderEntries(folder)) {
        if (entry.folder)
            ListBox2->addItem(QFile::decodeName(entry.name));
        else
            names.append(entry.name);
    }
    setRosterNames(ComboBox1, names);
    // Filling an empty combo box selects its first name; nobody is chosen.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(tr("Qui joue ?"));
}

// "Inscrire": registers the name typed in Edit2. The empty text, a single
// blank, the placeholder, "." and "..", a name holding a NUL and a name
// already taken (a folder's name included) are refused silently; a name with "/" or one too long for
// a player file is refused with a message. Where the data folder's path
// alone is too long for any name, every name is refused with one message
// that says so, naming the folder: no shorter name would help. Edit2 keeps
// its text.
void TForm1::Button5Click()
{
    const QString name = Edit2->text();
    if (name.isEmpty() || name == u" " || name == tr("Inscrire nouveau joueur ici."))
        return;
    if (dataFolderLeavesNoRoom(maxPlayerPathBytes)) {
        dialogs::message(tr("Le chemin du dossier des élèves est trop long : aucun nouvel élève "
                                        "ne peut y être inscrit, même avec un prénom très court.\n\r"
                                        "« %1 »\n\r"
                                        "Les élèves déjà inscrits peuvent jouer. Pour inscrire un nouvel élève, "
                                        "indiquez à Calimbra un dossier au chemin plus court.")
                             .arg(dataFolder()));
        return;
    }
    if (name.contains(QLatin1Char('/'))) {
        dialogs::message(tr("Un nom ne peut pas contenir le caractère « / ».\n\r"
                                        "Écris ton nom sans ce caractère."));
        return;
    }
    // Never players: "." and ".." name folders, and a NUL would cut the
    // name short on disk.
    if (name == u"." || name == u".." || name.contains(QChar::Null))
        return;
    if (playerPathTooLong(name)) {
        dialogs::message(tr("Ce nom est trop long.\n\r"
                                        "Écris un nom plus court, par exemple ton prénom."));
        return;
    }
    if (playerFileExists(name))
        return;
    inscrit(name, QStringLiteral("1"), nativeDataFolder());
    Toutdebut();
}

// Creates the file of a brand-new player at folder + name (its bytes,
// QFile::encodeName), whose level line is levelText. The file appears whole
// or not at all, and never over the file of a player that another computer
// registered meanwhile under the same name.
void TForm1::inscrit(const QString &name, const QString &levelText, const QByteArray &folder)
{
    m_game.registerPlayer(folder, name, levelText);
}

void TForm1::Edit2DblClick()
{
    Edit2->clear();
    Edit2->setFocus();
}

// A name picked or typed by the child (never the program's own changes).
void TForm1::ComboBox1Change()
{
    chargeinfos();
}
