#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class QDate;

// The player file's format: its lines, its level line, its result lines. A
// level line that is not a whole number is thrown as a calimbra::Failure
// carrying the text the error dialog shows. Reading and writing the files is
// players/playerstore.h.
namespace calimbra {

// The first line of every player file, and its third.
inline const QString levelHeading = QStringLiteral("Ton niveau :");
inline const QString resultsHeading = QStringLiteral("Tes résultats :");

// ---- Names ----

// A player file path longer than this many bytes (UTF-8) is refused at
// registration.
inline constexpr int maxPlayerPathBytes = 255;

// True when playerFilePath(name) would be longer than maxPlayerPathBytes.
bool playerPathTooLong(const QString &name);

// ---- Lines ----

// The lines of a file. A line ends at LF, at CR LF or at a lone CR; a last
// line without an end is a line too; an empty line is an empty string. The
// bytes are UTF-8 (invalid sequences become U+FFFD, line ends are never
// swallowed by them).
QStringList splitLines(QByteArrayView bytes);

// The level held by a level line: an optional "+" or "-" followed by one or
// more decimal digits 0-9, nothing else, within the range of a 32-bit int.
// Anything else throws Failure("\"<line>\" is an invalid integer"), where a
// line longer than quotedLineLength characters is quoted as its first
// quotedLineLength characters followed by "…": the error dialog stays
// readable (and quick to show) whatever the file holds.
inline constexpr qsizetype quotedLineLength = 100;
int parseLevel(const QString &line);

// "Ton niveau :", levelText, "Tes résultats :", each followed by LF.
QByteArray newPlayerFile(const QString &levelText);

// The file as a save rewrites it, each line followed by LF: "Ton niveau :",
// the level in decimal, the shown lines from the third on (none when fewer
// than three are shown), then the result line.
QByteArray savedPlayerFile(int level, const QStringList &shownLines, const QString &resultLine);

// ---- Result lines ----

// Day-month-year, the day and month without a leading zero, the year as its
// last two digits: 3 January 2009 gives "3-1-09".
QString resultDate(const QDate &date);

// "<date> -> Niveau <level>. Nombres <min> à <max> : <points> point(s)."
QString resultLine(const QDate &date, int levelPlayed, int nombreMin, int nombreMax, int points);

} // namespace calimbra
