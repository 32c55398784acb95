// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own controls, each on its own, outside the main window.

#include "window/widgets/timage.h"

#include <QSignalSpy>
#include <QtTest>

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void pictureCountsAClickOnlyForALeftButtonReleasedInside_data();
    void pictureCountsAClickOnlyForALeftButtonReleasedInside();
    void pictureKeepsThePressWhenTheMouseLeavesItThroughTheWindow();
};

void TestControls::pictureCountsAClickOnlyForALeftButtonReleasedInside_data()
{
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<Qt::MouseButton>("released");
    QTest::addColumn<QPoint>("releasedAt");   // the picture is 40 x 30
    QTest::addColumn<int>("clicks");
    QTest::newRow("left, inside") << Qt::LeftButton << Qt::LeftButton << QPoint(20, 15) << 1;
    QTest::newRow("left, at the last pixel") << Qt::LeftButton << Qt::LeftButton << QPoint(39, 29) << 1;
    QTest::newRow("left, just past the right edge") << Qt::LeftButton << Qt::LeftButton << QPoint(40, 15) << 0;
    QTest::newRow("left, just past the bottom edge") << Qt::LeftButton << Qt::LeftButton << QPoint(20, 30) << 0;
    QTest::newRow("left, above and to the left") << Qt::LeftButton << Qt::LeftButton << QPoint(-1, -1) << 0;
    QTest::newRow("left, far away") << Qt::LeftButton << Qt::LeftButton << QPoint(500, -300) << 0;
    QTest::newRow("right, inside") << Qt::RightButton << Qt::RightButton << QPoint(20, 15) << 0;
    QTest::newRow("middle, inside") << Qt::MiddleButton << Qt::MiddleButton << QPoint(20, 15) << 0;
    QTest::newRow("right pressed, left released") << Qt::RightButton << Qt::LeftButton << QPoint(20, 15) << 0;
}

// A click is a left press and a left release inside the picture. A press
// released outside counts nothing, and does not make the next release count:
// a following left release inside, with no press of its own, counts nothing
// either, while a whole left click afterwards counts once.
void TestControls::pictureCountsAClickOnlyForALeftButtonReleasedInside()
{
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(Qt::MouseButton, released);
    QFETCH(QPoint, releasedAt);
    QFETCH(int, clicks);
    QWidget window;
    window.resize(200, 200);
    auto *picture = new TImage(&window);
    picture->setGeometry(50, 50, 40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(picture, &TImage::clicked);

    QTest::mousePress(picture, pressed, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(picture, released, Qt::NoModifier, releasedAt);
    QCOMPARE(clicked.count(), clicks);

    QTest::mouseRelease(picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicked.count(), clicks);

    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicked.count(), clicks + 1);
}

// Through the window system, as a child's mouse does it: the picture that got
// the press gets the release too, even over another control, and does not
// count it; a press and release on it counts once.
void TestControls::pictureKeepsThePressWhenTheMouseLeavesItThroughTheWindow()
{
    QWidget window;
    window.resize(200, 200);
    auto *picture = new TImage(&window);
    picture->setGeometry(50, 50, 40, 30);
    auto *other = new TImage(&window);
    other->setGeometry(120, 50, 40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(picture, &TImage::clicked);
    QSignalSpy otherClicked(other, &TImage::clicked);
    QWindow *const handle = window.windowHandle();

    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QTest::mouseMove(handle, QPoint(130, 60));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(130, 60));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(otherClicked.count(), 0);

    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(otherClicked.count(), 0);
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
