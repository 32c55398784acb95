// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice says, as text: the number words, captions read aloud, the
// phrases of an instruction and the texts prepared ahead.

#include "core/game/levels.h"
#include "core/voice/speech.h"

#include <QtTest>

using namespace calimbra;

class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    // Every number of the abacus has its French word; nothing else has one.
    void numberWordsCoverZeroToTen_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("word");
        const char16_t *words[] = {u"zéro", u"un", u"deux", u"trois", u"quatre", u"cinq",
                                   u"six", u"sept", u"huit", u"neuf", u"dix"};
        for (int n = 0; n <= 10; ++n)
            QTest::addRow("%d", n) << n << QString::fromUtf16(words[n]);
        QTest::addRow("-1") << -1 << QString();
        QTest::addRow("11") << 11 << QString();
    }
    void numberWordsCoverZeroToTen()
    {
        QFETCH(int, n);
        QFETCH(QString, word);
        QCOMPARE(speech::numberWord(n), word);
    }

    // The LF CR line breaks of the labels are read as one blank.
    void captionsAreReadOnOneLine_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("said");
        QTest::addRow("LF CR") << QStringLiteral("Bravo !\n\rTu passes au niveau 3.")
                               << QStringLiteral("Bravo ! Tu passes au niveau 3.");
        QTest::addRow("CR LF, blanks") << QStringLiteral("  a\r\n  b \n") << QStringLiteral("a b");
        QTest::addRow("empty") << QString() << QString();
    }
    void captionsAreReadOnOneLine()
    {
        QFETCH(QString, caption);
        QFETCH(QString, said);
        QCOMPARE(speech::spokenText(caption), said);
    }

    // The number to build follows the instruction only when its caption is
    // a plain number of the abacus.
    void instructionIsFollowedByTheNumberShown_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("phrases");
        const QString placed = speech::spokenText(instructionOf(Activity::Representer));
        QTest::addRow("none") << QString() << QStringList{placed};
        QTest::addRow("7") << QStringLiteral("7") << QStringList{placed, QStringLiteral("sept")};
        QTest::addRow("10") << QStringLiteral("10") << QStringList{placed, QStringLiteral("dix")};
        QTest::addRow("0") << QStringLiteral("0") << QStringList{placed, QStringLiteral("zéro")};
        QTest::addRow("11") << QStringLiteral("11") << QStringList{placed};
        QTest::addRow("blank") << QStringLiteral(" 7") << QStringList{placed};
        QTest::addRow("sign") << QStringLiteral("+7") << QStringList{placed};
        QTest::addRow("not a number") << QStringLiteral("sept") << QStringList{placed};
    }
    void instructionIsFollowedByTheNumberShown()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, phrases);
        QCOMPARE(speech::instructionPhrases(instructionOf(Activity::Representer), shown), phrases);
    }

    void aNumberAloneIsItsWord()
    {
        QCOMPARE(speech::instructionPhrases({}, QStringLiteral("4")), QStringList{QStringLiteral("quatre")});
        QVERIFY(speech::instructionPhrases({}, {}).isEmpty());
    }

    // What is prepared ahead is what the voice says most: both instructions
    // exactly as they are said, and the eleven numbers.
    void preparedTextsAreTheInstructionsAndTheNumbers()
    {
        const QStringList texts = speech::preparedTexts();
        QCOMPARE(texts.size(), 13);
        QVERIFY(texts.contains(speech::instructionPhrases(instructionOf(Activity::Lire)).first()));
        QVERIFY(texts.contains(speech::instructionPhrases(instructionOf(Activity::Representer)).first()));
        for (int n = 0; n <= 10; ++n)
            QVERIFY(texts.contains(speech::numberWord(n)));
    }
};

QTEST_GUILESS_MAIN(TestSpeech)
#include "tst_speech.moc"
