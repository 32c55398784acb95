// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-up's reading of the player files: result lines, a class of real
// files, the bars of a chart and the CSV of the class. Links the core only.

#include "core/followup/history.h"
#include "core/players/paths.h"
#include "core/players/playerstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace calimbra;
using namespace calimbra::followup;

Q_DECLARE_METATYPE(std::optional<calimbra::followup::RoundRecord>)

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

        const History bad = readHistory("Ton niveau :\ndeux\nTes résultats :\n");
        QVERIFY(!bad.readable);
        QCOMPARE(bad.reason, QStringLiteral("Ligne de niveau invalide : « deux »"));
        QCOMPARE(readHistory("Ton niveau :\n").reason, QStringLiteral("Pas de ligne de niveau"));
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
        const QList<PlayerRow> rows = readClass(nativeDataFolder());
        QCOMPARE(snapshot(), before);

        QStringList names;
        for (const PlayerRow &row : rows)
            names << row.name;
        QCOMPARE(names, (QStringList{u"Adam"_qs, u"émile"_qs, u"Hugo"_qs, u"Léa"_qs, u"Zoé"_qs}));
        QVERIFY(rows[0].history.readable);
        QCOMPARE(rows[0].history.level, 5);
        QVERIFY(rows[0].history.rounds.isEmpty());
        QVERIFY(!rows[2].history.readable);
        QCOMPARE(rows[2].history.reason, QStringLiteral("Ligne de niveau invalide : « trois »"));
        if (!rootReadsAll) {
            QVERIFY(!rows[3].history.readable);
            QVERIFY2(rows[3].history.reason.startsWith(QStringLiteral("Fichier illisible : ")),
                     qPrintable(rows[3].history.reason));
        }
        QCOMPARE(rows[4].history.rounds.size(), 1);
        QCOMPARE(rows[4].history.level, 2);
    }

    // Up to maxBars rounds, one bar per round; past it the finest grouping
    // that fits, always in file order.
    void theChartGroupsPastAFewHundredRounds()
    {
        const QList<RoundRecord> three{round(2026, 9, 1, 1, 0, 5, 12), round(2026, 9, 1, 2, 0, 5, 4),
                                       round(2026, 9, 2, 2, 0, 5, 10)};
        Chart chart = chartOf(three);
        QCOMPARE(chart.grouping, Grouping::Round);
        QCOMPARE(chart.bars.size(), 3);
        QCOMPARE(chart.bars[1].points, 4.0);
        QCOMPARE(chart.bars[1].level, 2);
        QVERIFY(chart.bars[2].passed());
        QCOMPARE(groupingText(chart), QString());

        // 10 rounds a day for 40 days: by day.
        QList<RoundRecord> many;
        for (int day = 0; day < 40; ++day)
            for (int i = 0; i < 10; ++i)
                many.append({QDate(2026, 1, 1).addDays(day), 1 + day / 10, 0, 5, i < 5 ? 8 : 14});
        chart = chartOf(many);
        QCOMPARE(chart.grouping, Grouping::Day);
        QCOMPARE(chart.bars.size(), 40);
        QCOMPARE(chart.bars[0].points, 11.0);
        QCOMPARE(chart.bars[0].best, 14);
        QCOMPARE(chart.bars[0].rounds, 10);
        QCOMPARE(chart.bars[39].level, 4);
        QCOMPARE(groupingText(chart), QStringLiteral("moyenne des points par jour"));

        // One round a day for 1,000 days: by week (a week runs Monday to Sunday).
        many.clear();
        for (int day = 0; day < 1000; ++day)
            many.append({QDate(2026, 1, 5).addDays(day), 1, 0, 5, 10});   // 5 January 2026 is a Monday
        chart = chartOf(many);
        QCOMPARE(chart.grouping, Grouping::Week);
        QCOMPARE(chart.bars.size(), 143);
        QCOMPARE(chart.bars[0].rounds, 7);
        QCOMPARE(chart.bars[0].last, QDate(2026, 1, 11));

        // 100,000 rounds over every day of 2000-2099 and back: fixed runs.
        many.clear();
        for (int i = 0; i < 100000; ++i)
            many.append({QDate(2000, 1, 1).addDays((i * 7919) % 36500), 1, 0, 5, i % 20});
        chart = chartOf(many);
        QCOMPARE(chart.grouping, Grouping::Count);
        QCOMPARE(chart.roundsPerBar, 334);
        QVERIFY(chart.bars.size() <= maxBars);
        QCOMPARE(groupingText(chart), QStringLiteral("moyenne des points par groupe de 334 parties"));
    }

    // The CSV a French spreadsheet opens: exact bytes.
    void theClassCsvHasExactBytes()
    {
        History zoe;
        zoe.readable = true;
        zoe.level = 3;
        zoe.rounds = {round(2026, 9, 1, 1, 0, 5, 12), round(2026, 12, 16, 2, 0, 5, 7)};
        History empty;
        empty.readable = true;
        empty.level = 1;
        History broken;
        broken.reason = QStringLiteral("Ligne de niveau invalide : « a;b »");
        const QList<PlayerRow> rows{{u"Zoé"_qs, "Zo\xC3\xA9", zoe},
                                    {u"=SOMME(A1)"_qs, "=SOMME(A1)", empty},
                                    {u"Hugo \"le grand\""_qs, "Hugo", broken}};
        QCOMPARE(classCsv(rows),
                 QByteArray("\xEF\xBB\xBF"
                            "Nom;Niveau;Parties jou\xC3\xA9" "es;Derni\xC3\xA8re partie;Points de la derni\xC3\xA8re partie;"
                            "Meilleurs points;Parties r\xC3\xA9ussies\r\n"
                            "Zo\xC3\xA9;3;2;16/12/2026;7;12;1\r\n"
                            "'=SOMME(A1);1;0;;;0;0\r\n"
                            "\"Hugo \"\"le grand\"\"\";\"Ligne de niveau invalide : \xC2\xAB a;b \xC2\xBB\";;;;;\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
