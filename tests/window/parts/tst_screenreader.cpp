// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told and which keys it is kept from, in the real
// window with a screen reader said to run: the sentences of the announcer,
// the
// abacus explored piece by piece in a reading exercise, and the digit keys
// and the end of a round that no key may cut. What Orca itself then says
// is checked by orca_check.py.

#include "common/dialogrecorder.h"
#include "common/formcontrols.h"
#include "common/gamesteps.h"
#include "common/playerfiles.h"
#include "common/roundsteps.h"
#include "common/offscreenscreens.h"
#include "common/systemkeys.h"
#include "window/form/tform1.h"
#include "window/parts/displaycontrol.h"
#include "window/parts/screenreader.h"
#include "window/parts/screenreaderstatus.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

using systemkeys::press;

constexpr quint32 tabCode = 23, rightCode = 114, escapeCode = 9;
// The top row's key of 3 on a French keyboard: '"' without Shift.
constexpr quint32 threeCode = 12;

} // namespace

class TestScreenReader : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<DialogRecorder> dialogs;
    std::unique_ptr<TForm1> form;
    QStringList told;   // the announcer's sentences, in the order a screen reader gets them

    // The sentences told since the last call, once the handlers are over.
    QStringList heard()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return std::exchange(told, {});
    }
    QString focusName() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("<none>");
    }
    // Léa chosen at `level`, on the waiting screen.
    void waitingAt(int level)
    {
        playerfiles::writeBytes(QDir(calimbra::dataFolder()).filePath(QStringLiteral("Léa")),
                                gamesteps::fileAtLevel(level));
        roundsteps::choose(*form, QStringLiteral("Léa"));
        form->guarded([&] { form->jouer(); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
    }

    void init()
    {
        playerfiles::freshDataFolder();
        dialogs = std::make_unique<DialogRecorder>();
        form = std::make_unique<TForm1>();
        form->display()->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->screenReaderStatus()->setRunning(true);
        auto *reader = form->findChild<calimbra::ScreenReader *>();
        QVERIFY(reader);
        connect(reader, &calimbra::ScreenReader::told, this, [this](const QString &sentence) { told << sentence; });
        heard();
    }

    void cleanup()
    {
        form.reset();
        dialogs.reset();
    }

    // A "lire" round told as the child plays it: the level and activity on
    // the waiting screen, the question with the instruction and the keys at
    // the first exercise, each digit typed as the field's value (never a
    // verdict while typing), a wrong answer refused, a right one with its
    // points and the next question in one sentence.
    void aReadingRoundIsToldAsItIsPlayed()
    {
        waitingAt(1);
        QCOMPARE(heard().join(u' '), QStringLiteral("Niveau 1 : Lire. Pour commencer, appuie sur Entrée."));

        form->guarded([&] { form->commenceClick(); });
        const QString first = heard().join(u' ');
        QVERIFY2(first.endsWith(QStringLiteral(" Tape ta réponse. Pour compter les boules, appuie sur Tab, puis sur "
                                               "les flèches.")),
                 qPrintable(first));

        const int n = form->game().nombre();
        const int wrong = n == 3 ? 4 : 3;
        ui(*form).Edit1->setFocus();
        ui(*form).Edit1->setText(QString::number(wrong));
        QCOMPARE(heard(), QStringList{QString::number(wrong) + u'.'});
        form->guarded([&] { form->verifier(); });
        QCOMPARE(heard(), QStringList{QStringLiteral("Ce n'est pas juste.")});

        ui(*form).Edit1->setText(QString::number(n));
        heard();
        form->guarded([&] { form->verifier(); });
        for (int tick = 0; tick < calimbra::Game::pauseTicks; ++tick)
            form->Timer3Timer();
        QCOMPARE(heard(), QStringList{QStringLiteral("C'est juste ! 1 point. Combien de boules actives ?")});
    }

    // The end of a round is said verdict first, with the points and the
    // level; for as long as it takes to say it, no key reaches the window
    // (Enter on "Continuer" does nothing), then keys work again.
    void theEndOfARoundIsHeardWholeBeforeAnyKeyActs()
    {
        waitingAt(1);
        form->guarded([&] { form->commenceClick(); });
        roundsteps::scorePoints(*form, 10);
        heard();
        while (form->game().screen() == calimbra::Game::Screen::Playing)
            form->guarded([&] { form->Timer2Timer(); });
        QCOMPARE(heard(), QStringList{QStringLiteral("Bravo ! 10 points. Tu passes au niveau 2.")});

        QPushButton *continuer = ui(*form).BitBtn2;
        QVERIFY(continuer->isVisible());
        continuer->setFocus();
        QCoreApplication::processEvents();
        press(Qt::Key_Return, QStringLiteral("\r"), 36);
        QVERIFY2(continuer->isVisible(), "Enter acted while the verdict was being said");
        QElapsedTimer waited;
        waited.start();
        while (continuer->isVisible() && waited.elapsed() < 6000) {
            QTest::qWait(200);
            press(Qt::Key_Return, QStringLiteral("\r"), 36);
        }
        QVERIFY2(!continuer->isVisible(), "Enter stayed kept from the window after the verdict");
        QCOMPARE(form->game().screen(), calimbra::Game::Screen::Waiting);
    }

    // In a reading exercise the abacus is one stop of the Tab order: Tab in
    // the answer field enters it at the first piece, the arrows move along
    // the rod, a digit typed there goes to the answer, Escape and Shift+Tab
    // go back, Tab leaves it for the next control. Without a screen reader
    // the pieces take no focus.
    void theAbacusIsExploredPieceByPiece()
    {
        waitingAt(1);
        form->guarded([&] { form->commenceClick(); });
        QLineEdit *answer = ui(*form).Edit1;
        answer->setFocus();
        QCoreApplication::processEvents();
        heard();

        press(Qt::Key_Tab, QStringLiteral("\t"), tabCode);
        QCOMPARE(QApplication::focusWidget(), ui(*form).ball(1));
        press(Qt::Key_Right, QString(), rightCode);
        QCOMPARE(QApplication::focusWidget(), ui(*form).ball(2));
        press(Qt::Key_QuoteDbl, QStringLiteral("\""), threeCode);
        QCOMPARE(QApplication::focusWidget(), answer);
        QCOMPARE(answer->text(), QStringLiteral("3"));
        QCOMPARE(heard(), QStringList{QStringLiteral("3.")});

        press(Qt::Key_Tab, QStringLiteral("\t"), tabCode);
        press(Qt::Key_Escape, QString(), escapeCode);
        QCOMPARE(QApplication::focusWidget(), answer);
        press(Qt::Key_Tab, QStringLiteral("\t"), tabCode);
        press(Qt::Key_Backtab, QString(), tabCode, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), answer);

        press(Qt::Key_Tab, QStringLiteral("\t"), tabCode);
        press(Qt::Key_Tab, QStringLiteral("\t"), tabCode);
        QVERIFY2(QApplication::focusWidget() != answer && !focusName().startsWith(u"Image"),
                 qPrintable(focusName()));

        form->screenReaderStatus()->setRunning(false);
        answer->setFocus();
        QCoreApplication::processEvents();
        press(Qt::Key_Tab, QStringLiteral("\t"), tabCode);
        QVERIFY(QApplication::focusWidget() != ui(*form).ball(1));
        QCOMPARE(ui(*form).ball(1)->focusPolicy(), Qt::NoFocus);
    }

    // The learning mode: said once when entered, the verdict said as it is
    // shown; leaving it says the player choice and never a number to build.
    void theLearningModeIsToldWithoutAFalseWord()
    {
        form->guarded([&] { ui(*form).Button11->click(); });
        QCOMPARE(heard().join(u' ').count(QStringLiteral("Mode apprentissage.")), 1);
        form->guarded([&] { ui(*form).Button10->click(); });
        const QString left = heard().join(u' ');
        QVERIFY2(left.contains(QStringLiteral("Qui joue ?")), qPrintable(left));
        QVERIFY2(!left.contains(QStringLiteral("Nombre à représenter")), qPrintable(left));
    }
};

// On a screen that holds the whole window, as a screen reader's user's
// computer has: the controls are the window's own, not drawn by a
// smaller view.
int main(int argc, char *argv[])
{
    QTemporaryDir config;
    if (!offscreenscreens::use(config, {{"desk", 1280, 1024}}))
        return 1;
    QApplication app(argc, argv);
    TestScreenReader test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_screenreader.moc"
