// SPDX-License-Identifier: GPL-3.0-or-later
// The languages' table: the codes read from settings and from the system's
// preferred languages, the fallback to French, the number words.

#include "core/language/language.h"
#include "core/voice/speech.h"

#include <QSet>
#include <QtTest>

using namespace calimbra;

Q_DECLARE_METATYPE(calimbra::Language)

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // A language code, alone or as the head of a locale name, in any case.
    void codesNameTheirLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Language>("language");
        QTest::addRow("fr") << QStringLiteral("fr") << Language::French;
        QTest::addRow("en_GB") << QStringLiteral("en_GB") << Language::English;
        QTest::addRow("es-419") << QStringLiteral("es-419") << Language::Spanish;
        QTest::addRow("de_AT.UTF-8") << QStringLiteral("de_AT.UTF-8") << Language::German;
        QTest::addRow("IT") << QStringLiteral("IT") << Language::Italian;
        QTest::addRow("fr_BE@euro") << QStringLiteral("fr_BE@euro") << Language::French;
    }
    void codesNameTheirLanguage()
    {
        QFETCH(QString, code);
        QFETCH(Language, language);
        const std::optional<Language> found = languageOfCode(code);
        QVERIFY(found);
        QCOMPARE(*found, language);
    }

    // Anything else names no language: Calimbra then speaks French.
    void otherCodesNameNone_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addRow("empty") << QString();
        QTest::addRow("C") << QStringLiteral("C");
        QTest::addRow("POSIX") << QStringLiteral("POSIX");
        QTest::addRow("Dutch") << QStringLiteral("nl_NL");
        QTest::addRow("three letters") << QStringLiteral("eng");
        QTest::addRow("a word") << QStringLiteral("english");
        QTest::addRow("blank first") << QStringLiteral(" en");
        QTest::addRow("other separator") << QStringLiteral("en/GB");
    }
    void otherCodesNameNone()
    {
        QFETCH(QString, code);
        QVERIFY(!languageOfCode(code));
    }

    // The first preferred language that Calimbra speaks wins; none: French.
    void theFirstSpokenPreferenceWins()
    {
        QCOMPARE(languageOfPreferences({QStringLiteral("nl-NL"), QStringLiteral("de-DE"), QStringLiteral("en-US")}),
                 Language::German);
        QCOMPARE(languageOfPreferences({QStringLiteral("nl-NL"), QStringLiteral("pt-BR")}), Language::French);
        QCOMPARE(languageOfPreferences({}), Language::French);
    }

    // Each language has eleven different words for 0 to 10, and the voice
    // says those of the language shown.
    void eachLanguageHasItsNumberWords()
    {
        QCOMPARE(languageTable().front().language, Language::French);
        for (const LanguageRow &row : languageTable()) {
            QSet<QString> words;
            for (const char16_t *word : row.numberWords)
                words.insert(QString::fromUtf16(word));
            QCOMPARE(words.size(), 11);
            QVERIFY(!words.contains(QString()));
            setShownLanguage(row.language);
            QCOMPARE(shownLanguage(), row.language);
            QCOMPARE(speech::numberWord(5), QString::fromUtf16(row.numberWords[5]));
        }
        setShownLanguage(Language::French);
        QCOMPARE(speech::numberWord(7), QStringLiteral("sept"));
    }
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
