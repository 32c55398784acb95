// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

class QComboBox;

// The player list of the player-choice screen. Each item shows a name as
// text and keeps the name's bytes as its folder lists it, so a name that is
// not UTF-8 is loaded and saved as the file it is.
namespace calimbra {

// The list becomes the names, shown as QFile::decodeName of their bytes and
// sorted as a French reader expects ("Émile" among the E), case ignored;
// names shown alike keep a fixed order.
void setRosterNames(QComboBox *list, const QList<QByteArray> &names);

// The bytes of the name the list's text stands for: those of the item picked
// while the text is still that item's, else of the first item showing the
// text, else the text's own bytes (QFile::encodeName).
QByteArray chosenFileName(const QComboBox *list);

} // namespace calimbra
