// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/display/choices.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace calimbra::display {

namespace {

// All three keys sit under "display/" in the settings file.
const QString backdropKey = QStringLiteral("display/backdrop");
const QString movableKey = QStringLiteral("display/movable");
const QString sizeKey = QStringLiteral("display/size");

// The stored words, so that a file read by a person says what it means.
const struct
{
    // The list is only searched, never indexed by the enum, so its order does not matter.
    Size size;
    QString word;
} sizeWords[] = {
    {Size::Normal, QStringLiteral("normal")},
    {Size::Large, QStringLiteral("large")},
    {Size::FitScreen, QStringLiteral("fit-screen")},
};

// "true" and "false" as QSettings writes them; anything else is unreadable.
bool readFlag(const QSettings &settings, const QString &key, bool fallback)
{
    // QSettings writes a bool as the text "true" or "false". Reading it as a string catches both
    // that text and a bool still held in memory.
    const QString word = settings.value(key).toString();
    if (word == QLatin1String("true"))
        return true;
    if (word == QLatin1String("false"))
        return false;
    // Any other text, such as "1", "yes" or an empty string for a missing key, keeps the fallback.
    return fallback;
}

} // namespace

Choices readChoices(const QSettings &settings)
{
    Choices choices;
    // Choices starts at its defaults, so each fallback passed here is that choice's default.
    choices.backdrop = readFlag(settings, backdropKey, choices.backdrop);
    choices.movable = readFlag(settings, movableKey, choices.movable);
    const QString size = settings.value(sizeKey).toString();
    // A missing or unknown word matches no row and leaves size at Normal.
    for (const auto &known : sizeWords)
        if (known.word == size)
            choices.size = known.size;
    return choices;
}

void writeChoices(QSettings &settings, const Choices &choices)
{
    settings.setValue(backdropKey, choices.backdrop);
    settings.setValue(movableKey, choices.movable);
    // Only the matching row is written. A Size with no row would leave the stored word unchanged.
    for (const auto &known : sizeWords)
        if (known.size == choices.size)
            settings.setValue(sizeKey, known.word);
    // sync writes the file now instead of when the QSettings object is destroyed.
    settings.sync();
}

} // namespace calimbra::display
