/*
 * Fills the player combo box and reads the chosen player back from it. Names are sorted by a
 * case-insensitive French collator; each item shows the decoded name and carries the name's
 * original bytes as data. Those bytes are found again from the text that is shown or typed.
 */
#include "players/rosterlist.h"

#include <QCollator>
#include <QComboBox>
#include <QFile>
#include <QLocale>

#include <algorithm>

namespace calimbra {

void setRosterNames(QComboBox *list, const QList<QByteArray> &names)
{
    struct Name
    {
        QString shown;
        QByteArray bytes;
    };
    QList<Name> sorted;
    sorted.reserve(names.size());
    for (const QByteArray &name : names)
        sorted.append({QFile::decodeName(name), name});
    QCollator collator{QLocale(QLocale::French, QLocale::France)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sorted.begin(), sorted.end(), [&collator](const Name &a, const Name &b) {
        const int order = collator.compare(a.shown, b.shown);
        if (order != 0)
            return order < 0;
        // Names the collator ranks equal, such as "anne" and "Anne", are ordered by their text and
        // then by their bytes, so the order is fixed.
        return a.shown != b.shown ? a.shown < b.shown : a.bytes < b.bytes;
    });
    list->clear();
    for (const Name &name : sorted)
        list->addItem(name.shown, name.bytes);
}

QByteArray chosenFileName(const QComboBox *list)
{
    const QString text = list->currentText();
    int item = list->currentIndex();
    // After editing, the current index may point to an item with different text; only an exact,
    // case-sensitive match counts.
    if (item < 0 || list->itemText(item) != text)
        item = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Text that matches no item is encoded as typed.
    return item >= 0 ? list->itemData(item).toByteArray() : QFile::encodeName(text);
}

} // namespace calimbra
