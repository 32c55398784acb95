// SPDX-License-Identifier: GPL-3.0-or-later
// The full-screen backdrop and the drag on a real X server: Xvfb, with clicks
// and key presses sent by xdotool through the server itself, as a mouse and
// keyboard would. Below everything lies a "desktop" window of the test's
// own that counts the clicks reaching it.
// Exits with 77 (skipped) when Xvfb, xdotool or xprop is not installed.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "window/parts/backdrop.h"
#include "window/parts/displaycontrol.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include <QAction>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWindow>
#include <QtTest>

#include <cstdio>

namespace {

constexpr int skipped = 77;

// Stands for the desktop and the other programs: counts the presses it gets.
class Desktop : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// Runs xdotool with `args`; its standard output.
QByteArray xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    p.waitForFinished(5000);
    return p.readAllStandardOutput().trimmed();
}

// The X window under the pointer once it is at (x, y) on the screen.
WId windowAt(int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y)});
    const QByteArray shell = xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    for (const QByteArray &line : shell.split('\n'))
        if (line.startsWith("WINDOW="))
            return line.mid(7).toULongLong();
    return 0;
}

void clickAt(int x, int y)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y),
             QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class TestDisplayX11 : public QObject
{
    Q_OBJECT

private slots:
    void clickBesideTheGameLandsOnTheBackdropNotTheDesktop();
    void windowIsDraggedByItsBackground();

private:
    DialogRecorder dialogs;
};

// With the backdrop, a click at the screen's corner reaches the backdrop,
// not the desktop below it; a click on the game reaches the game; Escape
// leaves the backdrop in place. Unchecking the entry gives the desktop back.
void TestDisplayX11::clickBesideTheGameLandsOnTheBackdropNotTheDesktop()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    Desktop desktop;
    desktop.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    desktop.setGeometry(screen->geometry());
    desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desktop));

    TForm1 form;
    form.display()->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui(form).MenuItem9->trigger();
    calimbra::display::Backdrop *backdrop = form.display()->backdrop();
    QVERIFY(QTest::qWaitForWindowExposed(backdrop));
    QTRY_COMPARE(backdrop->geometry(), screen->geometry());
    QSignalSpy backdropPresses(backdrop, &calimbra::display::Backdrop::pressed);

    // Window managers keep the game above the backdrop: it is the backdrop's
    // transient window on the display itself.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(form.winId()),
                                          QStringLiteral("WM_TRANSIENT_FOR")});
    QVERIFY(xprop.waitForFinished(5000));
    QVERIFY2(xprop.readAllStandardOutput().contains(
                 "0x" + QByteArray::number(qulonglong(backdrop->winId()), 16)),
             "the game is not the backdrop's transient window");

    const QPoint corner(5, 5);
    QTRY_COMPARE(windowAt(corner.x(), corner.y()), backdrop->winId());
    const QPoint centre = form.frameGeometry().center();
    QTRY_COMPARE(windowAt(centre.x(), centre.y()), form.winId());

    clickAt(corner.x(), corner.y());
    QTRY_COMPARE(backdropPresses.size(), 1);
    QCOMPARE(desktop.presses, 0);
    // The screen there shows the window's colour.
    const QImage shown = screen->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage();
    QCOMPARE(shown.pixelColor(0, 0), QColor(0xF9, 0xAE, 0xFF));

    xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    QTest::qWait(100);
    QVERIFY(backdrop->isVisible());
    QCOMPARE(windowAt(corner.x(), corner.y()), backdrop->winId());

    ui(form).MenuItem9->trigger();
    QTRY_VERIFY(!backdrop->isVisible());
    QTRY_COMPARE(windowAt(corner.x(), corner.y()), desktop.winId());
    clickAt(corner.x(), corner.y());
    QTRY_COMPARE(desktop.presses, 1);
    QCOMPARE(backdropPresses.size(), 1);
}

// Pressed on the player-choice panel's background and moved, the window
// follows the pointer; pressed on a button, it stays.
void TestDisplayX11::windowIsDraggedByItsBackground()
{
    TForm1 form;
    form.display()->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui(form).MenuItem10->trigger();
    const QPoint start = form.pos();
    const QPoint onPanel = ui(form).Entree->mapToGlobal(QPoint(200, 100));
    const QPoint onButton = ui(form).Button11->mapToGlobal(QPoint(20, 20));
    const auto drag = [](QPoint from, QPoint by) {
        const QString x = QString::number(from.x()), y = QString::number(from.y());
        xdotool({QStringLiteral("mousemove"), x, y, QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + by * step / 4;
            xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
            QTest::qWait(30);
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    };

    drag(onPanel, QPoint(-80, -60));
    QTRY_COMPARE(form.pos(), start + QPoint(-80, -60));
    drag(onButton - QPoint(80, 60), QPoint(120, 100));
    QTest::qWait(100);
    QCOMPARE(form.pos(), start + QPoint(-80, -60));
}

int main(int argc, char *argv[])
{
    for (const char *tool : {"Xvfb", "xdotool", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("SKIP: %s is not installed (Debian packages xvfb, xdotool and x11-utils)\n", tool);
            return skipped;
        }
    // A display of our own: Xvfb picks a free number and writes it to fd 3.
    QTemporaryFile number;
    if (!number.open())
        return 1;
    QProcess xvfb;
    xvfb.setProgram(QStringLiteral("sh"));
    xvfb.setArguments({QStringLiteral("-c"),
                       QStringLiteral("exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>\"$0\" 2>/dev/null"),
                       number.fileName()});
    xvfb.start();
    QByteArray display;
    for (int i = 0; i < 100 && display.isEmpty(); ++i) {
        QThread::msleep(50);
        number.seek(0);
        display = number.readAll().trimmed();
    }
    if (display.isEmpty()) {
        std::printf("SKIP: Xvfb did not start\n");
        return skipped;
    }
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    int result;
    {
        QApplication app(argc, argv);
        TestDisplayX11 test;
        result = QTest::qExec(&test, argc, argv);
    }
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return result;
}

#include "tst_display_x11.moc"
