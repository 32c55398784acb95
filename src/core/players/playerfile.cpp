// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/playerfile.h"

#include "core/common/errors.h"
#include "core/players/paths.h"

#include <QDate>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>

namespace calimbra {

bool playerPathTooLong(const QString &name)
{
    // Adds the byte size of the folder path that nativeDataFolder returns to the name's encoded
    // bytes: a 240-byte folder and a 16-byte name give 256, which is over 255, so the name is
    // refused.
    return nativeDataFolder().size() + QFile::encodeName(name).size() > maxPlayerPathBytes;
}

QList<QByteArray> splitLineBytes(QByteArrayView bytes)
{
    // Only one leading byte-order mark is dropped; a second one stays in the first line's bytes.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const char *const data = bytes.data();
    const qsizetype size = bytes.size();

    QList<QByteArray> lines;
    // This is an upper bound: every CR and every LF may end a line, plus one unterminated last
    // line. A CR LF pair is counted twice, which only reserves more than needed.
    lines.reserve(std::count(data, data + size, '\n') + std::count(data, data + size, '\r') + 1);
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        lines.append(QByteArray(data + start, i - start));
        // A CR LF pair is one line end, so the LF is skipped here and does not end an empty line:
        // "a\r\nb" gives "a" and "b", not "a", "" and "b".
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A final line end adds no empty line: "a\n" gives one line, and an empty input gives none.
    if (start < size)
        lines.append(QByteArray(data + start, size - start));
    return lines;
}

QStringList decodeLines(const QList<QByteArray> &lines)
{
    // Stateless: every line is decoded as a text of its own, so a U+FEFF at
    // its start is text, not a byte-order mark to drop.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QStringList text;
    text.reserve(lines.size());
    for (const QByteArray &line : lines)
        text.append(decoder.decode(line));
    return text;
}

QStringList splitLines(QByteArrayView bytes)
{
    return decodeLines(splitLineBytes(bytes));
}

int parseLevel(const QString &line)
{
    const qsizetype signLength = line.startsWith(u'+') || line.startsWith(u'-') ? 1 : 0;
    // A sign alone, such as "-" or "+", fails here because at least one digit must follow it.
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
        // A value beyond the range of int, such as "99999999999", gives result_out_of_range and
        // falls through to the throw below.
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
    // levelText is written as given, without being checked by parseLevel.
    return (levelHeading + u'\n' + levelText + u'\n' + resultsHeading + u'\n').toUtf8();
}

QByteArray savedPlayerFile(int level, const QList<QByteArray> &linesRead, const QString &resultLine)
{
    return savedPlayerFile(level, linesRead, QStringList{resultLine});
}

QByteArray savedPlayerFile(int level, const QList<QByteArray> &linesRead, const QStringList &resultLines)
{
    const QByteArray heading = levelHeading.toUtf8();
    const QByteArray levelText = QByteArray::number(level);
    QList<QByteArray> results;
    results.reserve(resultLines.size());
    for (const QString &line : resultLines)
        results.append(line.toUtf8());
    // One allocation for the whole file, which matters for a history of many
    // thousand rounds.
    qsizetype length = heading.size() + levelText.size() + 2;
    for (qsizetype i = 2; i < linesRead.size(); ++i)
        length += linesRead[i].size() + 1;
    for (const QByteArray &result : results)
        length += result.size() + 1;

    QByteArray file;
    file.reserve(length);
    file += heading;
    file += '\n';
    file += levelText;
    file += '\n';
    for (qsizetype i = 2; i < linesRead.size(); ++i) {
        file += linesRead[i];
        file += '\n';
    }
    for (const QByteArray &result : results) {
        file += result;
        file += '\n';
    }
    return file;
}

QString resultDate(const QDate &date)
{
    // The second modulo keeps years before year 1 within 0..99: year -5 gives (-5 + 100) % 100 =
    // 95, so "95".
    const int yearInCentury = (date.year() % 100 + 100) % 100;
    return QString::number(date.day()) + u'-' + QString::number(date.month()) + u'-'
        + QStringLiteral("%1").arg(yearInCentury, 2, 10, QLatin1Char('0'));
}

QString resultLine(const QDate &date, int levelPlayed, int nombreMin, int nombreMax, int points)
{
    // Every number is written in plain decimal with no padding, so points 0 gives "0 point(s).".
    return resultDate(date) + QStringLiteral(" -> Niveau ") + QString::number(levelPlayed)
        + QStringLiteral(". Nombres ") + QString::number(nombreMin) + QStringLiteral(" à ")
        + QString::number(nombreMax) + QStringLiteral(" : ") + QString::number(points)
        + QStringLiteral(" point(s).");
}

} // namespace calimbra
