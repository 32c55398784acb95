// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The follow-up of a class: the history of each player read from the player
// files, for adults to look at. Everything here only reads; no player file
// is ever opened for writing.
namespace calimbra::followup {

// One round as its result line records it.
struct RoundRecord
{
    QDate date;          // 20yy from the line's two-digit year
    int level = 0;       // the level played
    int nombreMin = 0;   // the range "Nombres <min> à <max>"
    int nombreMax = 0;
    int points = 0;

    bool passed() const { return points >= 10; }
    bool operator==(const RoundRecord &) const = default;
};

// One result line, its line end already removed:
// "<d>-<m>-<yy> -> Niveau <level>. Nombres <min> à <max> : <points> point(s)."
// with a day and month of one or two digits, a year of exactly two (read as
// 20yy), a real calendar date, and whole numbers (level, min and max may
// carry a "-", as a level line may hold one; points never) that fit an int.
// Blanks and tabs before and after the line are ignored; every other
// difference from that form (a blank more or less inside, "points" for
// "point(s)", a truncated line) gives nullopt: the line is never guessed.
// Linear in the line's length, whatever it holds.
std::optional<RoundRecord> parseResultLine(QByteArrayView line);

// The history of one player file.
struct History
{
    bool readable = false;   // the level line held a whole number
    QString reason;          // why not, in French, when !readable
    int level = 0;           // the level line's value
    QList<RoundRecord> rounds;   // every result line understood, in file order
    int skipped = 0;         // lines from the third on that are not result lines

    int best() const;        // the most points of a round, 0 without rounds
    int passedCount() const; // the rounds of 10 points or more
};

// The history held by a player file's bytes: its level line (line 2) and its
// result lines. Line 3 "Tes résultats :" is a heading, not a skipped line;
// every other line from the third on is parsed, and counted in skipped when
// it is not a result line. A file whose level line is not a whole number is
// unreadable, with the reason.
History readHistory(QByteArrayView fileBytes);

// One player of the class as the follow-up lists it.
struct PlayerRow
{
    QString name;        // shown
    QByteArray fileName; // the file's name as the folder lists it
    History history;     // !readable with a reason when the file could not be read
};

// Every player of the data folder at nativeFolder, one row each, sorted as
// the roster sorts them. A file that cannot be read (a folder's rights, a
// FIFO, a bad level line) is a row with its reason; reading never throws.
QList<PlayerRow> readClass(const QByteArray &nativeFolder);

// The player file at nativePath read as readClass reads each one.
History readPlayerHistory(const QByteArray &nativePath);

// ---- The chart ----

// How the rounds are grouped into bars.
enum class Grouping {
    Round,   // one bar per round
    Day,     // one bar per run of rounds of the same day
    Week,    // ... of the same week (Monday to Sunday)
    Month,   // ... of the same month
    Count,   // one bar per run of a fixed number of rounds
};

// One bar: a run of consecutive rounds of the file.
struct Bar
{
    QDate first, last;   // dates of its first and last round (file order)
    int rounds = 0;
    double points = 0;   // the mean points of its rounds
    int best = 0;
    int level = 0;       // the level played in its last round
    bool passed() const { return points >= 10; }
};

struct Chart
{
    Grouping grouping = Grouping::Round;
    int roundsPerBar = 1;   // for Grouping::Count
    QList<Bar> bars;
};

// At most this many bars: past it, the chart groups its rounds.
inline constexpr int maxBars = 300;

// The bars of a history: one per round up to maxBars rounds; else the finest
// of day, week and month whose runs of consecutive rounds (in file order)
// make at most maxBars bars; else runs of ceil(rounds / maxBars) rounds.
Chart chartOf(const QList<RoundRecord> &rounds);

// What the chart's title says of its grouping, in French ("" for one bar
// per round).
QString groupingText(const Chart &chart);

// ---- Export ----

// The class table as a CSV file for French spreadsheets: UTF-8 with a
// byte-order mark, ";" between fields, CR LF after every row, a header row,
// then one row per player in the order given. Dates are dd/MM/yyyy. A field
// holding ";", '"' or a line end is quoted ("" for a '"'); a text that a
// spreadsheet would read as a formula (beginning with =, +, -, @, a tab or
// CR) is preceded by "'".
QByteArray classCsv(const QList<PlayerRow> &rows);

} // namespace calimbra::followup
