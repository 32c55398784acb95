// SPDX-License-Identifier: GPL-3.0-or-later
// The "Affichage" choices on a real window: where it is shown and at which
// size, the full-screen backdrop, the drag, and the choices remembered
// between runs. Two offscreen screens side by side: a classroom screen
// (1280 x 1024) and a netbook (1024 x 600).

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/offscreenscreens.h"
#include "window/parts/backdrop.h"
#include "window/parts/displaycontrol.h"
#include "window/parts/shrunkview.h"
#include "window/parts/windowdrag.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include <QAction>
#include <QDir>
#include <QGraphicsProxyWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace calimbra::display;

namespace {

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Presses at `at` on `widget`, moves by `by` and releases, as a hand would.
void dragBy(QWidget *widget, QPoint at, QPoint by)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseMove(widget, at + by);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at + by);
}

} // namespace

class TestDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowIsCentredOnAClassroomScreenAsBefore();
    void netbookShowsTheWholeWindowDrawnSmaller();
    void backdropCoversTheScreenBehindTheGameUntilUnchecked();
    void windowIsDraggedByItsBackgroundOnly();
    void choicesAreRememberedBetweenRuns();
    void closingTheGameTakesTheBackdropAway();

private:
    DialogRecorder dialogs;
};

void TestDisplay::initTestCase()
{
    QVERIFY(screenNamed(QStringLiteral("classroom")));
    QVERIFY(screenNamed(QStringLiteral("netbook")));
    // Settings go to a test folder of the fresh home, never to the user's.
    QVERIFY(QSettings().fileName().startsWith(QDir::homePath() + QStringLiteral("/.qttest/")));
}

// At "Normale" on a screen larger than the window nothing changes: the game
// area is the window's own, at its place of always.
void TestDisplay::windowIsCentredOnAClassroomScreenAsBefore()
{
    TForm1 form;
    form.setScreen(screenNamed(QStringLiteral("classroom")));
    form.display()->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.display()->factor(), 1.0);
    QCOMPARE(form.centralWidget(), ui(form).client);
    QCOMPARE(form.frameGeometry(), QRect(140, 192, 999, 639));
    QVERIFY(!form.display()->backdrop()->isVisible());
    QVERIFY(!form.display()->drag()->isEnabled());
}

// 600 px are fewer than the window's 639: the game area is drawn smaller,
// the menu bar keeps its height, all of it is on the screen, and a click on
// the smaller drawing still reaches the control under it.
void TestDisplay::netbookShowsTheWholeWindowDrawnSmaller()
{
    TForm1 form;
    QScreen *netbook = screenNamed(QStringLiteral("netbook"));
    form.setScreen(netbook);
    form.display()->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.display()->factor(), 0.93);
    QVERIFY2(netbook->geometry().contains(form.frameGeometry()),
             qPrintable(QStringLiteral("window at %1,%2").arg(form.x()).arg(form.y())));
    QCOMPARE(form.frameGeometry(), QRect(1280 + 47, 2, 930, 596));
    auto *view = qobject_cast<ShrunkView *>(form.centralWidget());
    QVERIFY(view);
    QCOMPARE(view->game(), ui(form).client);

    const QPoint onButton = ui(form).Button11->mapTo(ui(form).client, ui(form).Button11->rect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(onButton)));
    QTRY_VERIFY(ui(form).Entree->isHidden());   // "Mode apprentissage" opened the learning panel
    QVERIFY(!ui(form).Panel3->isHidden());
}

// "Fond plein écran": the backdrop, of the window's colour, covers the whole
// screen, the game is centred above it; Escape and a close request leave it;
// unchecking the entry removes it.
void TestDisplay::backdropCoversTheScreenBehindTheGameUntilUnchecked()
{
    TForm1 form;
    QScreen *classroom = screenNamed(QStringLiteral("classroom"));
    form.setScreen(classroom);
    form.display()->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    ui(form).MenuItem9->trigger();
    Backdrop *backdrop = form.display()->backdrop();
    QVERIFY(ui(form).MenuItem9->isChecked());
    QVERIFY(QTest::qWaitForWindowExposed(backdrop));
    QCOMPARE(backdrop->geometry(), classroom->geometry());
    QCOMPARE(backdrop->palette().color(QPalette::Window), QColor(0xF9, 0xAE, 0xFF));
    QVERIFY(backdrop->autoFillBackground());
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowHandle()->transientParent(), backdrop->windowHandle());
    QCOMPARE(form.frameGeometry().center(), classroom->geometry().center());

    QTest::keyClick(backdrop, Qt::Key_Escape);
    QVERIFY(!backdrop->close());
    QVERIFY(backdrop->isVisible());
    // Dragging would take the game off its centre: not while the backdrop is up.
    ui(form).MenuItem10->trigger();
    QVERIFY(!form.display()->drag()->isEnabled());

    ui(form).MenuItem9->trigger();
    QVERIFY(!ui(form).MenuItem9->isChecked());
    QVERIFY(!backdrop->isVisible());
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowHandle()->transientParent(), nullptr);
    QVERIFY(form.display()->drag()->isEnabled());
}

// "Déplaçable": a press on the background (a panel, the window's colour)
// followed by a move drags the window; a press on a control does not, nor
// does anything while the entry is unchecked. The window stays on the screen.
void TestDisplay::windowIsDraggedByItsBackgroundOnly()
{
    TForm1 form;
    form.setScreen(screenNamed(QStringLiteral("classroom")));
    form.display()->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint start = form.pos();
    const QPoint onPanel(200, 100);   // the player-choice panel, between the logo and the name field
    QCOMPARE(ui(form).Entree->childAt(onPanel), nullptr);

    dragBy(ui(form).Entree, onPanel, QPoint(40, 30));
    QCOMPARE(form.pos(), start);   // off by default

    ui(form).MenuItem10->trigger();
    QVERIFY(form.display()->drag()->isEnabled());
    dragBy(ui(form).Entree, onPanel, QPoint(40, 30));
    QTRY_COMPARE(form.pos(), start + QPoint(40, 30));

    dragBy(ui(form).Button11, QPoint(20, 20), QPoint(40, 30));
    QTest::qWait(50);
    QCOMPARE(form.pos(), start + QPoint(40, 30));

    dragBy(ui(form).client, QPoint(2, 300), QPoint(-1000, 0));   // the window's colour, past the left edge
    QTRY_COMPARE(form.pos(), QPoint(0, start.y() + 30));

    // A click without movement leaves the window where it is.
    QTest::mouseClick(ui(form).Entree, Qt::LeftButton, {}, onPanel);
    QTest::qWait(50);
    QCOMPARE(form.pos(), QPoint(0, start.y() + 30));
}

// The three choices come back at the next run, from the settings file;
// a window given no settings neither reads nor writes them.
void TestDisplay::choicesAreRememberedBetweenRuns()
{
    {
        TForm1 form;
        form.display()->rememberIn(new QSettings);
        QVERIFY(form.display()->choices() == Choices{});
        ui(form).MenuItem9->trigger();
        ui(form).MenuItem10->trigger();
        ui(form).MenuItem15->trigger();
        QVERIFY(ui(form).MenuItem15->isChecked() && !ui(form).MenuItem13->isChecked());
    }
    {
        TForm1 form;
        QVERIFY(!ui(form).MenuItem9->isChecked());   // no settings given: the defaults
        ui(form).MenuItem14->trigger();
    }
    TForm1 form;
    form.display()->rememberIn(new QSettings);
    const Choices remembered{.backdrop = true, .movable = true, .size = Size::FitScreen};
    QVERIFY(form.display()->choices() == remembered);
    QVERIFY(ui(form).MenuItem9->isChecked());
    QVERIFY(ui(form).MenuItem10->isChecked());
    QVERIFY(ui(form).MenuItem15->isChecked());
    QVERIFY(!ui(form).MenuItem14->isChecked());
    QVERIFY(QFile::exists(QSettings().fileName()));
}

// The game above the backdrop does not count for Qt as a window that ends
// the program when closed: the backdrop must not stay alone on the screen.
void TestDisplay::closingTheGameTakesTheBackdropAway()
{
    TForm1 form;
    form.setScreen(screenNamed(QStringLiteral("classroom")));
    form.display()->showWindow();
    ui(form).MenuItem9->trigger();
    QVERIFY(form.display()->backdrop()->isVisible());
    QVERIFY(form.close());
    QTRY_VERIFY(!form.display()->backdrop()->isVisible());
}

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!offscreenscreens::use(dir, {{"classroom", 1280, 1024}, {"netbook", 1024, 600}}))
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Apps_Varnel"));
    QCoreApplication::setApplicationName(QStringLiteral("calimbra"));
    QApplication app(argc, argv);
    TestDisplay test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display.moc"
