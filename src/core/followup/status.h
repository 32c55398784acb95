// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/activity.h"
#include "core/followup/history.h"

#include <QDate>
#include <QList>
#include <QString>

class QSettings;

// What the teacher's desk says of each child: the period looked at, the
// status that tells who needs the teacher now, the results by activity and
// abacus kind, the level reached in plain words, and every round as one row
// of a spreadsheet. Pure rules on histories already read.
namespace calimbra::followup {

// ---- Periods ----

struct Period
{
    enum Kind { All, Week, Month, SchoolYear, Range };
    Kind kind = All;
    QDate from;   // first day counted; null: no lower bound
    QDate to;     // last day counted; null: no upper bound

    // True when the round's date lies in [from, to].
    bool holds(const QDate &date) const
    {
        return (from.isNull() || date >= from) && (to.isNull() || date <= to);
    }
    friend bool operator==(const Period &, const Period &) = default;
};

// The period of that kind around `today`: the week Monday to Sunday, the
// calendar month, the school year (1 September to 31 August). Range keeps
// from and to as given (swapped when from is after to); All has no bounds.
Period periodOf(Period::Kind kind, const QDate &today, const QDate &from = {}, const QDate &to = {});

// "toutes les parties", "du 14/12/2026 au 20/12/2026"...: the period in words.
QString periodText(const Period &period);

// The rounds of the history that the period holds, in file order.
QList<RoundRecord> roundsIn(const QList<RoundRecord> &rounds, const Period &period);

// ---- Status ----

// The numbers of the status rules, which the teacher sets. Each is at least 1.
struct StatusRules
{
    int stuckRounds = 10;   // "à aider": this many rounds in a row at one level without passing it...
    int stuckDays = 14;     // ... or that level played without passing it for this many days
    int fallingRounds = 5;  // "à aider": the mean points of the last N rounds...
    int fallingPoints = 3;  // ... are at least this much below those of the N before
    int idleDays = 7;       // "n'a pas joué depuis ..." after this many days without a round
    int progressDays = 14;  // "en progrès": a level passed within this many days
    friend bool operator==(const StatusRules &, const StatusRules &) = default;
};

// The rules stored in settings (group "suivi", keys in French words, so that
// the file reads as it means); a missing, unreadable or out-of-range value
// leaves that number at its default.
StatusRules readRules(const QSettings &settings);
// Stores the rules and writes the file at once.
void writeRules(QSettings &settings, const StatusRules &rules);

// Each rule as the window shows it, in French, with its numbers.
QStringList rulesText(const StatusRules &rules);

enum class Status {
    NeverPlayed,   // no round at all
    Idle,          // no round for idleDays days or more
    NeedsHelp,     // stuck on a level, or points falling
    Progressing,   // a level passed lately
    Steady,        // plays, neither stuck nor passing lately
    Unreadable,    // the file could not be read
};

struct StatusReading
{
    Status status = Status::NeverPlayed;
    QString word;     // the status in words: "à aider", "en progrès", "n'a pas joué depuis 9 jours"...
    QString reason;   // why, in a sentence ("" when the word says it all)
};

// The status of a child on day `asOf` from the rounds played up to that day
// (rounds after it are not looked at), checked in this order:
// - no round: never played;
// - last round idleDays or more before asOf: idle;
// - the last rounds in a row at the last round's level, none passed, number
//   stuckRounds or more, or the first of them was played stuckDays or more
//   before asOf: needs help (stuck);
// - 2 × fallingRounds rounds or more, and the mean of the last fallingRounds
//   is at least fallingPoints below the mean of the fallingRounds before:
//   needs help (falling);
// - a round passed within progressDays days before asOf (asOf included):
//   progressing;
// - else steady.
StatusReading statusOf(const History &history, const StatusRules &rules, const QDate &asOf);

// The day a period's status is read on: its last day, never after today.
QDate statusDay(const Period &period, const QDate &today);

// ---- By activity and abacus kind ----

// What the level table says a result line's level was: its activity and
// abacus kind (a level above the table plays as its last rows do; a level
// of 0 or below matches no row and is counted as "lire" on the first kind,
// as the game plays it).
struct LevelKind
{
    Activity activity = Activity::Lire;
    int kind = 1;
};
LevelKind levelKind(int level);

// "butée à gauche", "barre au milieu", "pièce de cinq".
QString kindText(int kind);

struct ActivityResult
{
    Activity activity = Activity::Lire;
    int kind = 1;
    int rounds = 0;
    int passed = 0;
    double meanPoints = 0;
    int best = 0;
};

// One row per activity and kind played, in the order of the kinds, then of
// the activities' table.
QList<ActivityResult> resultsByActivity(const QList<RoundRecord> &rounds);

// ---- The level reached, for the parents ----

// What the child can do, in plain words, from the level the child plays now
// and the levels passed: the highest level passed read through the level
// table ("sait lire les nombres jusqu'à 7 sur le boulier"); "commence à
// ..." the level played when none was passed yet.
QString levelWords(int currentLevel, const QList<RoundRecord> &rounds);

// ---- Every round, for a pivot table ----

// One row per round of every readable player, in the order given, of the
// rounds the period holds: child, ISO date, level, activity, abacus kind,
// range, points, passed ("oui"/"non"). UTF-8 with a byte-order mark, ";"
// between fields, CR LF after every row, names guarded as classCsv does.
QByteArray roundsCsv(const QList<PlayerRow> &rows, const Period &period);

} // namespace calimbra::followup
