// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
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

// A player file path longer than this many bytes is refused at
// registration.
inline constexpr int maxPlayerPathBytes = 255;

// True when the player file path of the name (its bytes, QFile::encodeName)
// would be longer than maxPlayerPathBytes.
bool playerPathTooLong(const QString &name);

// ---- Lines ----

// The lines of a file as bytes, without their line ends. A line ends at LF,
// at CR LF or at a lone CR; a last line without an end is a line too; an
// empty line is an empty array. One UTF-8 byte-order mark at the very start
// of the file is not part of the first line; every other byte is kept.
QList<QByteArray> splitLineBytes(QByteArrayView bytes);

// Each line decoded from UTF-8 on its own, for showing: an invalid sequence
// becomes U+FFFD (it never swallows a line end), a U+FEFF is kept as text.
QStringList decodeLines(const QList<QByteArray> &lines);

// decodeLines(splitLineBytes(bytes)).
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
// the level in decimal, the lines read from the third on, their bytes
// unchanged (none when fewer than three were read), then the result line.
// Only the lines the program writes are encoded (UTF-8).
QByteArray savedPlayerFile(int level, const QList<QByteArray> &linesRead, const QString &resultLine);
// The same with several result lines, in order.
QByteArray savedPlayerFile(int level, const QList<QByteArray> &linesRead, const QStringList &resultLines);

// ---- Result lines ----

// Day-month-year, the day and month without a leading zero, the year as its
// last two digits: 3 January 2009 gives "3-1-09".
QString resultDate(const QDate &date);

// "<date> -> Niveau <level>. Nombres <min> à <max> : <points> point(s)."
QString resultLine(const QDate &date, int levelPlayed, int nombreMin, int nombreMax, int points);

} // namespace calimbra
