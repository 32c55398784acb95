// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's desk without a window: the status rules at their
// boundaries, the periods, the results by activity and the level in words,
// the CSV of every round, the actions on real files under the player's lock
// and their journal, and the teacher code's hash. Links the core only.

#include "core/followup/desk.h"
#include "core/followup/status.h"
#include "core/followup/teachercode.h"
#include "core/players/paths.h"
#include "core/players/playerlock.h"
#include "core/players/playerstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

using namespace calimbra;
using namespace calimbra::followup;

Q_DECLARE_METATYPE(calimbra::followup::Status)

namespace {

const QDate today(2026, 12, 17);   // a Thursday

// Rounds given as (days before today, level, points), oldest first.
struct R
{
    int ago, level, points;
};
History historyOf(std::initializer_list<R> rounds)
{
    History h;
    h.readable = true;
    h.levelKnown = true;
    for (const R &r : rounds)
        h.rounds.append({today.addDays(-r.ago), r.level, 0, 5, r.points});
    h.level = h.rounds.isEmpty() ? 1 : h.rounds.constLast().level;
    return h;
}

// n rounds at one level, played `ago` days before today, none passed.
History stuckHistory(int n, int ago, int points = 5)
{
    History h = historyOf({});
    for (int i = 0; i < n; ++i)
        h.rounds.append({today.addDays(-ago), 3, 0, 6, points});
    return h;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QList<QByteArray> journalLines()
{
    const QString path = dataFolder() + u".calimbra-save/"_qs + QLatin1String(journalName);
    if (!QFile::exists(path))
        return {};
    QList<QByteArray> lines = readAll(path).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const QByteArray zoe = "Ton niveau :\n3\nTes résultats :\n"
                       "14-12-26 -> Niveau 2. Nombres 0 à 5 : 12 point(s).\n"
                       "15-12-26 -> Niveau 3. Nombres 0 à 6 : 6 point(s).\n";

} // namespace

class TestDesk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QDir(dataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(dataFolder()));
        writeFile(dataFolder() + u"Zoé"_qs, zoe);
    }

    // Each rule of the status on either side of its number (the defaults:
    // stuck 10 rounds or 14 days, falling 5 rounds by 3 points, idle 7 days,
    // progress within 14 days), and the order in which they are checked.
    void theStatusFollowsItsRulesAtEachBoundary_data()
    {
        QTest::addColumn<History>("history");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("word");
        QTest::newRow("no round") << historyOf({}) << Status::NeverPlayed << u"pas encore joué"_qs;
        QTest::newRow("last round 6 days ago") << historyOf({{6, 2, 5}}) << Status::Steady << u"régulier"_qs;
        QTest::newRow("last round 7 days ago") << historyOf({{7, 2, 5}}) << Status::Idle << u"n'a pas joué depuis 7 jours"_qs;
        QTest::newRow("idle before stuck") << stuckHistory(12, 9) << Status::Idle << u"n'a pas joué depuis 9 jours"_qs;
        QTest::newRow("9 rounds at one level") << stuckHistory(9, 0) << Status::Steady << u"régulier"_qs;
        QTest::newRow("10 rounds at one level") << stuckHistory(10, 0) << Status::NeedsHelp << u"à aider"_qs;
        QTest::newRow("a pass ends the run") << historyOf({{0, 3, 5}, {0, 3, 5}, {0, 3, 5}, {0, 3, 5}, {0, 3, 5},
                                                           {0, 3, 5}, {0, 3, 5}, {0, 3, 5}, {0, 3, 12}})
                                             << Status::Progressing << u"en progrès"_qs;
        QTest::newRow("level played since 13 days") << historyOf({{13, 3, 5}, {0, 3, 5}}) << Status::Steady << u"régulier"_qs;
        QTest::newRow("level played since 14 days") << historyOf({{14, 3, 5}, {0, 3, 5}}) << Status::NeedsHelp << u"à aider"_qs;
        QTest::newRow("points down by 2.8") << historyOf({{1, 4, 9}, {1, 4, 9}, {1, 4, 9}, {1, 4, 9}, {1, 4, 9},
                                                         {0, 5, 6}, {0, 5, 7}, {0, 5, 6}, {0, 5, 6}, {0, 5, 6}})
                                            << Status::Steady << u"régulier"_qs;
        QTest::newRow("points down by 3") << historyOf({{1, 4, 9}, {1, 4, 9}, {1, 4, 9}, {1, 4, 9}, {1, 4, 9},
                                                       {0, 5, 6}, {0, 5, 6}, {0, 5, 6}, {0, 5, 6}, {0, 6, 6}})
                                          << Status::NeedsHelp << u"à aider"_qs;
        QTest::newRow("a level passed 13 days ago") << historyOf({{13, 2, 10}, {0, 3, 5}}) << Status::Progressing
                                                    << u"en progrès"_qs;
        QTest::newRow("a level passed 14 days ago") << historyOf({{14, 2, 10}, {0, 3, 5}}) << Status::Steady
                                                    << u"régulier"_qs;
        QTest::newRow("rounds after the day read are not looked at")
            << historyOf({{3, 2, 5}, {-2, 2, 12}}) << Status::Steady << u"régulier"_qs;
        History unreadable;
        unreadable.reason = u"Fichier illisible : accès refusé"_qs;
        QTest::newRow("unreadable file") << unreadable << Status::Unreadable << u"fiche illisible"_qs;
    }
    void theStatusFollowsItsRulesAtEachBoundary()
    {
        QFETCH(History, history);
        QFETCH(Status, status);
        QFETCH(QString, word);
        const StatusReading reading = statusOf(history, StatusRules(), today);
        QCOMPARE(reading.status, status);
        QCOMPARE(reading.word, word);
    }

    // The reasons name what the teacher can check; the teacher's own numbers
    // move the boundaries.
    void theReasonsAndTheTeachersNumbers()
    {
        QCOMPARE(statusOf(stuckHistory(10, 0), StatusRules(), today).reason,
                 u"Niveau 3 joué 10 fois sans être réussi, depuis le 17/12/2026."_qs);
        const History falling = historyOf({{1, 4, 9}, {1, 4, 9}, {0, 5, 2}, {0, 5, 3}});
        QCOMPARE(statusOf(falling, StatusRules{.fallingRounds = 2}, today).reason,
                 u"Points en baisse : 2,5 en moyenne sur les 2 dernières parties, contre 9,0 avant."_qs);
        QCOMPARE(statusOf(stuckHistory(4, 0), StatusRules{.stuckRounds = 4}, today).status, Status::NeedsHelp);
        QCOMPARE(statusOf(historyOf({{2, 2, 5}}), StatusRules{.idleDays = 2}, today).word,
                 u"n'a pas joué depuis 2 jours"_qs);
    }

    // The rules' numbers go to the settings under readable keys and come
    // back; a value out of range or not a number keeps the default.
    void theRulesAreKeptInTheSettings()
    {
        const QString path = QDir::home().filePath(u"rules.conf"_qs);
        {
            QSettings settings(path, QSettings::IniFormat);
            writeRules(settings, StatusRules{.stuckRounds = 8, .idleDays = 5});
        }
        QVERIFY(readAll(path).contains("aider_parties_au_meme_niveau=8"));
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(readRules(settings), (StatusRules{.stuckRounds = 8, .idleDays = 5}));
        settings.setValue(u"suivi/absent_jours"_qs, 0);
        settings.setValue(u"suivi/baisse_points"_qs, u"beaucoup"_qs);
        QCOMPARE(readRules(settings), (StatusRules{.stuckRounds = 8}));
        QVERIFY(rulesText(StatusRules()).join(u' ').contains(u"10 parties au même niveau"_qs));
    }

    // The week runs Monday to Sunday, the month its calendar days, the
    // school year 1 September to 31 August; a range is read either way round.
    void thePeriodsHaveTheirDays()
    {
        QCOMPARE(periodOf(Period::Week, today), (Period{Period::Week, QDate(2026, 12, 14), QDate(2026, 12, 20)}));
        QCOMPARE(periodOf(Period::Month, QDate(2028, 2, 3)), (Period{Period::Month, QDate(2028, 2, 1), QDate(2028, 2, 29)}));
        QCOMPARE(periodOf(Period::SchoolYear, today), (Period{Period::SchoolYear, QDate(2026, 9, 1), QDate(2027, 8, 31)}));
        QCOMPARE(periodOf(Period::SchoolYear, QDate(2027, 8, 31)).from, QDate(2026, 9, 1));
        QCOMPARE(periodOf(Period::Range, today, QDate(2026, 12, 10), QDate(2026, 12, 1)),
                 (Period{Period::Range, QDate(2026, 12, 1), QDate(2026, 12, 10)}));
        QCOMPARE(periodText(periodOf(Period::SchoolYear, today)), u"année scolaire 2026-2027"_qs);
        QCOMPARE(periodText(periodOf(Period::Week, today)), u"du 14/12/2026 au 20/12/2026"_qs);
        QCOMPARE(periodText(Period()), u"toutes les parties"_qs);

        const History h = historyOf({{4, 1, 5}, {3, 1, 6}, {0, 1, 7}});   // 13, 14, 17 December
        const QList<RoundRecord> week = roundsIn(h.rounds, periodOf(Period::Week, today));
        QCOMPARE(week.size(), 2);
        QCOMPARE(week.constFirst().date, QDate(2026, 12, 14));
        QCOMPARE(statusDay(periodOf(Period::Range, today, QDate(2026, 12, 1), QDate(2026, 12, 10)), today),
                 QDate(2026, 12, 10));
        QCOMPARE(statusDay(periodOf(Period::SchoolYear, today), today), today);
    }

    // Results by activity and abacus kind follow the level table; the level
    // reached is said in plain words from the highest level passed.
    void activitiesAndTheLevelInWords()
    {
        const History h = historyOf({{5, 1, 12}, {4, 2, 6}, {3, 2, 11}, {2, 3, 10}, {1, 14, 4}, {0, 14, 10}});
        const QList<ActivityResult> results = resultsByActivity(h.rounds);
        QCOMPARE(results.size(), 3);
        QCOMPARE(results[0].activity, Activity::Lire);
        QCOMPARE(results[0].kind, 1);
        QCOMPARE(results[0].rounds, 2);
        QCOMPARE(results[0].passed, 2);
        QCOMPARE(results[1].activity, Activity::Representer);
        QCOMPARE(results[1].meanPoints, 8.5);
        QCOMPARE(results[2].activity, Activity::Lire2);
        QCOMPARE(results[2].kind, 2);
        QCOMPARE(kindText(2), u"barre au milieu"_qs);

        QCOMPARE(levelWords(6, historyOf({{1, 4, 12}, {0, 5, 10}}).rounds),
                 u"Sait lire les nombres jusqu'à 7 sur le boulier. S'exerce maintenant à représenter les nombres "
                 "jusqu'à 7 sur le boulier."_qs);
        QCOMPARE(levelWords(1, {}), u"Commence maintenant à lire les nombres jusqu'à 5 sur le boulier."_qs);
        QVERIFY(levelWords(15, historyOf({{0, 14, 10}}).rounds)
                    .startsWith(u"Sait lire les nombres jusqu'à 5 répartis des deux côtés de la barre. S'exerce"_qs));
        QVERIFY(levelWords(33, historyOf({{0, 32, 10}}).rounds).endsWith(u"A réussi tous les niveaux de Calimbra."_qs));
    }

    // One row per round of the period, child first, ISO dates, the activity
    // and kind from the level table, "oui"/"non" for passed.
    void theLongCsvHasOneRowPerRound()
    {
        PlayerRow z{u"Zoé"_qs, "Zoé", historyOf({{10, 1, 12}, {0, 14, 4}})};
        PlayerRow n{u"0612;x"_qs, "0612;x", historyOf({{0, 2, 10}})};
        PlayerRow broken{u"Léo"_qs, "Léo", History()};
        const QByteArray csv = roundsCsv({z, n, broken}, periodOf(Period::Week, today));
        QCOMPARE(csv, QByteArray("\xEF\xBB\xBF"
                                 "\xC3\x89l\xC3\xA8ve;Date;Niveau;Activit\xC3\xA9;Boulier;Nombres;Points;R\xC3\xA9ussie\r\n"
                                 "\xE2\x81\xA0Zo\xC3\xA9;2026-12-17;14;Lire 2;barre au milieu;0 \xC3\xA0 5;4;non\r\n"
                                 "\"\xE2\x81\xA0" "0612;x\";2026-12-17;2;Repr\xC3\xA9senter;but\xC3\xA9" "e \xC3\xA0 gauche;"
                                 "0 \xC3\xA0 5;10;oui\r\n"));
    }

    // A level set from the desk: the file keeps every result line, gets the
    // new level line, and the journal says who, when and what.
    void settingALevelRewritesTheFileAndLogsIt()
    {
        const DeskResult result = setPlayerLevel(nativeDataFolder(), "Zoé", 7);
        QCOMPARE(result.outcome, DeskOutcome::Done);
        QCOMPARE(result.text, u"Zoé joue maintenant au niveau 7."_qs);
        QCOMPARE(readAll(dataFolder() + u"Zoé"_qs), QByteArray(zoe).replace("\n3\n", "\n7\n"));
        const QList<QByteArray> lines = journalLines();
        QCOMPARE(lines.size(), 1);
        const QList<QByteArray> fields = lines[0].split('\t');
        QCOMPARE(fields.size(), 5);
        QVERIFY(QDateTime::fromString(QString::fromUtf8(fields[0]), Qt::ISODate).isValid());
        QVERIFY(fields[1].contains('@'));
        QCOMPARE(fields.mid(2), (QList<QByteArray>{"niveau", "Zoé", "3 -> 7"}));
        QCOMPARE(setPlayerLevel(nativeDataFolder(), "Zoé", 0).outcome, DeskOutcome::Invalid);
        QCOMPARE(setPlayerLevel(nativeDataFolder(), "Absent", 2).outcome, DeskOutcome::Gone);
        QVERIFY(!QFile::exists(dataFolder() + u"Absent"_qs));
        QCOMPARE(journalLines().size(), 1);
    }

    // While a round of the child is being saved (its lock held), every
    // action is refused and changes nothing.
    void everyActionIsRefusedWhileARoundIsBeingSaved()
    {
        const std::optional<PlayerLock> saving = PlayerLock::take(nativeDataFolder(), "Zoé");
        QVERIFY(saving);
        const auto none = std::chrono::milliseconds(0);
        QCOMPARE(setPlayerLevel(nativeDataFolder(), "Zoé", 5, none).outcome, DeskOutcome::Busy);
        QCOMPARE(renamePlayer(nativeDataFolder(), "Zoé", u"Zoée"_qs, none).outcome, DeskOutcome::Busy);
        const DeskResult archived = archivePlayer(nativeDataFolder(), "Zoé", u"2026-2027"_qs, none);
        QCOMPARE(archived.outcome, DeskOutcome::Busy);
        QCOMPARE(archived.text, u"Une partie de Zoé est en train d'être enregistrée : rien n'a été changé. "
                                "Réessayez dans un instant."_qs);
        QCOMPARE(readAll(dataFolder() + u"Zoé"_qs), zoe);
        QVERIFY(!QFile::exists(dataFolder() + u"Zoée"_qs));
        QVERIFY(journalLines().isEmpty());
    }

    // A rename moves the file whole and never replaces another child's; a
    // name that cannot be a player's is refused with its reason; a control
    // character in a name is escaped in the journal.
    void renamingNeverReplacesAnotherChild()
    {
        writeFile(dataFolder() + u"Léa"_qs, "Ton niveau :\n2\n");
        QCOMPARE(renamePlayer(nativeDataFolder(), "Zoé", u"Léa"_qs).outcome, DeskOutcome::Taken);
        QCOMPARE(readAll(dataFolder() + u"Léa"_qs), QByteArray("Ton niveau :\n2\n"));
        for (const QString &bad : {u""_qs, u"  "_qs, u".."_qs, u"a/b"_qs, u".cachée"_qs, QString(300, u'x')})
            QCOMPARE(renamePlayer(nativeDataFolder(), "Zoé", bad).outcome, DeskOutcome::Invalid);

        const DeskResult result = renamePlayer(nativeDataFolder(), "Zoé", u"Zoé\nB"_qs);
        QCOMPARE(result.outcome, DeskOutcome::Done);
        QVERIFY(!QFile::exists(dataFolder() + u"Zoé"_qs));
        QCOMPARE(readAll(dataFolder() + u"Zoé\nB"_qs), zoe);
        const QList<QByteArray> lines = journalLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].endsWith("\trenomm\xC3\xA9\tZo\xC3\xA9\t-> Zo\xC3\xA9\\x0aB"), lines[0].constData());
    }

    // Archiving moves the file into Archives/<year>/, where the follow-up
    // reads it as a class; the class no longer lists it; a second child of
    // that name in the same archive is refused.
    void archivingMovesTheFileWhereTheFollowUpReadsIt()
    {
        QCOMPARE(schoolYearName(today), u"2026-2027"_qs);
        QCOMPARE(schoolYearName(QDate(2027, 8, 31)), u"2026-2027"_qs);
        const DeskResult result = archivePlayer(nativeDataFolder(), "Zoé", u"2026-2027"_qs);
        QCOMPARE(result.outcome, DeskOutcome::Done);
        QVERIFY(readClass(nativeDataFolder()).rows.isEmpty());
        const ClassReading archive = readClass(archiveFolder(nativeDataFolder(), u"2026-2027"_qs));
        QCOMPARE(archive.rows.size(), 1);
        QCOMPARE(archive.rows[0].history.rounds.size(), 2);
        QCOMPARE(archiveNames(nativeDataFolder()), QStringList{u"2026-2027"_qs});

        writeFile(dataFolder() + u"Zoé"_qs, "Ton niveau :\n1\n");
        QCOMPARE(archivePlayer(nativeDataFolder(), "Zoé", u"2026-2027"_qs).outcome, DeskOutcome::Taken);
        QCOMPARE(readAll(dataFolder() + u"Zoé"_qs), QByteArray("Ton niveau :\n1\n"));
        QCOMPARE(archivePlayer(nativeDataFolder(), "Zoé", u"../x"_qs).outcome, DeskOutcome::Invalid);
        QCOMPARE(journalLines().size(), 1);
        QVERIFY(journalLines()[0].endsWith("\tarchiv\xC3\xA9\tZo\xC3\xA9\t-> Archives/2026-2027"));
    }

    // PBKDF2-HMAC-SHA-256 gives the published test vectors (RFC 7914,
    // section 11).
    void pbkdf2GivesThePublishedVectors()
    {
        QCOMPARE(pbkdf2Sha256("passwd", "salt", 1, 64).toHex(),
                 QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"));
        QCOMPARE(pbkdf2Sha256("Password", "NaCl", 80000, 64).toHex(),
                 QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"));
    }

    // The code is stored as a salted hash, never as itself: the right code
    // matches, a wrong one or a damaged hash does not, two hashes of one
    // code differ by their salt.
    void theCodeIsStoredAsASaltedHash()
    {
        const QString hash = hashCode(u"soleil 42"_qs);
        QVERIFY(hash.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(codeIterations)));
        QVERIFY(!hash.contains(u"soleil"_qs));
        QVERIFY(codeMatches(hash, u"soleil 42"_qs));
        QVERIFY(!codeMatches(hash, u"soleil 43"_qs));
        QVERIFY(!codeMatches(hash, QString()));
        QVERIFY(hashCode(u"soleil 42"_qs) != hash);
        QVERIFY(!codeMatches(u"soleil 42"_qs, u"soleil 42"_qs));
        QVERIFY(!codeMatches(QString(hash).replace(u"sha256"_qs, u"md5"_qs), u"soleil 42"_qs));

        const QString path = QDir::home().filePath(u"code.conf"_qs);
        {
            QSettings settings(path, QSettings::IniFormat);
            storeCode(settings, hash);
        }
        QVERIFY(!readAll(path).contains("soleil"));
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(storedCode(settings), hash);
        storeCode(settings, QString());
        QVERIFY(storedCode(settings).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDesk)
#include "tst_desk.moc"
