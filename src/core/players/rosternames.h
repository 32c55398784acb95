// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The order of the roster, shared by the player list of the player-choice
// screen and every other list of the class.
namespace calimbra {

// One player of the roster: the name as shown (QFile::decodeName of its
// bytes) and the bytes of the file's name as the folder lists them.
struct RosterName
{
    QString shown;
    QByteArray bytes;
};

// The names sorted as a French reader expects ("Émile" among the E), case
// ignored; names shown alike keep a fixed order (by their text, then their
// bytes), so the order never depends on the folder's listing.
QList<RosterName> sortedRosterNames(const QList<QByteArray> &names);

// The players of a data folder: the names of its entries that are not
// folders (hidden names, FIFOs, dangling links and names that are not UTF-8
// included), in the folder's order. Empty when the folder cannot be read.
QList<QByteArray> rosterFileNames(const QByteArray &nativeFolder);

} // namespace calimbra
