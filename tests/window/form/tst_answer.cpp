// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry and checking: the verdict of every change of the typed text,
// the key filter, validation (once per exercise, the empty field, the red
// field), the thumb and the count of active balls, and the learning mode.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/gamesteps.h"
#include "common/playerfiles.h"
#include "common/roundsteps.h"
#include "core/players/paths.h"
#include "core/exercises/draw.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace calimbra;

namespace {
const QColor white(0xFF, 0xFF, 0xFF);
const QColor green(0x00, 0xFF, 0x00);
const QColor orange(0xFF, 0x78, 0x00);
const QColor normalField(0xFF, 0x9C, 0xFF);
const QColor redField(0xDD, 0x00, 0x00);
const QString nothingWritten = QStringLiteral("Tu n'as rien écrit");

QColor fieldColour(const TForm1 &form)
{
    return ui(form).Edit1->palette().color(QPalette::Base);
}

// A player at `level` starts a round; its clock is driven by hand, if at all.
void startRound(TForm1 &form, int level)
{
    form.inscrit(QStringLiteral("Zoé"), QString::number(level), nativeDataFolder());
    roundsteps::choose(form, QStringLiteral("Zoé"));
    form.BitBtn1Click();
    form.commenceClick();
    ui(form).Timer2->stop();
}

// A reading exercise of a round asking n: level 11 reads 1..10, and
// exercises are drawn until one asks n.
void openReading(TForm1 &form, int n)
{
    startRound(form, 11);
    gamesteps::openUntil(form.game(), Activity::Lire, 0, 10, n);
}

// Types as the child does: every character goes through the key filter.
// '\b' is the backspace key.
void type(TForm1 &form, const QString &keys)
{
    QTest::keyClicks(ui(form).Edit1, keys);
}

void pressEnter(TForm1 &form)
{
    QTest::keyClick(ui(form).Edit1, Qt::Key_Return);
}

// Lays out n with clicks on the pieces, as the child builds it.
void buildWithClicks(TForm1 &form, int n)
{
    if (form.game().abacus().typeBoulier == 1) {
        if (n > 0)
            QTest::mouseClick(ui(form).ball(n), Qt::LeftButton);
        return;
    }
    if (n >= 5)
        QTest::mouseClick(form.game().abacus().typeBoulier == 3 ? ui(form).Quinte1 : ui(form).Image1, Qt::LeftButton);
    const int units = n >= 5 ? n - 5 : n;
    if (units > 0)
        QTest::mouseClick(ui(form).ball(5 + units), Qt::LeftButton);
}
} // namespace

class TestAnswer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        playerfiles::freshDataFolder();
        dialogs.messages.clear();
    }

    void typedAnswersAreJudgedAtOnce_data();
    void typedAnswersAreJudgedAtOnce();
    void keyFilterPassesOnlyDigitsBackspaceAndEnter();
    void aRightAnswerScoresOnceAndTheNextExerciseComesAfterThePause();
    void validatingAnEmptyFieldShowsTheMessage();
    void refusedValidationStaysRedUntilAnAnswerScores();
    void thumbJudgesTheBallsBuilt_data();
    void thumbJudgesTheBallsBuilt();
    void onlyShownPiecesCount();
    void learningModeJudgesButNeverScores();
    void pastedTextIsAllDigitsOrNothing();

private:
    DialogRecorder dialogs;
};

void TestAnswer::typedAnswersAreJudgedAtOnce_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("verdict");
    QTest::newRow("7 for 7") << 7 << "7" << "7" << green;
    QTest::newRow("07 for 7") << 7 << "07" << "07" << orange;
    QTest::newRow("70 for 7") << 7 << "70" << "70" << orange;
    QTest::newRow("1 for 10") << 10 << "1" << "1" << orange;
    QTest::newRow("10 for 10") << 10 << "10" << "10" << green;
    QTest::newRow("right, then erased") << 7 << "7\b" << "" << green;
    QTest::newRow("wrong, then erased") << 7 << "8\b" << "" << orange;
    QTest::newRow("wrong corrected") << 7 << "9\b7" << "7" << green;
    QTest::newRow("letters, blanks and signs never appear") << 7 << "a 7-+.,x/" << "7" << green;
    QTest::newRow("only refused keys") << 3 << "ab -" << "" << white;
}

// Every change is judged; then Enter validates a non-empty answer: a green
// one scores, any other turns the field red. Enter on an empty field does
// nothing at all.
void TestAnswer::typedAnswersAreJudgedAtOnce()
{
    QFETCH(int, n);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QColor, verdict);
    TForm1 form;
    openReading(form, n);
    type(form, keys);
    QCOMPARE(ui(form).Edit1->text(), text);
    QCOMPARE(ui(form).Shape1->brushColor(), verdict);

    pressEnter(form);
    const bool scores = !text.isEmpty() && verdict == green;
    const bool refused = !text.isEmpty() && verdict != green;
    QCOMPARE(form.game().points(), scores ? 1 : 0);
    QCOMPARE(ui(form).Timer3->isActive(), scores);
    QCOMPARE(fieldColour(form), refused ? redField : normalField);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(ui(form).Edit1->text(), text);
}

// The filter itself, whatever the field's validator would do after it.
void TestAnswer::keyFilterPassesOnlyDigitsBackspaceAndEnter()
{
    TForm1 form;
    openReading(form, 5);
    QString passed;
    for (char16_t c = 1; c < 0x300; ++c) {
        QChar key(c);
        form.Edit1KeyPress(key);
        if (!key.isNull()) {
            QCOMPARE(key, QChar(c));
            passed += key;
        }
    }
    QCOMPARE(passed, QStringLiteral("\b\r0123456789"));
    QVERIFY(dialogs.messages.isEmpty());   // Enter on the empty field did nothing
}

void TestAnswer::aRightAnswerScoresOnceAndTheNextExerciseComesAfterThePause()
{
    TForm1 form;
    openReading(form, 7);
    form.lescore(0);
    const QImage scoreBefore = *ui(form).gauge->surface();

    type(form, QStringLiteral("7"));
    pressEnter(form);
    pressEnter(form);
    form.BitBtn5Click();
    type(form, QStringLiteral("\b7"));
    pressEnter(form);

    QCOMPARE(form.game().points(), 1);
    QCOMPARE(form.game().reponseValidee(), 1);
    QVERIFY(*ui(form).gauge->surface() != scoreBefore);   // the score is redrawn at once
    QVERIFY(ui(form).Timer3->isActive());
    QCOMPARE(ui(form).Timer3->interval(), 100);
    QCOMPARE(form.game().compteurAttente(), 0);

    for (int tick = 1; tick <= 4; ++tick)
        form.Timer3Timer();
    QCOMPARE(form.game().nombre(), 7);
    QCOMPARE(ui(form).Shape1->brushColor(), green);
    form.Timer3Timer();
    QVERIFY(!ui(form).Timer3->isActive());
    QCOMPARE(form.game().reponseValidee(), 0);
    QVERIFY(form.game().nombre() != 7);
    QCOMPARE(ui(form).Shape1->brushColor(), white);
    QCOMPARE(ui(form).Edit1->text(), QString());
    QCOMPARE(form.game().points(), 1);
}

// The button on an empty field gives the message and keeps the exercise open
// (a right answer typed afterwards still scores); Enter there does nothing.
void TestAnswer::validatingAnEmptyFieldShowsTheMessage()
{
    TForm1 form;
    openReading(form, 4);
    type(form, QStringLiteral("4\b"));
    pressEnter(form);
    QVERIFY(dialogs.messages.isEmpty());
    ui(form).BitBtn5->setEnabled(true);
    ui(form).BitBtn5->click();
    QCOMPARE(dialogs.messages, QStringList{nothingWritten});
    QCOMPARE(ui(form).Shape1->brushColor(), green);   // the last verdict stays
    QCOMPARE(fieldColour(form), normalField);
    QCOMPARE(form.game().points(), 0);

    type(form, QStringLiteral("4"));
    form.BitBtn5Click();
    QCOMPARE(form.game().points(), 1);
}

// A refused validation turns the field red, and it stays red until an answer
// is scored: "Vérifier" before the thumb in "representer" (no verdict yet),
// then a wrong placement; the right one brings the field back. In a reading
// round the same: a wrong number validated, another wrong one, then the right one.
void TestAnswer::refusedValidationStaysRedUntilAnAnswerScores()
{
    TForm1 form;
    startRound(form, 12);   // "representer", 1..10
    QVERIFY(!ui(form).Image11->isHidden());
    form.BitBtn5Click();
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(fieldColour(form), redField);
    QCOMPARE(form.game().points(), 0);
    QCOMPARE(form.game().reponseValidee(), 0);
    form.afficherNombreStandard(form.game().nombre() - 1);
    form.Image11Click();
    QCOMPARE(fieldColour(form), redField);
    form.afficherNombreStandard(form.game().nombre());
    form.Image11Click();
    QCOMPARE(form.game().points(), 1);
    QCOMPARE(fieldColour(form), normalField);

    TForm1 reading;
    openReading(reading, 6);
    type(reading, QStringLiteral("5"));
    pressEnter(reading);
    QCOMPARE(fieldColour(reading), redField);
    type(reading, QStringLiteral("\b8"));
    pressEnter(reading);
    QCOMPARE(fieldColour(reading), redField);
    type(reading, QStringLiteral("\b6"));
    pressEnter(reading);
    QCOMPARE(reading.game().points(), 1);
    QCOMPARE(fieldColour(reading), normalField);
}

void TestAnswer::thumbJudgesTheBallsBuilt_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("level");   // a level of "representer" on that kind
    QTest::newRow("kind 1") << 1 << 12;
    QTest::newRow("kind 2") << 2 << 24;
    QTest::newRow("kind 3") << 3 << 32;
}

// In a round, a placement one short is refused (orange, red field), the
// right one built by clicking the pieces scores.
void TestAnswer::thumbJudgesTheBallsBuilt()
{
    QFETCH(int, kind);
    QFETCH(int, level);
    TForm1 form;
    startRound(form, level);
    QCOMPARE(form.game().abacus().typeBoulier, kind);
    for (int exercise = 0; exercise < 6; ++exercise) {
        const int n = form.game().nombre();
        buildWithClicks(form, n - 1);
        QTest::mouseClick(ui(form).Image11, Qt::LeftButton);
        QCOMPARE(ui(form).Shape1->brushColor(), orange);
        QCOMPARE(fieldColour(form), redField);
        QCOMPARE(form.game().points(), exercise);

        form.PositionInitialeBoulier();
        buildWithClicks(form, n);
        QCOMPARE(form.compterPoints(), n);
        QTest::mouseClick(ui(form).Image11, Qt::LeftButton);
        QCOMPARE(ui(form).Shape1->brushColor(), green);
        QCOMPARE(form.game().points(), exercise + 1);
        QCOMPARE(fieldColour(form), normalField);
        for (int tick = 0; tick < Game::pauseTicks; ++tick)
            form.Timer3Timer();   // the pause, then the next number
    }
}

// Kind 3: the five-ball piece and two balls on the right make 7; the hidden
// balls 1..5 do not count, whatever their marks.
void TestAnswer::onlyShownPiecesCount()
{
    TForm1 form;
    form.afficherNombreStandard(5);   // kind 1: balls 1..5 active
    form.game().chooseKind(3);        // they stay so, hidden beside the piece
    form.PositionInitialeBoulier();
    for (int i = 1; i <= 5; ++i)
        QVERIFY(ui(form).ball(i)->isHidden() && ui(form).ball(i)->hint() == u"1");
    form.deplaceBoulesGauches(5);
    form.deplaceBoulesDroites(2);
    QCOMPARE(form.compterPoints(), 7);
    form.deplaceBoulesGauches(0);
    QCOMPARE(form.compterPoints(), 2);
}

// In the learning mode the verdict colours change but nothing is ever
// scored, refused or announced.
void TestAnswer::learningModeJudgesButNeverScores()
{
    TForm1 form;
    form.Button11Click();
    form.Button7Click();   // "Lire"
    gamesteps::openUntil(form.game(), Activity::Lire, 0, 10, 6);
    pressEnter(form);
    form.BitBtn5Click();
    QVERIFY(dialogs.messages.isEmpty());
    type(form, QStringLiteral("6"));
    QCOMPARE(ui(form).Shape1->brushColor(), green);
    pressEnter(form);
    form.BitBtn5Click();
    type(form, QStringLiteral("\b5"));
    QCOMPARE(ui(form).Shape1->brushColor(), orange);
    form.BitBtn5Click();

    form.Button8Click();   // "Représenter"
    buildWithClicks(form, form.game().nombre());
    form.Image11Click();
    QCOMPARE(ui(form).Shape1->brushColor(), green);

    QCOMPARE(form.game().points(), 0);
    QCOMPARE(form.game().reponseValidee(), 0);
    QVERIFY(!ui(form).Timer3->isActive());
    QCOMPARE(fieldColour(form), normalField);
    QVERIFY(dialogs.messages.isEmpty());
}

// Pasted text skips the key filter: it enters whole when it is all digits,
// and is then judged like typed text; any other text is refused whole.
void TestAnswer::pastedTextIsAllDigitsOrNothing()
{
    TForm1 form;
    openReading(form, 7);
    ui(form).Edit1->insert(QStringLiteral("7a"));
    QCOMPARE(ui(form).Edit1->text(), QString());
    QCOMPARE(ui(form).Shape1->brushColor(), white);
    ui(form).Edit1->insert(QStringLiteral("7"));
    QCOMPARE(ui(form).Edit1->text(), QStringLiteral("7"));
    QCOMPARE(ui(form).Shape1->brushColor(), green);
}

QTEST_MAIN(TestAnswer)
#include "tst_answer.moc"
