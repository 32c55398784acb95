// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up's reading of the player files: result lines, a class of real
// files, the bars of a chart and the CSV of the class. Links the core only.

#include "core/followup/history.h"
#include "core/followup/status.h"
#include "core/players/paths.h"
#include "core/players/playerstore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/stat.h>

using namespace calimbra;
using namespace calimbra::followup;

Q_DECLARE_METATYPE(std::optional<calimbra::followup::RoundRecord>)
Q_DECLARE_METATYPE(calimbra::followup::Grouping)

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

RoundRecord round(int y, int m, int d, int level, int min, int max, int points)
{
    return {QDate(y, m, d), level, min, max, points};
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A result line is read exactly as the program writes it, and a line that
    // differs is refused rather than guessed.
    void resultLinesAreReadOrRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<RoundRecord>>("expected");
        const std::optional<RoundRecord> refused;

        QTest::newRow("well-formed") << QByteArray("16-12-26 -> Niveau 1. Nombres 0 à 5 : 54 point(s).")
                                     << std::optional(round(2026, 12, 16, 1, 0, 5, 54));
        QTest::newRow("one-digit day and month") << QByteArray("3-1-09 -> Niveau 3. Nombres 0 à 6 : 12 point(s).")
                                                 << std::optional(round(2009, 1, 3, 3, 0, 6, 12));
        QTest::newRow("two-digit day, leading zero") << QByteArray("07-03-26 -> Niveau 32. Nombres 5 à 10 : 1 point(s).")
                                                     << std::optional(round(2026, 3, 7, 32, 5, 10, 1));
        QTest::newRow("level above 32, negative level")
            << QByteArray("1-2-27 -> Niveau -4. Nombres 0 à 10 : 9 point(s).")
            << std::optional(round(2027, 2, 1, -4, 0, 10, 9));
        QTest::newRow("blanks around the line") << QByteArray(" \t5-6-13 -> Niveau 3. Nombres 0 à 6 : 12 point(s). \t")
                                                << std::optional(round(2013, 6, 5, 3, 0, 6, 12));

        QTest::newRow("four-digit year") << QByteArray("5-6-2013 -> Niveau 3. Nombres 0 à 6 : 12 point(s).") << refused;
        QTest::newRow("one-digit year") << QByteArray("5-6-3 -> Niveau 3. Nombres 0 à 6 : 12 point(s).") << refused;
        QTest::newRow("no such day") << QByteArray("31-2-26 -> Niveau 3. Nombres 0 à 6 : 12 point(s).") << refused;
        QTest::newRow("slashes") << QByteArray("5/6/13 -> Niveau 3. Nombres 0 à 6 : 12 point(s).") << refused;
        QTest::newRow("three-digit day") << QByteArray("105-6-13 -> Niveau 3. Nombres 0 à 6 : 12 point(s).") << refused;
        QTest::newRow("missing point(s)") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à 6 : 12") << refused;
        QTest::newRow("points for point(s)") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à 6 : 12 points.") << refused;
        QTest::newRow("truncated") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à") << refused;
        QTest::newRow("extra blank inside") << QByteArray("5-6-13  -> Niveau 3. Nombres 0 à 6 : 12 point(s).") << refused;
        QTest::newRow("a instead of à") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 a 6 : 12 point(s).") << refused;
        QTest::newRow("text after") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à 6 : 12 point(s). bis") << refused;
        QTest::newRow("negative points") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à 6 : -2 point(s).") << refused;
        QTest::newRow("points beyond an int")
            << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à 6 : 99999999999 point(s).") << refused;
        QTest::newRow("CR left in the line") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à 6 : 12 point(s).\r") << refused;
        QTest::newRow("heading") << QByteArray("Tes résultats :") << refused;
        QTest::newRow("empty") << QByteArray() << refused;
        QTest::newRow("50 MB line") << QByteArray("5-6-13 -> Niveau 3. Nombres 0 à 6 : ")
                                           + QByteArray(50 * 1024 * 1024, '7') + " point(s)."
                                    << refused;
    }
    void resultLinesAreReadOrRefused()
    {
        QFETCH(QByteArray, line);
        QFETCH(std::optional<RoundRecord>, expected);
        QCOMPARE(parseResultLine(line), expected);
    }

    // The lines of a file: the heading is not a skipped line, every other
    // line that is not a result line is counted; CR LF and lone CR end lines.
    void aFileGivesItsLevelRoundsAndSkippedLines()
    {
        const History h = readHistory("Ton niveau :\r\n4\r\nTes résultats :\r\n"
                                      "1-9-26 -> Niveau 1. Nombres 0 à 5 : 12 point(s).\r\n"
                                      "écrit à la main\r"
                                      "2-9-26 -> Niveau 2. Nombres 0 à 5 : 4 point(s).\r\n"
                                      "\n"
                                      "3-9-26 -> Niveau 2. Nombres 0 à 5 : 10 point(s).");
        QVERIFY(h.readable);
        QCOMPARE(h.level, 4);
        QCOMPARE(h.rounds, (QList<RoundRecord>{round(2026, 9, 1, 1, 0, 5, 12), round(2026, 9, 2, 2, 0, 5, 4),
                                               round(2026, 9, 3, 2, 0, 5, 10)}));
        QCOMPARE(h.skipped, 2);
        QCOMPARE(h.best(), 12);
        QCOMPARE(h.passedCount(), 2);

        // A damaged level line leaves the level unknown, never the rounds.
        const History bad = readHistory("Ton niveau :\ndeux\nTes résultats :\n"
                                        "1-9-26 -> Niveau 1. Nombres 0 à 5 : 12 point(s).\n"
                                        "2-9-26 -> Niveau 2. Nombres 0 à 5 : 4 point(s).\n");
        QVERIFY(bad.readable);
        QVERIFY(!bad.levelKnown);
        QCOMPARE(bad.reason, QStringLiteral("Ligne de niveau invalide : « deux »"));
        QCOMPARE(bad.rounds, (QList<RoundRecord>{round(2026, 9, 1, 1, 0, 5, 12), round(2026, 9, 2, 2, 0, 5, 4)}));
        const History short_ = readHistory("Ton niveau :\n");
        QVERIFY(!short_.levelKnown);
        QCOMPARE(short_.reason, QStringLiteral("Pas de ligne de niveau"));
        QVERIFY(short_.rounds.isEmpty());
    }

    // The class: one row per player file, in the roster's order, a broken
    // file listed with its reason; the folder is left exactly as it was.
    void theClassListsEveryPlayerAndTouchesNothing()
    {
        const QString folder = dataFolder();
        QDir(folder).removeRecursively();
        QVERIFY(QDir().mkpath(folder));
        writeFile(folder + QStringLiteral("Zoé"), "Ton niveau :\n2\nTes résultats :\n"
                                                  "1-9-26 -> Niveau 1. Nombres 0 à 5 : 11 point(s).\n");
        writeFile(folder + QStringLiteral("émile"), "Ton niveau :\n1\nTes résultats :\n");
        writeFile(folder + QStringLiteral("Hugo"), "Ton niveau :\ntrois\nTes résultats :\n");
        writeFile(folder + QStringLiteral("Adam"), "Ton niveau :\n5\n");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("un dossier")));
        writeFile(folder + QStringLiteral("Léa"), "Ton niveau :\n1\n");
        QVERIFY(QFile::setPermissions(folder + QStringLiteral("Léa"), QFileDevice::Permissions()));
        const bool rootReadsAll = QFile(folder + QStringLiteral("Léa")).open(QIODevice::ReadOnly);

        const auto snapshot = [&folder] {
            QStringList state;
            QDir dir(folder);
            for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                           QDir::Name)) {
                struct stat st = {};
                ::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &st);
                QFile file(info.absoluteFilePath());
                const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("-");
                state << QStringLiteral("%1 %2 %3.%4 %5 %6")
                             .arg(info.fileName(), QString::fromLatin1(bytes.toHex()))
                             .arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec).arg(st.st_ctim.tv_nsec).arg(st.st_mode);
            }
            return state;
        };
        const QStringList before = snapshot();
        QTest::qWait(20);   // a change would get a later time
        const ClassReading reading = readClass(nativeDataFolder());
        QCOMPARE(snapshot(), before);
        QCOMPARE(reading.problem, QString());
        const QList<PlayerRow> &rows = reading.rows;

        QStringList names;
        for (const PlayerRow &row : rows)
            names << row.name;
        QCOMPARE(names, (QStringList{u"Adam"_qs, u"émile"_qs, u"Hugo"_qs, u"Léa"_qs, u"Zoé"_qs}));
        QVERIFY(rows[0].history.readable);
        QCOMPARE(rows[0].history.level, 5);
        QVERIFY(rows[0].history.rounds.isEmpty());
        QVERIFY(rows[2].history.readable);
        QVERIFY(!rows[2].history.levelKnown);
        QCOMPARE(rows[2].history.reason, QStringLiteral("Ligne de niveau invalide : « trois »"));
        if (!rootReadsAll) {
            QVERIFY(!rows[3].history.readable);
            QCOMPARE(rows[3].history.reason, QStringLiteral("Fichier illisible : accès refusé"));
        }
        QCOMPARE(rows[4].history.rounds.size(), 1);
        QCOMPARE(rows[4].history.level, 2);
    }

    // A folder that cannot be listed is a problem naming it, never an empty
    // class; an empty folder is an empty class.
    void aFolderThatCannotBeListedIsNamed_data()
    {
        QTest::addColumn<QString>("make");   // what the path is
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"nothing"_qs << u"il n'existe pas"_qs;
        QTest::newRow("a file") << u"file"_qs << u"un élément du chemin n'est pas un dossier"_qs;
        QTest::newRow("empty folder") << u"folder"_qs << QString();
    }
    void aFolderThatCannotBeListedIsNamed()
    {
        QFETCH(QString, make);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(u"CP-A"_qs);
        if (make == u"file")
            writeFile(path, "Ton niveau :\n1\n");
        else if (make == u"folder")
            QVERIFY(QDir().mkdir(path));
        const ClassReading reading = readClass(QFile::encodeName(path));
        QVERIFY(reading.rows.isEmpty());
        if (reason.isEmpty())
            QCOMPARE(reading.problem, QString());
        else
            QCOMPARE(reading.problem,
                     QStringLiteral("Le dossier des élèves « %1/ » ne peut pas être lu : %2.").arg(path, reason));
    }

    // One bar per round up to maxBars rounds, maxBars included; past it the
    // rounds are grouped, here by day (5 rounds a day).
    void theChartGroupsOnlyPastMaxBars_data()
    {
        QTest::addColumn<int>("rounds");
        QTest::addColumn<Grouping>("grouping");
        QTest::addColumn<int>("bars");
        QTest::newRow("1") << 1 << Grouping::Round << 1;
        QTest::newRow("300") << 300 << Grouping::Round << 300;
        QTest::newRow("301") << 301 << Grouping::Day << 61;
    }
    void theChartGroupsOnlyPastMaxBars()
    {
        QFETCH(int, rounds);
        QFETCH(Grouping, grouping);
        QFETCH(int, bars);
        QList<RoundRecord> history;
        for (int i = 0; i < rounds; ++i)
            history.append({QDate(2026, 1, 1).addDays(i / 5), 1, 0, 5, 10});
        const Chart chart = chartOf(history);
        QCOMPARE(chart.grouping, grouping);
        QCOMPARE(chart.bars.size(), bars);
        QCOMPARE(chart.grouped(), grouping != Grouping::Round);
    }

    // Past maxBars rounds, the finest grouping that fits, always in file
    // order; each bar counts its rounds and those passed, so no passed round
    // is lost in a mean, and the texts say what a bar is.
    void groupedBarsCountTheirRoundsAndThoseWon()
    {
        const QList<RoundRecord> three{round(2026, 9, 1, 1, 0, 5, 12), round(2026, 9, 1, 2, 0, 5, 4),
                                       round(2026, 9, 2, 2, 0, 5, 10)};
        Chart chart = chartOf(three);
        QCOMPARE(chart.bars[1].points, 4.0);
        QCOMPARE(chart.bars[1].level, 2);
        QCOMPARE((QList<int>{chart.bars[0].passedRounds, chart.bars[1].passedRounds, chart.bars[2].passedRounds}),
                 (QList<int>{1, 0, 1}));
        QCOMPARE(groupingText(chart), QString());
        QCOMPARE(barAxisTitle(chart), u"Points"_qs);
        QCOMPARE(passedLegend(chart), u"partie de 10 points ou plus"_qs);

        // 10 rounds a day for 40 days, 2 of them passed each day: by day; a
        // mean of 8.5 points would have shown no passed round at all.
        QList<RoundRecord> many;
        for (int day = 0; day < 40; ++day)
            for (int i = 0; i < 10; ++i)
                many.append({QDate(2026, 1, 1).addDays(day), 1 + day / 10, 0, 5, i < 8 ? 8 : i + 2});
        chart = chartOf(many);
        QCOMPARE(chart.grouping, Grouping::Day);
        QCOMPARE(chart.bars.size(), 40);
        QCOMPARE(chart.bars[0].points, 8.5);
        QCOMPARE(chart.bars[0].best, 11);
        QCOMPARE(chart.bars[0].rounds, 10);
        QCOMPARE(chart.bars[0].passedRounds, 2);
        QCOMPARE(chart.bars[39].level, 4);
        QCOMPARE(groupingText(chart), u"une barre par jour"_qs);
        QCOMPARE(barAxisTitle(chart), u"Parties"_qs);
        QCOMPARE(passedLegend(chart), u"parties réussies du jour (10 points ou plus)"_qs);
        QCOMPARE(notPassedLegend(chart), u"autres parties du jour"_qs);

        // One round a day for 1,000 days: by week (a week runs Monday to Sunday).
        many.clear();
        for (int day = 0; day < 1000; ++day)
            many.append({QDate(2026, 1, 5).addDays(day), 1, 0, 5, day % 3 == 0 ? 10 : 3});   // a Monday
        chart = chartOf(many);
        QCOMPARE(chart.grouping, Grouping::Week);
        QCOMPARE(chart.bars.size(), 143);
        QCOMPARE(chart.bars[0].rounds, 7);
        QCOMPARE(chart.bars[0].passedRounds, 3);
        QCOMPARE(chart.bars[0].last, QDate(2026, 1, 11));
        int passed = 0;
        for (const Bar &bar : chart.bars)
            passed += bar.passedRounds;
        QCOMPARE(passed, 334);
        QCOMPARE(notPassedLegend(chart), u"autres parties de la semaine"_qs);

        // 100,000 rounds over every day of 2000-2099 and back: fixed runs.
        many.clear();
        for (int i = 0; i < 100000; ++i)
            many.append({QDate(2000, 1, 1).addDays((i * 7919) % 36500), 1, 0, 5, i % 20});
        chart = chartOf(many);
        QCOMPARE(chart.grouping, Grouping::Count);
        QCOMPARE(chart.roundsPerBar, 334);
        QVERIFY(chart.bars.size() <= maxBars);
        QCOMPARE(groupingText(chart), u"une barre par groupe de 334 parties"_qs);
    }

    // The level line steps where the level changed, to the round, even
    // inside a grouped bar; one bar per round gives one step per change.
    void theLevelLineIsExact()
    {
        const QList<RoundRecord> three{round(2026, 9, 1, 1, 0, 5, 12), round(2026, 9, 1, 2, 0, 5, 4),
                                       round(2026, 9, 2, 2, 0, 5, 10)};
        QCOMPARE(chartOf(three).levelLine, (QList<QPointF>{{-0.5, 1}, {0.5, 1}, {0.5, 2}, {2.5, 2}}));

        // 10 rounds a day for 40 days; level 2 from round 205 (day 20, its
        // 6th round), level 3 from round 399 (day 39, its 10th), back to 2
        // never: the steps lie half-way into bar 20 and 9/10 into bar 39.
        QList<RoundRecord> many;
        for (int i = 0; i < 400; ++i)
            many.append({QDate(2026, 1, 1).addDays(i / 10), 1 + (i >= 205) + (i >= 399), 0, 5, 5});
        const Chart chart = chartOf(many);
        QCOMPARE(chart.grouping, Grouping::Day);
        QCOMPARE(chart.levelLine,
                 (QList<QPointF>{{-0.5, 1}, {20.0, 1}, {20.0, 2}, {39.4, 2}, {39.4, 3}, {39.5, 3}}));
        QVERIFY(chartOf({}).levelLine.isEmpty());
    }

    // The CSV a spreadsheet opens: exact bytes. ISO dates; every name behind
    // the invisible guard; the reasons in the last column.
    void theClassCsvHasExactBytes()
    {
        const QList<PlayerRow> rows = trickyClass();
        QCOMPARE(classCsv(rows),
                 QByteArray("\xEF\xBB\xBF"
                            "Nom;Niveau;Parties jou\xC3\xA9" "es;Derni\xC3\xA8re partie;Points de la derni\xC3\xA8re partie;"
                            "Meilleurs points;Parties r\xC3\xA9ussies;Remarque\r\n"
                            "\xE2\x81\xA0Zo\xC3\xA9;3;2;2026-12-16;7;12;1;\r\n"
                            "\xE2\x81\xA0=SOMME(A1);1;0;;;0;0;\r\n"
                            "\xE2\x81\xA0" "0612;;1;2026-09-01;12;12;1;\"Ligne de niveau invalide : \xC2\xAB 3;4 \xC2\xBB.\"\r\n"
                            "\xE2\x81\xA0" "3e5;2;0;;;0;0;1 ligne(s) du fichier ne sont pas des r\xC3\xA9sultats et ne sont pas compt\xC3\xA9" "es.\r\n"
                            "\"\xE2\x81\xA0Hugo \"\"le grand\"\"\";;;;;;;Fichier illisible : acc\xC3\xA8s refus\xC3\xA9.\r\n"));
    }

    // LibreOffice reads the CSV back as a teacher would open it, in French
    // with every special number detected and in American English with the
    // import's defaults: the date is a date, the figures numbers, and every
    // name the text typed, the guard invisible.
    void libreOfficeReadsTheCsvAsWritten_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("fr-FR, special numbers") << u"59,34,76,1,,1036,false,true"_qs;
        QTest::newRow("en-US, defaults") << u"59,34,76,1,,1033,false,false"_qs;
    }
    void libreOfficeReadsTheCsvAsWritten()
    {
        QFETCH(QString, options);
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice, package libreoffice-calc-nogui) is missing: the CSV is not read back");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFile(dir.filePath(u"classe.csv"_qs), classCsv(trickyClass()));
        QProcess office;
        office.setWorkingDirectory(dir.path());
        office.start(soffice, {u"-env:UserInstallation=file://"_qs + m_officeProfile.path(), u"--headless"_qs,
                               u"--infilter=CSV:"_qs + options, u"--convert-to"_qs, u"fods"_qs, u"classe.csv"_qs});
        QVERIFY(office.waitForFinished(180000));
        const QString log = QString::fromLocal8Bit(office.readAllStandardOutput() + office.readAllStandardError());
        QVERIFY2(office.exitCode() == 0, qPrintable(log));
        QFile fods(dir.filePath(u"classe.fods"_qs));
        QVERIFY2(fods.open(QIODevice::ReadOnly), qPrintable(log));
        const QList<QList<Cell>> sheet = readSheet(fods.readAll());

        QVERIFY(sheet.size() >= 6);
        const QString guard{QChar(csvTextGuard)};
        QCOMPARE(QChar(csvTextGuard).category(), QChar::Other_Format);   // never drawn
        const QStringList names{u"Zoé"_qs, u"=SOMME(A1)"_qs, u"0612"_qs, u"3e5"_qs, u"Hugo \"le grand\""_qs};
        for (int r = 0; r < names.size(); ++r) {
            const Cell name = sheet[r + 1].value(0);
            QCOMPARE(name.type, u"string"_qs);
            QCOMPARE(name.text, guard + names[r]);
        }
        QCOMPARE(sheet[1].value(3).type, u"date"_qs);
        QCOMPARE(sheet[1].value(3).value, u"2026-12-16"_qs);
        QCOMPARE(sheet[3].value(3).value, u"2026-09-01"_qs);
        QCOMPARE(sheet[1].value(1).type, u"float"_qs);
        QCOMPARE(sheet[1].value(1).value, u"3"_qs);
        QCOMPARE(sheet[3].value(7).type, u"string"_qs);
        QCOMPARE(sheet[3].value(7).text, u"Ligne de niveau invalide : « 3;4 »."_qs);
    }

    // The CSV of every round opens in LibreOffice as a pivot table needs
    // it: one row per round, the date a date, the level and the points
    // numbers, the activity, the kind and the range texts, in either locale.
    void libreOfficeReadsEveryRoundAsWritten_data()
    {
        libreOfficeReadsTheCsvAsWritten_data();
    }
    void libreOfficeReadsEveryRoundAsWritten()
    {
        QFETCH(QString, options);
        const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice, package libreoffice-calc-nogui) is missing: the CSV is not read back");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFile(dir.filePath(u"parties.csv"_qs), roundsCsv(trickyClass(), Period()));
        QProcess office;
        office.setWorkingDirectory(dir.path());
        office.start(soffice, {u"-env:UserInstallation=file://"_qs + m_officeProfile.path(), u"--headless"_qs,
                               u"--infilter=CSV:"_qs + options, u"--convert-to"_qs, u"fods"_qs, u"parties.csv"_qs});
        QVERIFY(office.waitForFinished(180000));
        const QString log = QString::fromLocal8Bit(office.readAllStandardOutput() + office.readAllStandardError());
        QVERIFY2(office.exitCode() == 0, qPrintable(log));
        QFile fods(dir.filePath(u"parties.fods"_qs));
        QVERIFY2(fods.open(QIODevice::ReadOnly), qPrintable(log));
        const QList<QList<Cell>> sheet = readSheet(fods.readAll());

        QVERIFY(sheet.size() >= 4);
        QCOMPARE(sheet[0].value(3).text, u"Activité"_qs);
        const QString guard{QChar(csvTextGuard)};
        QCOMPARE(sheet[1].value(0).text, guard + u"Zoé"_qs);
        QCOMPARE(sheet[3].value(0).type, u"string"_qs);
        QCOMPARE(sheet[3].value(0).text, guard + u"0612"_qs);
        QCOMPARE(sheet[2].value(1).type, u"date"_qs);
        QCOMPARE(sheet[2].value(1).value, u"2026-12-16"_qs);
        QCOMPARE(sheet[2].value(2).type, u"float"_qs);
        QCOMPARE(sheet[2].value(2).value, u"2"_qs);
        QCOMPARE(sheet[2].value(3).text, u"Représenter"_qs);
        QCOMPARE(sheet[2].value(4).text, u"butée à gauche"_qs);
        QCOMPARE(sheet[2].value(5).type, u"string"_qs);
        QCOMPARE(sheet[2].value(5).text, u"0 à 5"_qs);
        QCOMPARE(sheet[2].value(6).type, u"float"_qs);
        QCOMPARE(sheet[2].value(6).value, u"7"_qs);
        QCOMPARE(sheet[1].value(7).text, u"oui"_qs);
        QCOMPARE(sheet[2].value(7).text, u"non"_qs);
    }

private:
    // A cell of a flat OpenDocument sheet: its type, its value and its text.
    struct Cell
    {
        QString type, value, text;
    };

    static QList<QList<Cell>> readSheet(const QByteArray &fods)
    {
        QList<QList<Cell>> rows;
        QXmlStreamReader xml(fods);
        Cell cell;
        int repeat = 1;
        bool inCell = false, inText = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.qualifiedName() == u"table:table-row") {
                rows.append(QList<Cell>());
            } else if (xml.isStartElement() && xml.qualifiedName() == u"table:table-cell") {
                const QXmlStreamAttributes a = xml.attributes();
                cell = {a.value(u"office:value-type"_qs).toString(),
                        a.hasAttribute(u"office:date-value"_qs) ? a.value(u"office:date-value"_qs).toString()
                                                                 : a.value(u"office:value"_qs).toString(),
                        QString()};
                repeat = std::min(64, std::max(1, a.value(u"table:number-columns-repeated"_qs).toInt()));
                inCell = true;
            } else if (xml.isStartElement() && xml.qualifiedName() == u"text:p") {
                inText = inCell;
            } else if (xml.isEndElement() && xml.qualifiedName() == u"text:p") {
                inText = false;
            } else if (inText && xml.isCharacters()) {
                cell.text += xml.text();
            } else if (xml.isEndElement() && xml.qualifiedName() == u"table:table-cell") {
                for (int i = 0; i < repeat; ++i)
                    rows.last().push_back(cell);
                inCell = false;
            }
        }
        return rows;
    }

    // Names that look like a formula, a number with a leading zero, a
    // number in scientific notation, a quoted text; a level line damaged, a
    // line not a result, a file unreadable.
    static QList<PlayerRow> trickyClass()
    {
        History zoe;
        zoe.readable = zoe.levelKnown = true;
        zoe.level = 3;
        zoe.rounds = {round(2026, 9, 1, 1, 0, 5, 12), round(2026, 12, 16, 2, 0, 5, 7)};
        History empty;
        empty.readable = empty.levelKnown = true;
        empty.level = 1;
        History badLevel;
        badLevel.readable = true;
        badLevel.reason = QStringLiteral("Ligne de niveau invalide : « 3;4 »");
        badLevel.rounds = {round(2026, 9, 1, 1, 0, 5, 12)};
        History skipped;
        skipped.readable = skipped.levelKnown = true;
        skipped.level = 2;
        skipped.skipped = 1;
        History broken;
        broken.reason = QStringLiteral("Fichier illisible : accès refusé");
        return {{u"Zoé"_qs, "Zo\xC3\xA9", zoe},
                {u"=SOMME(A1)"_qs, "=SOMME(A1)", empty},
                {u"0612"_qs, "0612", badLevel},
                {u"3e5"_qs, "3e5", skipped},
                {u"Hugo \"le grand\""_qs, "Hugo", broken}};
    }

    QTemporaryDir m_officeProfile;
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
