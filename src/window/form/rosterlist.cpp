// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/form/rosterlist.h"

#include "core/players/rosternames.h"

#include <QComboBox>
#include <QFile>

namespace calimbra {

void setRosterNames(QComboBox *list, const QList<QByteArray> &names)
{
    list->clear();
    for (const RosterName &name : sortedRosterNames(names))
        list->addItem(name.shown, name.bytes);
}

QByteArray chosenFileName(const QComboBox *list)
{
    const QString text = list->currentText();
    // When nothing is picked, or the text no longer matches the picked item, the first exact,
    // case-sensitive match is used instead.
    int item = list->currentIndex();
    if (item < 0 || list->itemText(item) != text)
        item = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When no item shows the text, the text's own bytes are used. A typed name without a file then
    // fails nativePlayerFileExists in chargeinfos.
    return item >= 0 ? list->itemData(item).toByteArray() : QFile::encodeName(text);
}

} // namespace calimbra
