// SPDX-License-Identifier: GPL-3.0-or-later
// What a child meets between rounds, driven through the real handlers in the
// order a child goes: the end-of-round panel after 0 points, the level
// commands at the bounds, rounds of every activity broken off, a right answer
// just before a level command, "Jouer" after a round without points, and the
// colours of "Commencer" and "Continuer".

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "core/game/levels.h"
#include "core/players/paths.h"
#include "window/widgets/colouredbuttonstyle.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include "common/playerfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

using namespace calimbra;
using namespace playerfiles;

namespace {

const QString zoe = QStringLiteral("Zoé");

// The child picks a registered player at `level` in the list, then "Jouer"
// and "Commencer".
void startRound(TForm1 &form, int level)
{
    form.inscrit(zoe, QString::number(level), nativeDataFolder());
    ui(form).ComboBox1->setEditText(zoe);
    form.ComboBox1Change();
    form.BitBtn1Click();
    QVERIFY(!ui(form).commence->isHidden());
    form.commenceClick();
    QVERIFY(ui(form).commence->isHidden());
}

// n built with clicks on the pieces, from an abacus at rest.
void buildWithClicks(TForm1 &form, int n)
{
    const int kind = form.game().abacus().typeBoulier;
    if (kind == 1) {
        if (n > 0)
            emit ui(form).ball(n)->clicked();
        return;
    }
    if (n >= 5)
        emit(kind == 3 ? ui(form).Quinte1 : ui(form).Image1)->clicked();
    if (n % 5 != 0 || n == 10)
        emit ui(form).ball(n == 10 ? 10 : 5 + n % 5)->clicked();
}

bool reading(const TForm1 &form)
{
    return activityRow(form.game().activite()).typed;
}

// The exercise on screen answered rightly: typed then "Vérifier", or built
// then the thumb. The pause starts.
void answerRightly(TForm1 &form)
{
    if (reading(form)) {
        ui(form).Edit1->setText(QString::number(form.game().nombre()));
        form.BitBtn5Click();
    } else {
        buildWithClicks(form, form.game().nombre());
        emit ui(form).Image11->clicked();
    }
    QVERIFY(ui(form).Timer3->isActive());
}

// A wrong answer: the frame turns orange.
void answerWrongly(TForm1 &form)
{
    if (reading(form)) {
        ui(form).Edit1->setText(QString::number(form.game().nombre() + 1));
        form.BitBtn5Click();
    } else {
        emit ui(form).Image11->clicked();   // no ball placed, and nothing asked is 0
    }
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(0xFF, 0x78, 0x00));
}

void scoreRounds(TForm1 &form, int points)
{
    for (int i = 0; i < points; ++i) {
        answerRightly(form);
        for (int tick = 0; tick < 5; ++tick)
            form.Timer3Timer();
    }
}

// The round clock runs out; the child closes the message.
void runOut(TForm1 &form)
{
    while (ui(form).Fini->isHidden())
        form.Timer2Timer();
}

void levelCommand(TForm1 &form, int step)
{
    step < 0 ? form.MenuItem5Click() : form.MenuItem7Click();
}

// The waiting screen: "Commencer" over an abacus at rest, nothing judged and
// no answer control of any activity.
void checkWaitingScreen(TForm1 &form)
{
    QVERIFY(!ui(form).commence->isHidden());
    QVERIFY(ui(form).Fini->isHidden());
    QVERIFY(ui(form).Entree->isHidden());
    QVERIFY(ui(form).Edit1->isHidden());
    QVERIFY(ui(form).LabelAffichage1->isHidden());
    QVERIFY(ui(form).Image11->isHidden());
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(Qt::white));
    QCOMPARE(form.compterPoints(), 0);
    QVERIFY(!ui(form).Timer2->isActive());
    QVERIFY(!ui(form).Timer3->isActive());
}

QByteArray zoesFile()
{
    return readBytes(playerFilePath(zoe));
}

} // namespace

class TestBetweenRounds : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        dialogs.clear();
        freshDataFolder();
    }

    void roundOfNoPointsTellsTheChildItIsNotPassed_data();
    void roundOfNoPointsTellsTheChildItIsNotPassed();
    void levelCommandAtTheBoundKeepsTheEndPanel_data();
    void levelCommandAtTheBoundKeepsTheEndPanel();
    void brokenOffRoundLeavesNothingOfItsActivity_data();
    void brokenOffRoundLeavesNothingOfItsActivity();
    void learningModeShowsOnlyTheActivityOfItsMarker_data();
    void learningModeShowsOnlyTheActivityOfItsMarker();
    void rightAnswerJustBeforeALevelCommandDrawsNothing_data();
    void rightAnswerJustBeforeALevelCommandDrawsNothing();
    void jouerIsEnabledWheneverTheLoadedPlayerCanPlay_data();
    void jouerIsEnabledWheneverTheLoadedPlayerCanPlay();
    void colouredButtonsArePaintedInTheirDesignedColour_data();
    void colouredButtonsArePaintedInTheirDesignedColour();
    void otherButtonsKeepTheirLook();

private:
    DialogRecorder dialogs;
};

// A round that ends with 0 points writes nothing and keeps the level, and the
// end panel says so, whatever it said before.
void TestBetweenRounds::roundOfNoPointsTellsTheChildItIsNotPassed_data()
{
    QTest::addColumn<int>("before");   // points of an earlier round, -1: none
    QTest::addColumn<int>("level");    // the level of the round of 0 points
    QTest::newRow("the first round") << -1 << 3;
    QTest::newRow("after a round passed") << 10 << 4;
}

void TestBetweenRounds::roundOfNoPointsTellsTheChildItIsNotPassed()
{
    QFETCH(int, before);
    QFETCH(int, level);
    TForm1 form;
    startRound(form, 3);
    if (before >= 0) {
        scoreRounds(form, before);
        runOut(form);
        form.BitBtn2Click();   // "Continuer"
        form.commenceClick();
    }
    const QByteArray file = zoesFile();
    dialogs.clear();

    runOut(form);

    QCOMPARE(dialogs.messages, QStringList{QStringLiteral("C'est fini pour cette fois.")});
    QCOMPARE(ui(form).Label4->caption(), QStringLiteral("Pas assez de points.\n\rTu restes au niveau %1.").arg(level));
    QCOMPARE(ui(form).Label4->x(), (ui(form).Fini->width() - ui(form).Label4->width()) / 2);
    QCOMPARE(zoesFile(), file);
    QCOMPARE(form.game().player().niveau, level);
}

// "Niveau précédent" at level 1 and "Niveau suivant" at the last level change
// nothing on the end panel: it stays with its verdict and "Continuer", which
// goes on to the waiting screen.
void TestBetweenRounds::levelCommandAtTheBoundKeepsTheEndPanel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("levelAfter");
    QTest::newRow("previous at 1, 0 points") << 1 << 0 << -1 << 1;
    QTest::newRow("previous at 1, 3 points") << 1 << 3 << -1 << 1;
    QTest::newRow("next at 32, 0 points") << 32 << 0 << +1 << 32;
    QTest::newRow("next at 32 passed") << 32 << 10 << +1 << 33;
}

void TestBetweenRounds::levelCommandAtTheBoundKeepsTheEndPanel()
{
    QFETCH(int, level);
    QFETCH(int, points);
    QFETCH(int, step);
    QFETCH(int, levelAfter);
    TForm1 form;
    startRound(form, level);
    scoreRounds(form, points);
    runOut(form);
    const QString verdict = ui(form).Label4->caption();
    const QByteArray file = zoesFile();

    levelCommand(form, step);

    QVERIFY(!ui(form).Fini->isHidden());
    QCOMPARE(ui(form).Label4->caption(), verdict);
    QVERIFY(ui(form).BitBtn2->isVisibleTo(ui(form).Fini) && ui(form).BitBtn2->isEnabled());
    QVERIFY(ui(form).commence->isHidden());
    QCOMPARE(form.game().player().niveau, levelAfter);
    QCOMPARE(zoesFile(), file);

    form.BitBtn2Click();   // "Continuer"
    checkWaitingScreen(form);
}

// A round of each activity broken off by each level command: the waiting
// screen of the new level shows nothing of the round left (no big number, no
// thumb, no answer, no verdict), and its first exercise shows exactly what
// its own activity uses.
void TestBetweenRounds::brokenOffRoundLeavesNothingOfItsActivity_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("nextReads");   // the new level is a reading one
    QTest::newRow("lire, previous") << 3 << -1 << false;
    QTest::newRow("lire, next") << 3 << +1 << false;
    QTest::newRow("representer, previous") << 2 << -1 << true;
    QTest::newRow("representer, next") << 2 << +1 << true;
    QTest::newRow("lire2, previous") << 14 << -1 << true;
    QTest::newRow("lire2, next") << 14 << +1 << false;
}

void TestBetweenRounds::brokenOffRoundLeavesNothingOfItsActivity()
{
    QFETCH(int, level);
    QFETCH(int, step);
    QFETCH(bool, nextReads);
    TForm1 form;
    startRound(form, level);
    answerWrongly(form);

    levelCommand(form, step);

    QCOMPARE(form.game().player().niveau, level + step);
    checkWaitingScreen(form);
    QCOMPARE(ui(form).Label1->caption(), nextReads ? instructionOf(Activity::Lire) : instructionOf(Activity::Representer));

    form.commenceClick();
    QCOMPARE(ui(form).Edit1->isHidden(), !nextReads);
    QCOMPARE(ui(form).LabelAffichage1->isHidden(), nextReads);
    QCOMPARE(ui(form).Image11->isHidden(), nextReads);
    QCOMPARE(form.game().boulesMobiles(), !nextReads);
}

// The learning mode opens on the activity its marker stands on, with that
// activity's instruction and controls, whatever the round before left.
void TestBetweenRounds::learningModeShowsOnlyTheActivityOfItsMarker_data()
{
    QTest::addColumn<bool>("markRepresenting");   // the last visit ended on "Représenter"
    QTest::addColumn<int>("level");               // the round played since
    QTest::newRow("Lire, after a representer round") << false << 2;
    QTest::newRow("Représenter, after a lire round") << true << 1;
}

void TestBetweenRounds::learningModeShowsOnlyTheActivityOfItsMarker()
{
    QFETCH(bool, markRepresenting);
    QFETCH(int, level);
    TForm1 form;
    if (markRepresenting) {
        form.Button11Click();
        form.Button8Click();   // "Représenter"
        form.Button10Click();  // "Sortie"
    }
    startRound(form, level);
    answerWrongly(form);
    form.MenuItem6Click();     // "Changer de joueur"
    form.Button11Click();      // "Mode apprentissage"

    QPushButton *const marked = markRepresenting ? ui(form).Button8 : ui(form).Button7;
    QCOMPARE(ui(form).Shape5->x(), marked->x() - 2);
    QCOMPARE(ui(form).Edit1->isHidden(), markRepresenting);
    QCOMPARE(ui(form).LabelAffichage1->isHidden(), !markRepresenting);
    QCOMPARE(ui(form).Image11->isHidden(), !markRepresenting);
    QCOMPARE(ui(form).Label1->caption(), markRepresenting ? instructionOf(Activity::Representer) : instructionOf(Activity::Lire));
    QCOMPARE(ui(form).Shape1->brushColor(), QColor(Qt::white));
    emit ui(form).Image3->clicked();   // the balls move only to represent
    QCOMPARE(ui(form).Image3->hint(), markRepresenting ? QStringLiteral("1") : QStringLiteral("0"));
}

// A right answer, then a level command within its half-second pause: the
// pause ends with its round, so even ticks still to come draw nothing on the
// waiting screen; "Commencer" then opens the first exercise. At a bound the
// command changes nothing and the pause brings the round's next exercise.
void TestBetweenRounds::rightAnswerJustBeforeALevelCommandDrawsNothing_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("step");
    QTest::newRow("lire, previous") << 3 << -1;
    QTest::newRow("lire, next") << 3 << +1;
    QTest::newRow("representer, next") << 2 << +1;
    QTest::newRow("lire2, previous") << 14 << -1;
    QTest::newRow("lire at 1, previous: the round goes on") << 1 << -1;
}

void TestBetweenRounds::rightAnswerJustBeforeALevelCommandDrawsNothing()
{
    QFETCH(int, level);
    QFETCH(int, step);
    TForm1 form;
    startRound(form, level);
    const int asked = form.game().nombre();
    answerRightly(form);
    form.Timer3Timer();
    form.Timer3Timer();

    levelCommand(form, step);
    const bool bound = level + step < 1;
    for (int tick = 0; tick < 5; ++tick)
        form.Timer3Timer();   // as ticks already due would come

    if (bound) {
        QVERIFY(ui(form).commence->isHidden());
        QVERIFY(form.game().nombre() != asked);   // the round's next exercise
        QCOMPARE(form.game().points(), 1);
        return;
    }
    checkWaitingScreen(form);
    QCOMPARE(form.game().nombre(), asked);   // no new exercise drawn

    form.commenceClick();
    QVERIFY(form.game().nombre() != asked);
    QCOMPARE(form.game().reponseValidee(), 0);
    QCOMPARE(form.game().points(), 0);
}

// Back on the player choice after a round of 0 points (no save to reload the
// player), the player still loaded can play at once; a player whose file is
// gone cannot.
void TestBetweenRounds::jouerIsEnabledWheneverTheLoadedPlayerCanPlay_data()
{
    QTest::addColumn<bool>("byMenu");       // "Changer de joueur" during the round, else "Autre joueur" after it
    QTest::addColumn<bool>("fileRemoved");
    QTest::newRow("Autre joueur after 0 points") << false << false;
    QTest::newRow("Changer de joueur with 0 points") << true << false;
    QTest::newRow("Autre joueur, the file removed meanwhile") << false << true;
}

void TestBetweenRounds::jouerIsEnabledWheneverTheLoadedPlayerCanPlay()
{
    QFETCH(bool, byMenu);
    QFETCH(bool, fileRemoved);
    TForm1 form;
    startRound(form, 5);
    QVERIFY(!ui(form).BitBtn1->isEnabled());
    if (fileRemoved)
        QVERIFY(QFile::remove(playerFilePath(zoe)));
    if (byMenu) {
        form.MenuItem6Click();
    } else {
        runOut(form);
        form.BitBtn3Click();
    }
    QVERIFY(!ui(form).Entree->isHidden());
    QCOMPARE(ui(form).ComboBox1->currentText(), zoe);
    QCOMPARE(ui(form).BitBtn1->isEnabled(), !fileRemoved);

    form.BitBtn1Click();
    QCOMPARE(ui(form).commence->isHidden(), fileRemoved);
}

// "Commencer" is blue #0000FF and "Continuer" green #8CFD2D in the middle of
// their face; pressed darker in the same hue, disabled greyed, outlined when
// they hold the keyboard focus. The red of "Commencer" stands out too little
// from its blue: a white halo keeps it legible; the black of "Continuer"
// needs none.
void TestBetweenRounds::colouredButtonsArePaintedInTheirDesignedColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<bool>("halo");
    QTest::newRow("Commencer") << "commence" << QColor(0x00, 0x00, 0xFF) << true;
    QTest::newRow("Continuer") << "BitBtn2" << QColor(0x8C, 0xFD, 0x2D) << false;
}

void TestBetweenRounds::colouredButtonsArePaintedInTheirDesignedColour()
{
    QFETCH(QString, name);
    QFETCH(QColor, designed);
    QFETCH(bool, halo);
    TForm1 form;
    auto *button = form.findChild<QPushButton *>(name);
    QVERIFY(button);
    const QPoint face(6, button->height() / 2);   // beside the text, mid-height

    const QImage rest = button->grab().toImage();
    QCOMPARE(rest.pixelColor(face), designed);

    button->setDown(true);
    const QColor pressed = button->grab().toImage().pixelColor(face);
    button->setDown(false);
    QVERIFY2(pressed.value() < designed.value() - 20, qPrintable(pressed.name()));
    QVERIFY(qAbs(pressed.hsvHue() - designed.hsvHue()) <= 2);

    button->setEnabled(false);
    const QColor disabled = button->grab().toImage().pixelColor(face);
    button->setEnabled(true);
    QVERIFY2(disabled.hsvSaturation() < designed.hsvSaturation() / 2, qPrintable(disabled.name()));

    // Keyboard focus: the outline takes the highlight colour.
    auto drawn = [button](QStyle::State extra) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.state |= extra;
        option.text = button->text();
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        button->style()->drawControl(QStyle::CE_PushButton, &option, &painter, button);
        return image;
    };
    const QImage unfocused = drawn({});
    const QImage focused = drawn(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
    const QPoint edge(1, button->height() / 2);
    QVERIFY(focused.pixelColor(edge) != unfocused.pixelColor(edge));

    // The text: white pixels only where a halo is drawn around it.
    int white = 0;
    for (int y = 0; y < rest.height(); ++y)
        for (int x = 0; x < rest.width(); ++x)
            white += rest.pixelColor(x, y) == QColor(Qt::white);
    const QColor ink = button->palette().color(QPalette::ButtonText);
    QCOMPARE(ColouredButtonStyle::contrast(ink, designed) < 4.5, halo);
    QVERIFY2(halo ? white > 200 : white == 0, qPrintable(QString::number(white)));
}

void TestBetweenRounds::otherButtonsKeepTheirLook()
{
    TForm1 form;
    for (QPushButton *button : form.findChildren<QPushButton *>()) {
        const bool coloured = button == ui(form).commence || button == ui(form).BitBtn2;
        QCOMPARE(button->style() == QApplication::style(), !coloured);
    }
}

QTEST_MAIN(TestBetweenRounds)
#include "tst_betweenrounds.moc"
