// SPDX-License-Identifier: GPL-3.0-or-later
// "Suivi des élèves…" in the main window's "Fichier" menu: where it may be
// chosen, and the window it opens from the module, modal to the main window.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "window/parts/followupentry.h"
#include "core/followup/desk.h"
#include "core/players/paths.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include "common/classfolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace calimbra;
using namespace calimbra::followup;

namespace {

// The entry's state as the menu shows it when opened.
bool enabledInMenu(TForm1 &form)
{
    Q_EMIT ui(form).MenuItem3->aboutToShow();
    return form.followUp()->action()->isEnabled();
}

} // namespace

class TestFollowUpEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { FollowUpEntry::setModuleFolders({QStringLiteral(CALIMBRA_FOLLOWUP_MODULE_DIR)}); }
    void init() { classfolder::makeClass(); }

    // The entry sits in "Fichier" before "Quitter"; it may be chosen on the
    // player choice and the waiting screen, never during a round, on the
    // end-of-round panel or in the learning mode.
    void theEntryIsGreyedOutsideThePlayerChoiceAndTheWaitingScreen()
    {
        DialogRecorder dialogs;
        TForm1 form;
        const QList<QAction *> actions = ui(form).MenuItem3->actions();
        const qsizetype at = actions.indexOf(form.followUp()->action());
        QVERIFY(at >= 0);
        QCOMPARE(actions.value(at + 1), ui(form).MenuItem4);
        QCOMPARE(form.followUp()->action()->text(), QStringLiteral("Suivi des élèves…"));

        QVERIFY(enabledInMenu(form));   // player choice
        ui(form).ComboBox1->setEditText(QStringLiteral("Zoé"));
        form.ComboBox1Change();
        form.BitBtn1Click();
        QVERIFY(!ui(form).commence->isHidden());
        QVERIFY(enabledInMenu(form));   // waiting screen
        form.commenceClick();
        QVERIFY(!enabledInMenu(form));  // round under way
        while (ui(form).Timer2->isActive())
            form.Timer2Timer();
        QVERIFY(!ui(form).Fini->isHidden());
        QVERIFY(!enabledInMenu(form));  // end-of-round panel
        form.BitBtn3Click();
        QVERIFY(enabledInMenu(form));   // back to the player choice
        form.Button11Click();
        QVERIFY(!enabledInMenu(form));  // learning mode
        // Chosen anyway (a stale menu), it opens nothing.
        form.followUp()->open();
        QVERIFY(!QApplication::activeModalWidget());
        form.Button10Click();
        QVERIFY(enabledInMenu(form));
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Chosen on the player choice, the entry opens "Suivi des élèves" from
    // the module: a resizable window modal to the main window, listing the
    // class; closing it comes back to the same screen.
    void theEntryOpensTheWindowFromTheModule()
    {
        DialogRecorder dialogs;
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QString title;
        int rows = -1;
        QWidget *parent = nullptr;
        bool modal = false, resizable = false;
        QVariant loaded;
        QTimer::singleShot(0, [&] {
            QWidget *window = QApplication::activeModalWidget();
            if (!window)
                return;
            title = window->windowTitle();
            parent = window->parentWidget();
            modal = window->isModal();
            resizable = window->minimumSize() != window->maximumSize();
            if (auto *table = window->findChild<QTableView *>())
                rows = table->model()->rowCount();
            loaded = window->property(calimbra::followup::loadedPlayerProperty);
            window->close();
        });
        form.followUp()->action()->trigger();
        QCOMPARE(title, QStringLiteral("Suivi des élèves"));
        QCOMPARE(parent, &form);
        QVERIFY(modal);
        QVERIFY(resizable);
        QCOMPARE(rows, 3);
        QVERIFY(!loaded.isValid());   // nobody chosen: the desk may act on every child

        // With Zoé's file loaded here, the window knows it: the desk never
        // renames nor archives her meanwhile.
        form.game().choosePlayer(QStringLiteral("Zoé"), QByteArray("Zo\xC3\xA9"));
        QFile zoe(dataFolder() + QStringLiteral("Zoé"));
        QVERIFY(zoe.open(QIODevice::ReadOnly));
        form.game().loadPlayer(zoe.readAll());
        QTimer::singleShot(0, [&] {
            if (QWidget *window = QApplication::activeModalWidget()) {
                loaded = window->property(calimbra::followup::loadedPlayerProperty);
                window->close();
            }
        });
        form.followUp()->action()->trigger();
        QCOMPARE(loaded.toByteArray(), QByteArray("Zo\xC3\xA9"));
        QVERIFY(!ui(form).Entree->isHidden());
        QVERIFY(dialogs.messages.isEmpty());
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Without its module the entry says so and the program goes on.
    void aMissingModuleIsSaidInAMessage()
    {
        // The module, once loaded, stays: only a fresh process would miss it,
        // so this runs in a child process of this test.
        if (qEnvironmentVariableIsSet("FOLLOWUP_NO_MODULE")) {
            FollowUpEntry::setModuleFolders({QStringLiteral("/nonexistent")});
            DialogRecorder dialogs;
            TForm1 form;
            form.followUp()->action()->trigger();
            QCOMPARE(dialogs.messages.size(), 1);
            QVERIFY(dialogs.messages[0].startsWith(QStringLiteral("Le suivi des élèves ne peut pas s'ouvrir")));
            QVERIFY(dialogs.errors.isEmpty());
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FOLLOWUP_NO_MODULE"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aMissingModuleIsSaidInAMessage")});
        QVERIFY(child.waitForFinished(60000));
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
    }
};

QTEST_MAIN(TestFollowUpEntry)
#include "tst_followupentry.moc"
