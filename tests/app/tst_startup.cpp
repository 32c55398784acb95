// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the menu commands outside the round; what a screen reader is
// told of the abacus; Qt's own texts in French.

#include "common/formcontrols.h"
#include "app/application.h"
#include "common/dialogrecorder.h"
#include "common/gamesteps.h"
#include "window/widgets/controls.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QLineEdit>
#include <QtTest>

using namespace calimbra;

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {

        dialogs.clear();
    }

    void aboutShowsItsLinesTheVersionAndTheKeys();
    void informationChangesNothing();
    void ballsTellTheirNumberAndState();
    void verdictFrameTellsItsVerdict();
    void qtTextsAreFrench();

private:
    DialogRecorder dialogs;
};

void TestStartup::aboutShowsItsLinesTheVersionAndTheKeys()
{
    TForm1 form;
    form.MenuItem2Click();
    QCOMPARE(dialogs.messages.size(), 1);
    const QStringList lines = dialogs.messages.first().split(QStringLiteral("\n\r"));
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines[0].contains(QStringLiteral("Calimbra")));
    QVERIFY(lines[0].contains(QStringLiteral("2026")));
    QVERIFY(lines[0].contains(QStringLiteral("par l'équipe Calimbra")));
    QVERIFY(lines[1].contains(QLatin1Char('@')));
    QCOMPARE(lines[2], QStringLiteral("Version " CALIMBRA_EXPECTED_VERSION));
    // The keys of "Représenter", told where a mouse user's instruction stays the same.
    for (const QString &key : {QStringLiteral("flèche gauche"), QStringLiteral("+"), QStringLiteral("−"),
                               QStringLiteral("Entrée")})
        QVERIFY2(lines[3].contains(key), qPrintable(key));
    // The keys that count the balls with a screen reader, and the menus'.
    for (const QString &key : {QStringLiteral("Tab"), QStringLiteral("flèches"), QStringLiteral("Échap")})
        QVERIFY2(lines[4].contains(key), qPrintable(key));
    for (const QString &key : {QStringLiteral("Alt+F"), QStringLiteral("Alt+I"), QStringLiteral("F10")})
        QVERIFY2(lines[5].contains(key), qPrintable(key));
}

void TestStartup::informationChangesNothing()
{
    TForm1 form;
    const QString title = form.windowTitle();
    form.MenuItem1Click();
    QCOMPARE(form.windowTitle(), title);
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(!ui(form).Entree->isHidden());
}

void TestStartup::ballsTellTheirNumberAndState()
{
    TForm1 form;
    QCOMPARE(ui(form).Image4->accessibleName(), QStringLiteral("Boule 4, inactive"));
    QCOMPARE(ui(form).Image10->accessibleName(), QStringLiteral("Boule 10, inactive"));
    form.Button11Click();   // the learning mode, where the balls move in "Représenter"
    form.Button8Click();
    ui(form).Image4->clicked();
    QCOMPARE(ui(form).Image1->accessibleName(), QStringLiteral("Boule 1, active"));
    QCOMPARE(ui(form).Image4->accessibleName(), QStringLiteral("Boule 4, active"));
    QCOMPARE(ui(form).Image5->accessibleName(), QStringLiteral("Boule 5, inactive"));
    form.Button6Click();    // "boulier 3"
    QCOMPARE(ui(form).Quinte1->accessibleName(), QStringLiteral("Pièce de cinq boules, inactive"));
    ui(form).Quinte1->clicked();
    QCOMPARE(ui(form).Quinte1->accessibleName(), QStringLiteral("Pièce de cinq boules, active"));
}

void TestStartup::verdictFrameTellsItsVerdict()
{
    TForm1 form;
    QVERIFY(ui(form).Shape1->accessibleName().endsWith(QStringLiteral("pas encore jugée")));
    // A typed answer is judged at each key, but the frame's name tells the
    // verdict once the answer is checked only: it never reads the answer out.
    gamesteps::openUntil(form.game(), calimbra::Activity::Lire, 0, 10, 7);
    form.game().judgeTyped(QStringLiteral("8"));
    QVERIFY(ui(form).Shape1->accessibleName().endsWith(QStringLiteral("pas encore jugée")));
    QCOMPARE(form.game().validate(false), calimbra::Game::Validation::Refused);
    QVERIFY(ui(form).Shape1->accessibleName().endsWith(QStringLiteral("fausse")));
    form.game().judgeTyped(QStringLiteral("7"));   // a new answer: not checked yet
    QVERIFY(ui(form).Shape1->accessibleName().endsWith(QStringLiteral("pas encore jugée")));
    QCOMPARE(form.game().validate(false), calimbra::Game::Validation::Scored);
    QVERIFY(ui(form).Shape1->accessibleName().endsWith(QStringLiteral("juste")));
    form.game().openExercise(calimbra::Activity::Lire, 0, 10);
    QVERIFY(ui(form).Shape1->accessibleName().endsWith(QStringLiteral("pas encore jugée")));
}

void TestStartup::qtTextsAreFrench()
{
    QVERIFY(installFrenchTranslations(QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("Co&ller"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
