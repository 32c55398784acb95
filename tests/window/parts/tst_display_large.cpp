// SPDX-License-Identifier: GPL-3.0-or-later
// "Grande" on a 1920 x 1080 screen: Qt draws the whole window 1.5 times
// larger, pictures and text at that size, from the program's first window on.
// A process of its own: Qt takes the factor only before any window exists.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/offscreenscreens.h"
#include "window/parts/displaycontrol.h"
#include "window/parts/drawingfactor.h"
#include "window/widgets/timage.h"
#include "window/form/tform1.h"

#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

using namespace calimbra::display;

class TestDisplayLarge : public QObject
{
    Q_OBJECT

private slots:
    void largeDrawsTheWholeWindowOneAndAHalfTimesLarger();

private:
    DialogRecorder dialogs;
};

void TestDisplayLarge::largeDrawsTheWholeWindowOneAndAHalfTimesLarger()
{
    TForm1 form;
    form.display()->setSize(Size::Large);
    form.display()->showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.display()->factor(), 1.5);
    QCOMPARE(form.devicePixelRatio(), 1.5);
    // Measured at the new factor the screen is 1280 x 720; the window keeps
    // its design (and every control its place) and covers 210, 60, 1499 x 959
    // of the screen's pixels.
    QCOMPARE(form.screen()->geometry(), QRect(0, 0, 1280, 720));
    QCOMPARE(form.frameGeometry(), QRect(140, 40, 999, 639));
    QCOMPARE(ui(form).Button11->geometry(), QRect(513, 549, 314, 47));

    // Drawn at the screen's pixels, not enlarged from the designed ones.
    const QImage window = form.grab().toImage();
    QVERIFY(window.width() >= 1498 && window.height() >= 958);
    form.lescore(7);
    QCOMPARE(ui(form).gauge->surface()->size(), QSize(164, 636));

    QVERIFY(!setDrawingFactor(2.0));   // too late: a window exists
    QCOMPARE(form.devicePixelRatio(), 1.5);
}

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (!offscreenscreens::use(dir, {{"hd", 1920, 1080}}))
        return 1;
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    TestDisplayLarge test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_display_large.moc"
