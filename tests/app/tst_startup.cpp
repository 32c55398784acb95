// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and the menu commands outside the round; what a screen reader is
// told of the abacus; Qt's own texts in French.

#include "app/application.h"
#include "common/dialogrecorder.h"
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

    void aboutShowsItsLinesTheVersionAndTheKeysOfRepresenter();
    void informationChangesNothing();
    void ballsTellTheirNumberAndState();
    void verdictFrameTellsItsVerdict();
    void qtTextsAreFrench();

private:
    DialogRecorder dialogs;
};

void TestStartup::aboutShowsItsLinesTheVersionAndTheKeysOfRepresenter()
{
    TForm1 form;
    form.MenuItem2Click();
    QCOMPARE(dialogs.messages.size(), 1);
    const QStringList lines = dialogs.messages.first().split(QStringLiteral("\n\r"));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].contains(QStringLiteral("Calimbra")));
    QVERIFY(lines[0].contains(QStringLiteral("2026")));
    QVERIFY(lines[0].contains(QStringLiteral("par l'équipe Calimbra")));
    QVERIFY(lines[1].contains(QLatin1Char('@')));
    QCOMPARE(lines[2], QStringLiteral("Version " CALIMBRA_EXPECTED_VERSION));
    // The keys of "Représenter", told where a mouse user's instruction stays the same.
    for (const QString &key : {QStringLiteral("flèche gauche"), QStringLiteral("+"), QStringLiteral("−"),
                               QStringLiteral("Entrée")})
        QVERIFY2(lines[3].contains(key), qPrintable(key));
}

void TestStartup::informationChangesNothing()
{
    TForm1 form;
    const QString title = form.windowTitle();
    form.MenuItem1Click();
    QCOMPARE(form.windowTitle(), title);
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(!form.Entree->isHidden());
}

void TestStartup::ballsTellTheirNumberAndState()
{
    TForm1 form;
    QCOMPARE(form.Image4->accessibleName(), QStringLiteral("Boule 4, inactive"));
    QCOMPARE(form.Image10->accessibleName(), QStringLiteral("Boule 10, inactive"));
    form.Entree->hide();
    form.game().boulesMobiles = true;
    form.Image4->clicked();
    QCOMPARE(form.Image1->accessibleName(), QStringLiteral("Boule 1, active"));
    QCOMPARE(form.Image4->accessibleName(), QStringLiteral("Boule 4, active"));
    QCOMPARE(form.Image5->accessibleName(), QStringLiteral("Boule 5, inactive"));
    form.game().abacus.typeBoulier = 3;
    form.PositionInitialeBoulier();
    QCOMPARE(form.Quinte1->accessibleName(), QStringLiteral("Pièce de cinq boules, inactive"));
    form.Quinte1->clicked();
    QCOMPARE(form.Quinte1->accessibleName(), QStringLiteral("Pièce de cinq boules, active"));
}

void TestStartup::verdictFrameTellsItsVerdict()
{
    TForm1 form;
    QVERIFY(form.Shape1->accessibleName().endsWith(QStringLiteral("pas encore jugée")));
    form.Shape1->setBrushColor(QColor(0x00, 0xFF, 0x00));
    QVERIFY(form.Shape1->accessibleName().endsWith(QStringLiteral("juste")));
    form.Shape1->setBrushColor(QColor(0xFF, 0x78, 0x00));
    QVERIFY(form.Shape1->accessibleName().endsWith(QStringLiteral("fausse")));
}

void TestStartup::qtTextsAreFrench()
{
    QVERIFY(installFrenchTranslations(QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Paste"), QStringLiteral("Co&ller"));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
