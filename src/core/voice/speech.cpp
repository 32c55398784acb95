// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/voice/speech.h"

#include "core/common/activity.h"

#include <array>
#include <charconv>

namespace calimbra::speech {

// The French word for 0 to 10. Any other number gives an empty string, which callers take as "no
// word".
QString numberWord(int n)
{
    static const std::array<const char16_t *, 11> words = {
        u"zéro", u"un", u"deux", u"trois", u"quatre", u"cinq",
        u"six", u"sept", u"huit", u"neuf", u"dix"};
    if (n < 0 || n > 10)
        return {};
    return QString::fromUtf16(words[std::size_t(n)]);
}

// Drops leading and trailing blanks and turns each run of whitespace into one space: "  Touche\n
// le  3 " becomes "Touche le 3".
QString spokenText(const QString &caption)
{
    // By hand: a regular expression would be compiled at start-up, where the
    // prepared texts are made.
    QString text;
    text.reserve(caption.size());
    for (const QChar c : caption) {
        if (!c.isSpace())
            text += c;
        else if (!text.isEmpty() && !text.endsWith(QLatin1Char(' ')))
            text += QLatin1Char(' ');
    }
    // At most one trailing space can remain, since runs are collapsed.
    if (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QStringList instructionPhrases(const QString &instruction, const QString &numberShown)
{
    QStringList phrases;
    const QString said = spokenText(instruction);
    if (!said.isEmpty())
        phrases << said;
    // Only a plain decimal caption names a number: no sign, no blank.
    const QByteArray digits = numberShown.toLatin1();
    int n = -1;
    // from_chars takes no leading blank or '+'. "07" still parses to 7 ("sept"). "-3" parses, but
    // numberWord gives nothing, so no word is added.
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), n);
    if (!digits.isEmpty() && error == std::errc() && end == digits.constData() + digits.size()
        && !numberWord(n).isEmpty())
        phrases << numberWord(n);
    return phrases;
}

// The spoken form of each activity instruction, each text once, then the eleven number words from
// zéro to dix.
QStringList preparedTexts()
{
    QStringList texts;
    for (const ActivityRow &row : activityTable())
        if (const QString said = spokenText(QString::fromUtf16(row.instruction)); !texts.contains(said))
            texts << said;
    for (int n = 0; n <= 10; ++n)
        texts << numberWord(n);
    return texts;
}

} // namespace calimbra::speech
