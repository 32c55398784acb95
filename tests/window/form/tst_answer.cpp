// SPDX-License-Identifier: GPL-3.0-or-later
// Answer entry and checking: the verdict of every change of the typed text,
// the key filter, validation (once per exercise, the empty field, the red
// field), the thumb and the count of active balls, and the learning mode.

#include "common/dialogrecorder.h"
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
    return form.Edit1->palette().color(QPalette::Base);
}

// A reading exercise asking n, opened as a round would open it.
void openReading(TForm1 &form, int n)
{
    form.game().activite = QStringLiteral("lire");
    form.game().nombre = form.game().nombrePrecedent = n;
    form.Entree->hide();
    form.Edit1->show();
    form.Edit1->clear();
    form.Shape1->setBrushColor(white);
    form.game().reponseValidee = 0;
}

// Types as the child does: every character goes through the key filter.
// '\b' is the backspace key.
void type(TForm1 &form, const QString &keys)
{
    QTest::keyClicks(form.Edit1, keys);
}

void pressEnter(TForm1 &form)
{
    QTest::keyClick(form.Edit1, Qt::Key_Return);
}

// Lays out n with clicks on the pieces, as the child builds it.
void buildWithClicks(TForm1 &form, int n)
{
    if (form.game().abacus.typeBoulier == 1) {
        if (n > 0)
            QTest::mouseClick(form.ball(n), Qt::LeftButton);
        return;
    }
    if (n >= 5)
        QTest::mouseClick(form.game().abacus.typeBoulier == 3 ? form.Quinte1 : form.Image1, Qt::LeftButton);
    const int units = n >= 5 ? n - 5 : n;
    if (units > 0)
        QTest::mouseClick(form.ball(5 + units), Qt::LeftButton);
}
} // namespace

class TestAnswer : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {

        dialogs.messages.clear();
    }

    void typedAnswersAreJudgedAtOnce_data();
    void typedAnswersAreJudgedAtOnce();
    void keyFilterPassesOnlyDigitsBackspaceAndEnter();
    void aRightAnswerScoresOnceAndTheNextExerciseComesAfterThePause();
    void validatingAnEmptyFieldShowsTheMessage();
    void refusedValidationStaysRedIntoTheNextReading();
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
    QCOMPARE(form.Edit1->text(), text);
    QCOMPARE(form.Shape1->brushColor(), verdict);

    pressEnter(form);
    const bool scores = !text.isEmpty() && verdict == green;
    const bool refused = !text.isEmpty() && verdict != green;
    QCOMPARE(form.game().points, scores ? 1 : 0);
    QCOMPARE(form.Timer3->isActive(), scores);
    QCOMPARE(fieldColour(form), refused ? redField : normalField);
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(form.Edit1->text(), text);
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
    form.game().nombreMin = 0;
    form.game().nombreMax = 10;
    openReading(form, 7);
    form.lescore(0);
    const QImage scoreBefore = *form.gauge->surface();

    type(form, QStringLiteral("7"));
    pressEnter(form);
    pressEnter(form);
    form.BitBtn5Click();
    type(form, QStringLiteral("\b7"));
    pressEnter(form);

    QCOMPARE(form.game().points, 1);
    QCOMPARE(form.game().reponseValidee, 1);
    QVERIFY(*form.gauge->surface() != scoreBefore);   // the score is redrawn at once
    QVERIFY(form.Timer3->isActive());
    QCOMPARE(form.Timer3->interval(), 100);
    QCOMPARE(form.game().compteurAttente, 0);

    for (int tick = 1; tick <= 4; ++tick)
        form.Timer3Timer();
    QCOMPARE(form.game().nombre, 7);
    QCOMPARE(form.Shape1->brushColor(), green);
    form.Timer3Timer();
    QVERIFY(!form.Timer3->isActive());
    QCOMPARE(form.game().reponseValidee, 0);
    QVERIFY(form.game().nombre != 7);
    QCOMPARE(form.Shape1->brushColor(), white);
    QCOMPARE(form.Edit1->text(), QString());
    QCOMPARE(form.game().points, 1);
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
    form.BitBtn5->setEnabled(true);
    form.BitBtn5->click();
    QCOMPARE(dialogs.messages, QStringList{nothingWritten});
    QCOMPARE(form.Shape1->brushColor(), green);   // the last verdict stays
    QCOMPARE(fieldColour(form), normalField);
    QCOMPARE(form.game().points, 0);

    form.game().activite = QStringLiteral("lire2");
    form.BitBtn5Click();
    QCOMPARE(dialogs.messages.size(), 2);

    type(form, QStringLiteral("4"));
    form.BitBtn5Click();
    QCOMPARE(form.game().points, 1);
}

// "Vérifier" before the thumb in "representer" finds no verdict: the hidden
// field turns red and is still red in the next reading exercise, until a
// right answer is scored.
void TestAnswer::refusedValidationStaysRedIntoTheNextReading()
{
    TForm1 form;
    form.Entree->hide();
    form.game().activite = QStringLiteral("representer");
    form.aRepresenter(0, 10);
    form.BitBtn5Click();
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(fieldColour(form), redField);
    QCOMPARE(form.game().points, 0);
    QCOMPARE(form.game().reponseValidee, 0);

    form.game().activite = QStringLiteral("lire");
    form.aLire(0, 10);
    QVERIFY(!form.Edit1->isHidden());
    QCOMPARE(fieldColour(form), redField);
    type(form, QString::number(form.game().nombre % 10 + 1));   // never nombre: 1..10 shifted
    pressEnter(form);
    QCOMPARE(fieldColour(form), redField);
    form.Edit1->clear();
    type(form, QString::number(form.game().nombre));
    pressEnter(form);
    QCOMPARE(form.game().points, 1);
    QCOMPARE(fieldColour(form), normalField);
}

void TestAnswer::thumbJudgesTheBallsBuilt_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("kind 1") << 1;
    QTest::newRow("kind 2") << 2;
    QTest::newRow("kind 3") << 3;
}

// A placement one short is refused (orange, red field), the right one built
// by clicking the pieces scores.
void TestAnswer::thumbJudgesTheBallsBuilt()
{
    QFETCH(int, kind);
    TForm1 form;
    form.Entree->hide();
    form.game().abacus.typeBoulier = kind;
    form.game().activite = QStringLiteral("representer");
    for (int exercise = 0; exercise < 6; ++exercise) {
        form.aRepresenter(0, 10);
        const int n = form.game().nombre;
        buildWithClicks(form, n - 1);
        QTest::mouseClick(form.Image11, Qt::LeftButton);
        QCOMPARE(form.Shape1->brushColor(), orange);
        QCOMPARE(fieldColour(form), redField);
        QCOMPARE(form.game().points, exercise);

        form.PositionInitialeBoulier();
        buildWithClicks(form, n);
        QCOMPARE(form.compterPoints(), n);
        QTest::mouseClick(form.Image11, Qt::LeftButton);
        QCOMPARE(form.Shape1->brushColor(), green);
        QCOMPARE(form.game().points, exercise + 1);
        QCOMPARE(fieldColour(form), normalField);
        form.Timer3->stop();   // the next exercise is opened here instead
        form.game().reponseValidee = 0;
    }
}

// Kind 3: the five-ball piece and two balls on the right make 7; the hidden
// balls 1..5 do not count, whatever their marks.
void TestAnswer::onlyShownPiecesCount()
{
    TForm1 form;
    form.game().abacus.typeBoulier = 3;
    form.PositionInitialeBoulier();
    form.deplaceBoulesGauches(5);
    form.deplaceBoulesDroites(2);
    for (int i = 1; i <= 5; ++i)
        form.ball(i)->setHint(QStringLiteral("1"));
    QCOMPARE(form.compterPoints(), 7);
    form.deplaceBoulesGauches(0);
    QCOMPARE(form.compterPoints(), 2);
}

// In the learning mode the verdict colours change but nothing is ever
// scored, refused or announced.
void TestAnswer::learningModeJudgesButNeverScores()
{
    TForm1 form;
    form.game().modeApprentissage = 1;
    openReading(form, 6);
    pressEnter(form);
    form.BitBtn5Click();
    QVERIFY(dialogs.messages.isEmpty());
    type(form, QStringLiteral("6"));
    QCOMPARE(form.Shape1->brushColor(), green);
    pressEnter(form);
    form.BitBtn5Click();
    type(form, QStringLiteral("\b5"));
    QCOMPARE(form.Shape1->brushColor(), orange);
    form.BitBtn5Click();

    form.game().activite = QStringLiteral("representer");
    form.aRepresenter(0, 10);
    buildWithClicks(form, form.game().nombre);
    form.Image11Click();
    QCOMPARE(form.Shape1->brushColor(), green);

    QCOMPARE(form.game().points, 0);
    QCOMPARE(form.game().reponseValidee, 0);
    QVERIFY(!form.Timer3->isActive());
    QCOMPARE(fieldColour(form), normalField);
    QVERIFY(dialogs.messages.isEmpty());
}

// Pasted text skips the key filter: it enters whole when it is all digits,
// and is then judged like typed text; any other text is refused whole.
void TestAnswer::pastedTextIsAllDigitsOrNothing()
{
    TForm1 form;
    openReading(form, 7);
    form.Edit1->insert(QStringLiteral("7a"));
    QCOMPARE(form.Edit1->text(), QString());
    QCOMPARE(form.Shape1->brushColor(), white);
    form.Edit1->insert(QStringLiteral("7"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("7"));
    QCOMPARE(form.Shape1->brushColor(), green);
}

QTEST_MAIN(TestAnswer)
#include "tst_answer.moc"
