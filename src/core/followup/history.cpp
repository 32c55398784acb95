// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/followup/history.h"

#include "core/common/errors.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "core/players/playerstore.h"
#include "core/players/rosternames.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calimbra::followup {

namespace {

// Reads a line from left to right; every step either takes what it expects
// and moves on, or fails and leaves the cursor where it was.
class Cursor
{
public:
    // The cursor keeps raw pointers into the viewed bytes, so those bytes must outlive it; in
    // parseResultLine they are the trimmed line, which lives for the whole parse.
    explicit Cursor(QByteArrayView text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool done() const { return m_p == m_end; }

    // The length test comes first, so a line cut short inside a literal fails instead of comparing
    // past m_end; on failure m_p does not move.
    bool take(QByteArrayView expected)
    {
        if (m_end - m_p < expected.size() || QByteArrayView(m_p, expected.size()) != expected)
            return false;
        m_p += expected.size();
        return true;
    }

    // minDigits..maxDigits decimal digits (maxDigits 0: no limit); an
    // optional "-" first when signAllowed. False when they are not there or
    // the value is not an int.
    bool number(int &value, int minDigits, int maxDigits, bool signAllowed)
    {
        // start keeps the sign for from_chars, while digits marks where counting begins, so the
        // sign is never counted: with signAllowed, "-12" is two digits and reads as -12, and a
        // lone "-" has zero digits and fails a minDigits of 1.
        const char *start = m_p;
        const char *q = m_p;
        if (signAllowed && q != m_end && *q == '-')
            ++q;
        const char *digits = q;
        while (q != m_end && *q >= '0' && *q <= '9')
            ++q;
        // maxDigits bounds the date fields: the day "123" fails with 1..2, and the year "6" or
        // "2026" fails with exactly 2.
        if (q - digits < minDigits || (maxDigits > 0 && q - digits > maxDigits))
            return false;
        // from_chars reports result_out_of_range for a digit run too large for an int, such as
        // eleven nines, so such a line is refused rather than wrapped.
        const auto [stop, error] = std::from_chars(start, q, value);
        if (error != std::errc() || stop != q)
            return false;
        m_p = q;
        return true;
    }

private:
    const char *m_p;
    const char *m_end;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<RoundRecord> parseResultLine(QByteArrayView line)
{
    // Only spaces and tabs are trimmed; any other stray byte at either end, such as a carriage
    // return, makes the first number or the final done() fail.
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);

    Cursor c(line);
    int day = 0, month = 0, year = 0;
    RoundRecord r;
    // The year is exactly two digits: "2026" or "6" is not what the program writes.
    if (!c.number(day, 1, 2, false) || !c.take("-") || !c.number(month, 1, 2, false) || !c.take("-")
        || !c.number(year, 2, 2, false))
        return std::nullopt;
    // The two-digit year is read as 20yy, so "17-12-26" gives 17 December 2026. QDate is invalid
    // for "31-2-26" or for month 13, so such a line is refused rather than clamped.
    r.date = QDate(2000 + year, month, day);
    if (!r.date.isValid())
        return std::nullopt;
    // Each literal must match byte for byte, including the encoded "à" and the final period, and
    // done() refuses any trailing text. "3-9-26 -> Niveau 4. Nombres 1 à 10 : 12 point(s)." gives
    // level 4, range 1 to 10 and 12 points, while "12 points." gives nullopt.
    if (!c.take(" -> Niveau ") || !c.number(r.level, 1, 0, true) || !c.take(". Nombres ")
        || !c.number(r.nombreMin, 1, 0, true) || !c.take(" \xC3\xA0 ") || !c.number(r.nombreMax, 1, 0, true)
        || !c.take(" : ") || !c.number(r.points, 1, 0, false) || !c.take(" point(s).") || !c.done())
        return std::nullopt;
    return r;
}

int History::best() const
{
    int most = 0;
    for (const RoundRecord &r : rounds)
        most = std::max(most, r.points);
    return most;
}

int History::passedCount() const
{
    return int(std::count_if(rounds.cbegin(), rounds.cend(), [](const RoundRecord &r) { return r.passed(); }));
}

History readHistory(QByteArrayView fileBytes)
{
    History h;
    // Having the bytes at all makes the history readable; only readPlayerHistory produces an
    // unreadable one.
    h.readable = true;
    const QList<QByteArray> lines = splitLineBytes(fileBytes);
    const QString levelLine = lines.size() >= 2 ? decodeLines({lines[1]}).constFirst() : QString();
    try {
        h.level = parseLevel(levelLine);
        h.levelKnown = true;
    } catch (const Failure &) {
        // The damaged line is cut to 40 characters plus an ellipsis, so the reason stays short in
        // the table and in the CSV remark.
        QString shown = levelLine;
        if (shown.size() > 40)
            shown = shown.left(40) + u'…';
        h.reason = lines.size() < 2 ? QStringLiteral("Pas de ligne de niveau")
                                    : QStringLiteral("Ligne de niveau invalide : « %1 »").arg(shown);
    }
    static const QByteArray heading = resultsHeading.toUtf8();
    // The reservation covers every line from the fourth on; a short file gives a negative
    // difference, hence the floor of 0.
    h.rounds.reserve(std::max<qsizetype>(0, lines.size() - 3));
    for (qsizetype i = 2; i < lines.size(); ++i) {
        // Only index 2 may be the heading; the same text on any later line is counted as skipped.
        if (i == 2 && lines[i] == heading)
            continue;
        // A line that does not parse only adds to skipped and reading goes on, so one damaged line
        // hides no later round.
        if (const auto record = parseResultLine(lines[i]))
            h.rounds.append(*record);
        else
            ++h.skipped;
    }
    return h;
}

// Several errno values share one text. A share that stops answering may report any of ENOTCONN,
// EHOSTDOWN, EHOSTUNREACH, ETIMEDOUT, ESTALE or EIO, and the teacher sees one cause.
QString systemReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case ENOENT:
        return QStringLiteral("il n'existe pas");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR:
        return QStringLiteral("c'est un dossier");
    case EROFS:
        return QStringLiteral("le disque ou le partage est en lecture seule");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("il n'y a plus de place");
    case ENOTCONN:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
    case ESTALE:
    case EIO:
        return QStringLiteral("le partage ou le disque ne répond pas");
    default:
        // Other codes fall back to strerror, decoded as local 8-bit text because it is in the
        // system's language.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

History readPlayerHistory(const QByteArray &nativePath)
{
    QByteArray bytes;
    try {
        bytes = readPlayerFile(nativePath);
    } catch (const Failure &failure) {
        History h;
        // The reader's text is the system's, in its language: the usual
        // causes are told again in French from a fresh look at the file.
        QString why;
        // The file is looked at again after the failure, so the reason reflects its state now,
        // which may differ from the moment the read failed.
        struct stat info;
        if (::stat(nativePath.constData(), &info) != 0) {
            why = systemReason(errno);
        } else if (S_ISDIR(info.st_mode)) {
            why = systemReason(EISDIR);
        } else if (!S_ISREG(info.st_mode)) {
            why = QStringLiteral("ce n'est pas un fichier ordinaire");
        } else {
            // This branch is reached only for a regular file. The descriptor is closed at once,
            // because the open only tests whether the file can be opened now; O_NONBLOCK keeps
            // that test from blocking.
            const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) {
                why = systemReason(errno);
            } else {
                ::close(fd);
                // When the file opens but still could not be read, the reader's own text is kept
                // from just after its last ": ", or whole when it has none.
                const QString text = failure.text();
                const qsizetype colon = text.lastIndexOf(QStringLiteral(": "));
                why = colon >= 0 ? text.sliced(colon + 2) : text;
            }
        }
        h.reason = QStringLiteral("Fichier illisible : ") + why;
        return h;
    }
    return readHistory(bytes);
}

ClassReading readClass(const QByteArray &nativeFolder)
{
    QByteArray folder = nativeFolder;
    if (!folder.endsWith('/'))
        folder += '/';
    ClassReading reading;
    // An empty list would read as "nobody registered yet": a folder that
    // cannot be listed is said so, by name.
    if (DIR *dir = ::opendir(folder.constData())) {
        ::closedir(dir);
    } else {
        // A problem comes with no rows, so a folder that cannot be listed is never shown as an
        // empty class.
        reading.problem = QStringLiteral("Le dossier des élèves « %1 » ne peut pas être lu : %2.")
                              .arg(QFile::decodeName(folder), systemReason(errno));
        return reading;
    }
    // Every roster name gives a row, readable or not, in the order sortedRosterNames returns.
    const QList<RosterName> names = sortedRosterNames(rosterFileNames(folder));
    reading.rows.reserve(names.size());
    for (const RosterName &name : names)
        reading.rows.append({name.shown, name.bytes, readPlayerHistory(folder + name.bytes)});
    return reading;
}

// ---- The chart ----

namespace {

// The key of a round's run for a grouping: rounds in a row with one key make
// one bar.
qint64 groupKey(Grouping g, const QDate &d)
{
    // Day is the Julian day. Week is the Julian day of its Monday, so a Wednesday (dayOfWeek 3)
    // goes back 2 days. Month is year * 12 + month, so March 2026 is 24315 and each month gets one
    // key.
    switch (g) {
    case Grouping::Day:
        return d.toJulianDay();
    case Grouping::Week:
        return d.toJulianDay() - (d.dayOfWeek() - 1);   // the week's Monday
    case Grouping::Month:
        return qint64(d.year()) * 12 + d.month();
    case Grouping::Round:
    case Grouping::Count:
        break;
    }
    return 0;
}

int runCount(Grouping g, const QList<RoundRecord> &rounds)
{
    // This counts changes of key in file order, not distinct keys: rounds dated 1 March, 2 March,
    // then 1 March again make three Day runs, matching the bars chartOf builds.
    int runs = 0;
    qint64 previous = 0;
    for (qsizetype i = 0; i < rounds.size(); ++i) {
        const qint64 key = groupKey(g, rounds[i].date);
        if (i == 0 || key != previous)
            ++runs;
        previous = key;
    }
    return runs;
}

void addRound(QList<Bar> &bars, const RoundRecord &r, bool startsBar)
{
    if (startsBar)
        bars.append({.first = r.date, .last = r.date});
    Bar &bar = bars.last();
    // The sum of the points is kept in `points` until the bar is closed.
    bar.points += r.points;
    bar.best = std::max(bar.best, r.points);
    // These are overwritten by each round, so level and last end up as those of the bar's last
    // round.
    bar.level = r.level;
    bar.last = r.date;
    ++bar.rounds;
    if (r.passed())
        ++bar.passedRounds;
}

// The step line of the level played: round k of a bar of m rounds starts at
// bar - 0.5 + k / m.
QList<QPointF> levelLineOf(const QList<RoundRecord> &rounds, const QList<Bar> &bars)
{
    // Precondition: the bars were built by chartOf from these same rounds, so they cover the
    // rounds in order and each holds at least one round. That keeps the bar index and the division
    // valid.
    QList<QPointF> line;
    if (rounds.isEmpty())
        return line;
    qsizetype bar = 0;
    int inBar = 0;
    int level = rounds.constFirst().level;
    line.append({-0.5, double(level)});
    for (const RoundRecord &r : rounds) {
        if (r.level != level) {
            // A change at round k of a bar of m rounds is drawn at bar - 0.5 + k / m. In a bar 0
            // of 4 rounds where the third round (inBar 2) changes level, the step falls at x = 0,
            // with one point at the old level and one at the new.
            const double x = double(bar) - 0.5 + double(inBar) / bars[bar].rounds;
            line.append({x, double(level)});
            line.append({x, double(r.level)});
            level = r.level;
        }
        if (++inBar == bars[bar].rounds) {
            ++bar;
            inBar = 0;
        }
    }
    line.append({double(bars.size()) - 0.5, double(level)});
    return line;
}

} // namespace

Chart chartOf(const QList<RoundRecord> &rounds)
{
    Chart chart;
    const qsizetype n = rounds.size();
    // Up to maxBars rounds the grouping stays Round. Past it, Day, Week and Month are tried in
    // that order, and the first giving at most maxBars runs wins; Count is used only when none
    // does.
    if (n > maxBars) {
        chart.grouping = Grouping::Count;
        for (Grouping g : {Grouping::Day, Grouping::Week, Grouping::Month}) {
            if (runCount(g, rounds) <= maxBars) {
                chart.grouping = g;
                break;
            }
        }
        if (chart.grouping == Grouping::Count)
            chart.roundsPerBar = int((n + maxBars - 1) / maxBars);
    }
    chart.bars.reserve(std::min<qsizetype>(n, maxBars));
    qint64 previous = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const RoundRecord &r = rounds[i];
        bool starts = true;
        switch (chart.grouping) {
        case Grouping::Round:
            break;
        case Grouping::Count:
            starts = i % chart.roundsPerBar == 0;
            break;
        default: {
            const qint64 key = groupKey(chart.grouping, r.date);
            // The first round always starts a bar; after it, a bar starts whenever the key
            // changes, as in runCount.
            starts = i == 0 || key != previous;
            previous = key;
        }
        }
        addRound(chart.bars, r, starts);
    }
    for (Bar &bar : chart.bars)
        bar.points /= bar.rounds;
    chart.levelLine = levelLineOf(rounds, chart.bars);
    return chart;
}

QString groupingText(const Chart &chart)
{
    switch (chart.grouping) {
    case Grouping::Round:
        return {};
    case Grouping::Day:
        return QStringLiteral("une barre par jour");
    case Grouping::Week:
        return QStringLiteral("une barre par semaine");
    case Grouping::Month:
        return QStringLiteral("une barre par mois");
    case Grouping::Count:
        return QStringLiteral("une barre par groupe de %1 parties").arg(chart.roundsPerBar);
    }
    return {};
}

namespace {

// "du jour", "de la semaine"…: the period of one bar.
QString ofThePeriod(Grouping g)
{
    switch (g) {
    case Grouping::Day:
        return QStringLiteral("du jour");
    case Grouping::Week:
        return QStringLiteral("de la semaine");
    case Grouping::Month:
        return QStringLiteral("du mois");
    case Grouping::Round:
    case Grouping::Count:
        break;
    }
    return QStringLiteral("du groupe");
}

} // namespace

QString passedLegend(const Chart &chart)
{
    if (!chart.grouped())
        return QStringLiteral("partie de 10 points ou plus");
    return QStringLiteral("parties réussies %1 (10 points ou plus)").arg(ofThePeriod(chart.grouping));
}

QString notPassedLegend(const Chart &chart)
{
    if (!chart.grouped())
        return QStringLiteral("partie de moins de 10 points");
    return QStringLiteral("autres parties %1").arg(ofThePeriod(chart.grouping));
}

QString barAxisTitle(const Chart &chart)
{
    return chart.grouped() ? QStringLiteral("Parties") : QStringLiteral("Points");
}

// ---- Export ----

namespace {

// A field as the CSV holds it: quoted when it holds the separator, a quote
// or a line end.
QString csvField(QString text)
{
    // Quoting doubles every quote inside the field: a"b becomes "a""b".
    if (text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = u'"' + text + u'"';
    }
    return text;
}

// The "Remarque" of a player: what could not be read.
QString remark(const History &h)
{
    QStringList parts;
    if (!h.reason.isEmpty())
        parts << h.reason + u'.';
    // The skipped count is given only for a readable file, since an unreadable one parsed no
    // lines.
    if (h.readable && h.skipped > 0)
        parts << QStringLiteral("%1 ligne(s) du fichier ne sont pas des résultats et ne sont pas comptées.")
                     .arg(h.skipped);
    return parts.join(u' ');
}

} // namespace

QByteArray classCsv(const QList<PlayerRow> &rows)
{
    QString csv = QStringLiteral("Nom;Niveau;Parties jouées;Dernière partie;Points de la dernière partie;"
                                 "Meilleurs points;Parties réussies;Remarque\r\n");
    for (const PlayerRow &row : rows) {
        const History &h = row.history;
        // The guard goes before the name and before any quoting, so a quoted name reads as a
        // quote, then the guard.
        QStringList fields{csvField(QChar(csvTextGuard) + row.name)};
        fields << (h.levelKnown ? QString::number(h.level) : QString());
        if (!h.readable) {
            // When the file could not be read, five empty fields keep the row aligned with the
            // header's five figure columns.
            fields << QString() << QString() << QString() << QString() << QString();
        } else {
            fields << QString::number(h.rounds.size());
            if (h.rounds.isEmpty()) {
                fields << QString() << QString();
            } else {
                // The last round is the last in file order, not necessarily the one with the
                // latest date.
                fields << h.rounds.constLast().date.toString(Qt::ISODate)
                       << QString::number(h.rounds.constLast().points);
            }
            fields << QString::number(h.best()) << QString::number(h.passedCount());
        }
        fields << csvField(remark(h));
        csv += fields.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace calimbra::followup
