// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QPointF>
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
    bool readable = false;     // the file was read: rounds and skipped are its own
    bool levelKnown = false;   // its level line held a whole number, now in level
    QString reason;            // in French: why the file could not be read, or why its level is unknown
    int level = 0;             // the level line's value when levelKnown
    QList<RoundRecord> rounds; // every result line understood, in file order
    int skipped = 0;           // lines from the third on that are not result lines

    int best() const;        // the most points of a round, 0 without rounds
    int passedCount() const; // the rounds of 10 points or more
};

// The history held by a player file's bytes: its level line (line 2) and its
// result lines. Line 3 "Tes résultats :" is a heading, not a skipped line;
// every other line from the third on is parsed, and counted in skipped when
// it is not a result line. A level line that is not a whole number leaves
// the level unknown, with the reason, and the result lines are read all the
// same: one damaged line never hides the rounds that can be read.
History readHistory(QByteArrayView fileBytes);

// One player of the class as the follow-up lists it.
struct PlayerRow
{
    QString name;        // shown
    QByteArray fileName; // the file's name as the folder lists it
    History history;     // !readable with a reason when the file could not be read
};

// What the follow-up read of a data folder.
struct ClassReading
{
    QList<PlayerRow> rows;   // sorted as the roster sorts them
    QString problem;         // in French, naming the folder: why it could not be listed ("" when it could)
};

// Every player of the data folder at nativeFolder, one row each. A file that
// cannot be read (a folder's rights, a FIFO) is a row with its reason; a
// folder that cannot be listed (missing, refused, a share that does not
// answer) gives no row and a problem that names it. Reading never throws
// and never writes.
ClassReading readClass(const QByteArray &nativeFolder);

// The player file at nativePath read as readClass reads each one.
History readPlayerHistory(const QByteArray &nativePath);

// The usual reasons of a failed file operation in French, whatever the
// system's language ("accès refusé"); any other in the system's own words.
QString systemReason(int error);

// ---- The chart ----

// How the rounds are grouped into bars.
enum class Grouping {
    Round,   // one bar per round: its points
    Day,     // one bar per run of rounds of the same day: its rounds, passed or not
    Week,    // ... of the same week (Monday to Sunday)
    Month,   // ... of the same month
    Count,   // one bar per run of a fixed number of rounds
};

// One bar: a run of consecutive rounds of the file.
struct Bar
{
    QDate first, last;     // dates of its first and last round (file order)
    int rounds = 0;
    int passedRounds = 0;  // those of 10 points or more
    double points = 0;     // the mean points of its rounds
    int best = 0;
    int level = 0;         // the level played in its last round
};

struct Chart
{
    Grouping grouping = Grouping::Round;
    int roundsPerBar = 1;   // for Grouping::Count
    QList<Bar> bars;
    // The level played, as a step line over the bars: bar i spans i - 0.5 to
    // i + 0.5 and each of its rounds an equal share of it, so every change
    // of level is drawn where it happened, grouped or not. Points from left
    // to right: a horizontal run for each level, a vertical step at each
    // change; empty without rounds.
    QList<QPointF> levelLine;

    bool grouped() const { return grouping != Grouping::Round; }
};

// At most this many bars: past it, the chart groups its rounds.
inline constexpr int maxBars = 300;

// The bars of a history: one per round up to maxBars rounds (maxBars
// included); past it, the finest of day, week and month whose runs of
// consecutive rounds (in file order) make at most maxBars bars; else runs of
// ceil(rounds / maxBars) rounds.
Chart chartOf(const QList<RoundRecord> &rounds);

// What one bar stands for, in French, for the chart's title: "" for one bar
// per round, else "une barre par semaine" and the like.
QString groupingText(const Chart &chart);

// The legend of the two bar colours, in French: what a green and an orange
// part of a bar count.
QString passedLegend(const Chart &chart);
QString notPassedLegend(const Chart &chart);

// The bars' axis title, in French: "Points" for one bar per round, "Parties"
// for grouped bars.
QString barAxisTitle(const Chart &chart);

// ---- Export ----

// Put before every name in the CSV: WORD JOINER, a character that is never
// drawn, so that no spreadsheet reads a name as a number, a date, a truth
// value or a formula ("0612", "3e5", "Mars 2026", "=A1" stay the text typed)
// and none shows a guard in the cell.
inline constexpr char16_t csvTextGuard = u'\u2060';

// The class table as a CSV file for spreadsheets (LibreOffice, Excel):
// UTF-8 with a byte-order mark, ";" between fields, CR LF after every row, a
// header row, then one row per player in the order given. Dates are ISO
// 8601 (2026-12-17), which spreadsheets read as dates whatever their
// language; every name starts with csvTextGuard; figures are plain decimal
// numbers; the last column, "Remarque", says why a file or its level could
// not be read and how many of its lines are not results. A field holding
// ";", '"' or a line end is quoted ("" for a '"').
QByteArray classCsv(const QList<PlayerRow> &rows);

} // namespace calimbra::followup
