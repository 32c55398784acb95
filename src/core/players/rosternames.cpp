// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/rosternames.h"

#include "core/players/playerstore.h"

#include <QCollator>
#include <QFile>
#include <QLocale>

#include <algorithm>

namespace calimbra {

// The bytes are decoded once for display and kept alongside, so the caller gets back the exact
// file name to open. Equal names are not merged.
QList<RosterName> sortedRosterNames(const QList<QByteArray> &names)
{
    QList<RosterName> sorted;
    sorted.reserve(names.size());
    for (const QByteArray &name : names)
        sorted.append({QFile::decodeName(name), name});
    // The French locale is fixed here instead of the system's, so accented names sort among their
    // base letter on any machine.
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sorted.begin(), sorted.end(), [&collator](const RosterName &a, const RosterName &b) {
        const int order = collator.compare(a.shown, b.shown);
        if (order != 0)
            return order < 0;
        // When the collator calls two names equal, e.g. "emile" and "Emile", plain QString order
        // decides ('E' before 'e'). Names decoded to the same text fall back to their bytes.
        return a.shown != b.shown ? a.shown < b.shown : a.bytes < b.bytes;
    });
    return sorted;
}

// ".", ".." and the save folder are folders, so they drop out here with every other subfolder.
QList<QByteArray> rosterFileNames(const QByteArray &nativeFolder)
{
    QList<QByteArray> names;
    for (const FolderEntry &entry : folderEntries(nativeFolder)) {
        if (!entry.folder)
            names.append(entry.name);
    }
    return names;
}

} // namespace calimbra
