// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/followup/status.h"

#include "core/abacus/kinds.h"
#include "core/game/levels.h"
#include "core/language/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <map>

namespace {
// The texts of this file, in the language shown (translation context "Status").
struct StatusText
{
    Q_DECLARE_TR_FUNCTIONS(Status)
};
} // namespace

namespace calimbra::followup {

// ---- Periods ----

Period periodOf(Period::Kind kind, const QDate &today, const QDate &from, const QDate &to)
{
    Period p;
    p.kind = kind;
    switch (kind) {
    case Period::All:
        break;
    case Period::Week:
        // This is the Monday of today's week: a Thursday (dayOfWeek 4) goes back 3 days, and the
        // week ends 6 days later, on Sunday.
        p.from = today.addDays(1 - today.dayOfWeek());
        p.to = p.from.addDays(6);
        break;
    case Period::Month:
        p.from = QDate(today.year(), today.month(), 1);
        // Moving one month on and one day back gives the month's last day, for example 29 February
        // in 2028.
        p.to = p.from.addMonths(1).addDays(-1);
        break;
    case Period::SchoolYear: {
        // From September on, the school year starts this year; before September it started last
        // year. So 15 March 2026 gives 1 September 2025 to 31 August 2026.
        const int start = today.month() >= 9 ? today.year() : today.year() - 1;
        p.from = QDate(start, 9, 1);
        p.to = QDate(start + 1, 8, 31);
        break;
    }
    case Period::Range:
        p.from = from;
        p.to = to;
        // Ends given in the wrong order are swapped; a null end stays null, which leaves that side
        // open.
        if (!p.from.isNull() && !p.to.isNull() && p.from > p.to)
            std::swap(p.from, p.to);
        break;
    }
    return p;
}

QString periodText(const Period &period)
{
    const auto d = [](const QDate &date) { return date.toString(shownDateFormat(true)); };
    // The checks run in order: open ends first, then the school year named by its two years, then
    // a single day, so a SchoolYear always shows as its pair of years.
    if (period.from.isNull() && period.to.isNull())
        return StatusText::tr("toutes les parties");
    if (period.from.isNull())
        return StatusText::tr("jusqu'au %1").arg(d(period.to));
    if (period.to.isNull())
        return StatusText::tr("depuis le %1").arg(d(period.from));
    if (period.kind == Period::SchoolYear)
        return StatusText::tr("année scolaire %1-%2").arg(period.from.year()).arg(period.to.year());
    if (period.from == period.to)
        return StatusText::tr("le %1").arg(d(period.from));
    return StatusText::tr("du %1 au %2").arg(d(period.from), d(period.to));
}

QList<RoundRecord> roundsIn(const QList<RoundRecord> &rounds, const Period &period)
{
    // With no bound at all, every round is kept and the list is returned as it is.
    if (period.from.isNull() && period.to.isNull())
        return rounds;
    QList<RoundRecord> in;
    for (const RoundRecord &r : rounds)
        if (period.holds(r.date))
            in.append(r);
    return in;
}

// ---- Status ----

namespace {

// The settings keys, with the bounds a value must keep to be taken.
struct RuleKey
{
    const char *key;
    // The field is a pointer to a member of StatusRules, so one table drives both readRules and
    // writeRules.
    int StatusRules::*field;
};
constexpr RuleKey ruleKeys[] = {
    {"suivi/aider_parties_au_meme_niveau", &StatusRules::stuckRounds},
    {"suivi/aider_jours_au_meme_niveau", &StatusRules::stuckDays},
    {"suivi/baisse_parties", &StatusRules::fallingRounds},
    {"suivi/baisse_points", &StatusRules::fallingPoints},
    {"suivi/absent_jours", &StatusRules::idleDays},
    {"suivi/progres_jours", &StatusRules::progressDays},
};
// Values outside 1 to ruleMaximum are ignored, which leaves the StatusRules default in place.
constexpr int ruleMaximum = 10000;

QString days(int n)
{
    // Only n above 1 takes the plural, so both 0 and 1 read as singular.
    return n > 1 ? StatusText::tr("%1 jours").arg(n) : StatusText::tr("%1 jour").arg(n);
}

QString roundsText(int n)
{
    return n > 1 ? StatusText::tr("%1 parties").arg(n) : StatusText::tr("%1 partie").arg(n);
}

double meanPoints(const QList<RoundRecord> &rounds, qsizetype from, qsizetype count)
{
    double sum = 0;
    // Precondition: count is at least 1 and from + count stays within rounds. statusOf calls this
    // only once the list holds 2 × n rounds.
    for (qsizetype i = from; i < from + count; ++i)
        sum += rounds[i].points;
    return sum / double(count);
}

} // namespace

StatusRules readRules(const QSettings &settings)
{
    StatusRules rules;
    for (const RuleKey &rule : ruleKeys) {
        bool ok = false;
        // The value is read as text and trimmed before parsing, so " 12 " is taken. Text that is
        // not a whole number, or one out of range, keeps the default.
        const int value = settings.value(QLatin1String(rule.key)).toString().trimmed().toInt(&ok);
        if (ok && value >= 1 && value <= ruleMaximum)
            rules.*rule.field = value;
    }
    return rules;
}

void writeRules(QSettings &settings, const StatusRules &rules)
{
    for (const RuleKey &rule : ruleKeys)
        settings.setValue(QLatin1String(rule.key), rules.*rule.field);
    // sync writes the rules out now.
    settings.sync();
}

QStringList rulesText(const StatusRules &r)
{
    return {
        StatusText::tr("« à aider » : %1 au même niveau sans le réussir, ou ce niveau joué depuis %2 "
                       "sans le réussir, ou une moyenne des %3 dernières parties plus basse d'au moins %4 "
                       "points que celle des %3 d'avant ;")
            .arg(roundsText(r.stuckRounds), days(r.stuckDays))
            .arg(r.fallingRounds)
            .arg(r.fallingPoints),
        StatusText::tr("« en progrès » : un niveau réussi dans les %1 ;").arg(days(r.progressDays)),
        StatusText::tr("« n'a pas joué depuis … jours » : aucune partie depuis %1 ou plus ;").arg(days(r.idleDays)),
        StatusText::tr("« régulier » : joue, sans être bloqué ni avoir réussi de niveau récemment."),
    };
}

QDate statusDay(const Period &period, const QDate &today)
{
    // The status is judged on the earlier of the period's end and today; a period with an open end
    // gives today.
    return period.to.isNull() ? today : std::min(period.to, today);
}

StatusReading statusOf(const History &history, const StatusRules &rules, const QDate &asOf)
{
    // The checks run in a fixed order and the first that applies wins: unreadable, never played,
    // idle, stuck, falling points, progress, then steady.
    if (!history.readable)
        return {Status::Unreadable, StatusText::tr("fiche illisible"), history.reason};
    // The rounds up to asOf, in file order.
    QList<RoundRecord> rounds;
    rounds.reserve(history.rounds.size());
    // Rounds after asOf are dropped, so the status is the one the child had on that day.
    for (const RoundRecord &r : history.rounds)
        if (r.date <= asOf)
            rounds.append(r);
    if (rounds.isEmpty())
        return {Status::NeverPlayed, StatusText::tr("pas encore joué"), QString()};

    // This takes the latest date, not the last round's date, since file order need not follow the
    // dates.
    QDate lastDay = rounds.constFirst().date;
    for (const RoundRecord &r : std::as_const(rounds))
        lastDay = std::max(lastDay, r.date);
    // This counts days from the last round to asOf: a last round on 1 March with asOf 15 March
    // gives 14, which is Idle once idleDays is 14 or less.
    const qint64 idle = lastDay.daysTo(asOf);
    if (idle >= rules.idleDays)
        return {Status::Idle, StatusText::tr("n'a pas joué depuis %1").arg(days(int(idle))),
                StatusText::tr("Dernière partie le %1.").arg(lastDay.toString(shownDateFormat(true)))};

    // The rounds in a row at the last round's level, none passed.
    const RoundRecord &last = rounds.constLast();
    // This walks back from the end over rounds that are at the last round's level and not passed.
    // Levels 3, 4, 4, 4 with the last three under 10 points give stuck 3 and start 1; a passed
    // last round gives stuck 0.
    qsizetype start = rounds.size();
    while (start > 0 && rounds[start - 1].level == last.level && !rounds[start - 1].passed())
        --start;
    const qsizetype stuck = rounds.size() - start;
    if (stuck > 0) {
        // This counts days since the first round of that run; either enough rounds or enough days
        // marks the child as needing help.
        const qint64 since = rounds[start].date.daysTo(asOf);
        if (stuck >= rules.stuckRounds || since >= rules.stuckDays)
            return {Status::NeedsHelp, StatusText::tr("à aider"),
                    StatusText::tr("Niveau %1 joué %2 sans être réussi, depuis le %3.")
                        .arg(last.level)
                        .arg(stuck > 1 ? StatusText::tr("%1 fois").arg(stuck) : StatusText::tr("une fois"),
                             rounds[start].date.toString(shownDateFormat(true)))};
    }

    const qsizetype n = rules.fallingRounds;
    // This needs 2 × n rounds. With n at 5, the last five averaging 8 against 12 for the five
    // before is a fall of 4, enough when fallingPoints is 4 or less.
    if (rounds.size() >= 2 * n) {
        const double recent = meanPoints(rounds, rounds.size() - n, n);
        const double before = meanPoints(rounds, rounds.size() - 2 * n, n);
        if (before - recent >= rules.fallingPoints) {
            // The means are written with one decimal, in the locale of the shown language.
            const QLocale fr(languageRow(shownLanguage()).locale);
            return {Status::NeedsHelp, StatusText::tr("à aider"),
                    StatusText::tr("Points en baisse : %1 en moyenne sur les %2 dernières parties, contre %3 avant.")
                        .arg(fr.toString(recent, 'f', 1))
                        .arg(n)
                        .arg(fr.toString(before, 'f', 1))};
        }
    }

    // The search runs from the end over all rounds, since dates need not be in order. The strict <
    // means a round passed exactly progressDays ago no longer counts.
    for (qsizetype i = rounds.size() - 1; i >= 0; --i) {
        const RoundRecord &r = rounds[i];
        if (r.passed() && r.date.daysTo(asOf) < rules.progressDays)
            return {Status::Progressing, StatusText::tr("en progrès"),
                    StatusText::tr("Niveau %1 réussi le %2.").arg(r.level).arg(r.date.toString(shownDateFormat(true)))};
    }
    return {Status::Steady, StatusText::tr("régulier"), QString()};
}

// ---- By activity and abacus kind ----

LevelKind levelKind(int level)
{
    const LevelSetup setup = levelSetup(level, Activity::Lire);
    // This returns the activity and abacus kind of a level, as levelSetup gives them.
    return {setup.activite, setup.typeBoulier};
}

QString kindText(int kind)
{
    const abacus::AbacusKind *k = abacus::findKind(kind);
    // A kind the table does not know is shown as its number.
    if (!k)
        return QString::number(kind);
    if (k->fivePiece)
        return StatusText::tr("pièce de cinq");
    return k->middleBar ? StatusText::tr("barre au milieu") : StatusText::tr("butée à gauche");
}

QList<ActivityResult> resultsByActivity(const QList<RoundRecord> &rounds)
{
    // Keyed by (kind, activity's place in the table): the order of the result.
    std::map<std::pair<int, int>, ActivityResult> byKey;
    for (const RoundRecord &r : rounds) {
        const LevelKind lk = levelKind(r.level);
        // std::map keeps its keys sorted by kind, then activity, which sets the order of the
        // results; operator[] creates an entry on its first round.
        ActivityResult &a = byKey[{lk.kind, int(lk.activity)}];
        a.activity = lk.activity;
        a.kind = lk.kind;
        ++a.rounds;
        a.passed += r.passed() ? 1 : 0;
        // The sum of points is kept here until the loop below divides it. Every entry has counted
        // at least one round, so rounds is never 0 there.
        a.meanPoints += r.points;
        a.best = std::max(a.best, r.points);
    }
    QList<ActivityResult> results;
    for (auto &[key, a] : byKey) {
        a.meanPoints /= a.rounds;
        results.append(a);
    }
    return results;
}

// ---- The level reached ----

namespace {

// "lire les nombres jusqu'à 7 sur le boulier" for a level of the table.
QString skillOf(int level)
{
    const LevelSetup s = levelSetup(level, Activity::Lire);
    const abacus::AbacusKind &k = abacus::kindOf(s.typeBoulier);
    const QString where = k.fivePiece ? StatusText::tr("sur le boulier avec la pièce de cinq boules")
                          : k.middleBar ? StatusText::tr("sur le boulier à barre")
                                        : StatusText::tr("sur le boulier");
    // A range starting at 0 reads "jusqu'à max"; any other range reads "de min à max".
    const QString range = s.nombreMin > 0 ? StatusText::tr("de %1 à %2").arg(s.nombreMin).arg(s.nombreMax)
                                          : StatusText::tr("jusqu'à %1").arg(s.nombreMax);
    switch (s.activite) {
    case Activity::Lire:
        return StatusText::tr("lire les nombres %1 %2").arg(range, where);
    case Activity::Lire2:
        return StatusText::tr("lire les nombres %1 répartis des deux côtés de la barre").arg(range);
    case Activity::Representer:
        return StatusText::tr("représenter les nombres %1 %2").arg(range, where);
    }
    return {};
}

} // namespace

QString levelWords(int currentLevel, const QList<RoundRecord> &rounds)
{
    // best is the highest level passed; levels below 1 are ignored.
    int best = 0;
    for (const RoundRecord &r : rounds)
        if (r.passed() && r.level >= 1)
            best = std::max(best, r.level);
    QStringList sentences;
    if (best >= 1)
        sentences << StatusText::tr("Sait %1.").arg(skillOf(std::min(best, levelCount)));
    // Once every level is passed, no current-level sentence follows. Otherwise it says "S'exerce"
    // after a passed level and "Commence" before any.
    if (best >= levelCount)
        sentences << StatusText::tr("A réussi tous les niveaux de Calimbra.");
    else if (currentLevel >= 1)
        sentences << (best >= 1 ? StatusText::tr("S'exerce maintenant à %1.")
                                : StatusText::tr("Commence maintenant à %1."))
                         .arg(skillOf(std::min(currentLevel, levelCount)));
    return sentences.join(u' ');
}

// ---- Every round ----

QByteArray roundsCsv(const QList<PlayerRow> &rows, const Period &period)
{
    QString csv = StatusText::tr("Élève;Date;Niveau;Activité;Boulier;Nombres;Points;Réussie\r\n");
    for (const PlayerRow &row : rows) {
        // Unreadable players have no rounds to list, so they give no row.
        if (!row.history.readable)
            continue;
        QString name = QChar(csvTextGuard) + row.name;
        // This is the same quoting as the class table's CSV: the guard first, then quotes doubled
        // and the whole field quoted.
        if (name.contains(u';') || name.contains(u'"') || name.contains(u'\n') || name.contains(u'\r'))
            name = u'"' + name.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        for (const RoundRecord &r : row.history.rounds) {
            // Only rounds within the period are written, in file order for each player.
            if (!period.holds(r.date))
                continue;
            const LevelKind lk = levelKind(r.level);
            csv += name + u';' + r.date.toString(Qt::ISODate) + u';' + QString::number(r.level) + u';'
                   + activityLabel(lk.activity) + u';' + kindText(lk.kind) + u';'
                   + StatusText::tr("%1 à %2").arg(r.nombreMin).arg(r.nombreMax) + u';' + QString::number(r.points)
                   + u';' + (r.passed() ? StatusText::tr("oui") : StatusText::tr("non")) + QStringLiteral("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

} // namespace calimbra::followup
