/*
 * Turns player files to and from text. Reading decodes the bytes as UTF-8, splits them into lines
 * and parses the level line, throwing Failure with a shortened quote when it is not a valid int.
 * Writing builds one QString and converts it to UTF-8 once: the heading, the level, the kept lines
 * and the new result line. A result line combines a short day-month-year date with the round's
 * figures.
 */
#include "players/playerfile.h"

#include "game/errors.h"
#include "players/paths.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <charconv>

namespace calimbra {

bool playerPathTooLong(const QString &name)
{
    // The length counted is that of the bytes QFile::encodeName gives for the whole path, folder
    // included, not the name's character count.
    return QFile::encodeName(playerFilePath(name)).size() > maxPlayerPathBytes;
}

QStringList splitLines(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const char16_t *const chars = reinterpret_cast<const char16_t *>(text.constData());
    const qsizetype size = text.size();

    QStringList lines;
    // Each LF and each CR may end a line, plus one line for an unterminated tail; a CR LF counts
    // twice, so this can only over-reserve.
    lines.reserve(text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r')) + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = chars[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.sliced(start, i - start));
        // A CR LF pair ends one line: "a\r\nb" gives "a", "b", while "a\r\rb" gives "a", "", "b".
        if (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A final line end adds no empty line: "a\n" gives one line, and empty input gives none.
    if (start < size)
        lines.append(text.sliced(start));
    return lines;
}

int parseLevel(const QString &line)
{
    const qsizetype signLength = line.startsWith(u'+') || line.startsWith(u'-') ? 1 : 0;
    // Requiring more characters than the sign rejects "", "+" and "-".
    const bool wellFormed = line.size() > signLength
        && std::all_of(line.cbegin() + signLength, line.cend(),
                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (wellFormed) {
        // from_chars takes a "-" but not a "+", and reports a value out of
        // range instead of wrapping it.
        const QByteArray digits = (line.startsWith(u'+') ? line.sliced(1) : line).toLatin1();
        const char *const end = digits.constData() + digits.size();
        int value = 0;
        const auto [stop, error] = std::from_chars(digits.constData(), end, value);
        if (error == std::errc() && stop == end)
            return value;
    }
    QString quoted = line;
    if (line.size() > quotedLineLength) {
        // Never half of a surrogate pair.
        const qsizetype cut = line.at(quotedLineLength - 1).isHighSurrogate() ? quotedLineLength - 1 : quotedLineLength;
        quoted = line.first(cut) + u'…';
    }
    throw Failure(QLatin1Char('"') + quoted + QStringLiteral("\" is an invalid integer"));
}

QByteArray newPlayerFile(const QString &levelText)
{
    return (levelHeading + u'\n' + levelText + u'\n' + resultsHeading + u'\n').toUtf8();
}

QByteArray savedPlayerFile(int level, const QStringList &shownLines, const QString &resultLine)
{
    const QString levelText = QString::number(level);
    // One text, then one conversion: no allocation per line, which matters
    // for a history of many thousand rounds.
    qsizetype length = levelHeading.size() + levelText.size() + resultLine.size() + 3;
    // Starting at index 2 drops the file's heading and old level, which are replaced by
    // levelHeading and levelText.
    for (qsizetype i = 2; i < shownLines.size(); ++i)
        length += shownLines[i].size() + 1;

    QString text;
    text.reserve(length);
    text += levelHeading;
    text += u'\n';
    text += levelText;
    text += u'\n';
    for (qsizetype i = 2; i < shownLines.size(); ++i) {
        text += shownLines[i];
        text += u'\n';
    }
    text += resultLine;
    text += u'\n';
    return text.toUtf8();
}

QString resultDate(const QDate &date)
{
    // Adding 100 keeps the value within 0-99 for negative years. 2009 gives 9, which is padded to
    // "09".
    const int yearInCentury = (date.year() % 100 + 100) % 100;
    return QString::number(date.day()) + u'-' + QString::number(date.month()) + u'-'
        + QStringLiteral("%1").arg(yearInCentury, 2, 10, QLatin1Char('0'));
}

QString resultLine(const QDate &date, int levelPlayed, int nombreMin, int nombreMax, int points)
{
    // For 3 January 2009, level 4, numbers 1 to 10 and 7 points, this gives "3-1-09 -> Niveau 4.
    // Nombres 1 à 10 : 7 point(s).".
    return resultDate(date) + QStringLiteral(" -> Niveau ") + QString::number(levelPlayed)
        + QStringLiteral(". Nombres ") + QString::number(nombreMin) + QStringLiteral(" à ")
        + QString::number(nombreMax) + QStringLiteral(" : ") + QString::number(points)
        + QStringLiteral(" point(s).");
}

} // namespace calimbra
