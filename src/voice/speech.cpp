/*
 * Builds the phrases spoken for the game's captions: runs of whitespace become one blank and the
 * ends are trimmed, and numbers 0 to 10 become French words. instructionPhrases gives the
 * instruction and then the word of the shown number, dropping either when it is empty.
 * preparedTexts gives both instructions followed by the eleven number words.
 */
#include "voice/speech.h"

#include "game/levels.h"

#include <QRegularExpression>

#include <array>
#include <charconv>

namespace calimbra::speech {

QString numberWord(int n)
{
    static const std::array<const char16_t *, 11> words = {
        u"zéro", u"un", u"deux", u"trois", u"quatre", u"cinq",
        u"six", u"sept", u"huit", u"neuf", u"dix"};
    // Outside 0..10 the empty string is returned, which instructionPhrases takes as "no word".
    if (n < 0 || n > 10)
        return {};
    return QString::fromUtf16(words[std::size_t(n)]);
}

QString spokenText(const QString &caption)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = caption;
    text.replace(blanks, QStringLiteral(" "));
    return text.trimmed();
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
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), n);
    // For example "7" gives "sept", while "+7", " 7", "7a" and "12" add nothing.
    if (!digits.isEmpty() && error == std::errc() && end == digits.constData() + digits.size()
        && !numberWord(n).isEmpty())
        phrases << numberWord(n);
    return phrases;
}

QStringList preparedTexts()
{
    QStringList texts = {spokenText(readingInstruction()), spokenText(representingInstruction())};
    for (int n = 0; n <= 10; ++n)
        texts << numberWord(n);
    return texts;
}

} // namespace calimbra::speech
