// SPDX-License-Identifier: GPL-3.0-or-later
// The rule that places the main window and picks the factor it is drawn at,
// and the remembered display choices, without a window.

#include "core/display/choices.h"
#include "core/display/placement.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace calimbra::display;

Q_DECLARE_METATYPE(calimbra::display::Size)

namespace {
const QSize game(999, 620);   // the designed game area
const int bar = 19;           // the menu bar above it
} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    void windowIsPlacedWholeOnItsScreen_data();
    void windowIsPlacedWholeOnItsScreen();
    void draggedWindowIsKeptOnTheScreen_data();
    void draggedWindowIsKeptOnTheScreen();
    void choicesComeBackAsStored_data();
    void choicesComeBackAsStored();
    void unreadableChoicesFallBackToTheDefaults();
};

// Screen area, chosen size -> factor and the pixels the window covers.
// Normal at 1280 x 1024 is the place the window always had (140, 192).
void TestPlacement::windowIsPlacedWholeOnItsScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Size>("size");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("window");
    const auto N = Size::Normal, L = Size::Large, F = Size::FitScreen;
    const QRect classroom(0, 0, 1280, 1024), hd(0, 0, 1920, 1080), laptop(0, 0, 1366, 768),
        netbook(0, 0, 1024, 600);
    QTest::newRow("1280x1024 normal") << classroom << N << 1.0 << QRect(140, 192, 999, 639);
    QTest::newRow("1280x1024 large, lowered to fit") << classroom << L << 1.28 << QRect(0, 103, 1279, 818);
    QTest::newRow("1280x1024 fit") << classroom << F << 1.28 << QRect(0, 103, 1279, 818);
    QTest::newRow("1920x1080 normal") << hd << N << 1.0 << QRect(460, 220, 999, 639);
    QTest::newRow("1920x1080 large") << hd << L << 1.5 << QRect(210, 60, 1499, 959);
    QTest::newRow("1920x1080 fit") << hd << F << 1.69 << QRect(115, 0, 1689, 1080);
    QTest::newRow("1366x768 normal") << laptop << N << 1.0 << QRect(183, 64, 999, 639);
    QTest::newRow("1366x768 large, lowered") << laptop << L << 1.2 << QRect(83, 0, 1199, 767);
    // Smaller than the window: the game area alone shrinks, the bar keeps 19 px.
    QTest::newRow("1024x600 normal, shrunk") << netbook << N << 0.93 << QRect(47, 2, 930, 596);
    QTest::newRow("1024x600 large, shrunk") << netbook << L << 0.93 << QRect(47, 2, 930, 596);
    QTest::newRow("1024x600 fit, below 1") << netbook << F << 0.93 << QRect(47, 2, 930, 596);
    QTest::newRow("1024x600 above a 48 px panel") << QRect(0, 0, 1024, 552) << N << 0.85
                                                  << QRect(87, 3, 850, 546);
    QTest::newRow("800x600, narrower than the window") << QRect(0, 0, 800, 600) << N << 0.8
                                                       << QRect(0, 42, 800, 515);
    QTest::newRow("screen exactly the window") << QRect(0, 0, 999, 639) << F << 1.0
                                               << QRect(0, 0, 999, 639);
    QTest::newRow("tiny screen: smallest factor, top-left") << QRect(0, 0, 200, 150) << N << 0.25
                                                           << QRect(0, 0, 250, 174);
    // A screen beside the primary one in a multi-screen desktop.
    QTest::newRow("second screen, right") << QRect(1920, 0, 1366, 768) << N << 1.0
                                          << QRect(2103, 64, 999, 639);
    QTest::newRow("netbook left of and below the primary") << QRect(-1024, 200, 1024, 600) << F
                                                           << 0.93 << QRect(-976, 202, 930, 596);
    QTest::newRow("second screen, large") << QRect(1920, 0, 1920, 1080) << L << 1.5
                                          << QRect(2130, 60, 1499, 959);
}

void TestPlacement::windowIsPlacedWholeOnItsScreen()
{
    QFETCH(QRect, area);
    QFETCH(Size, size);
    QFETCH(double, factor);
    QFETCH(QRect, window);
    const Placement placed = place(area, game, bar, size);
    QCOMPARE(placed.factor, factor);
    QCOMPARE(placed.window, window);
    if (factor > smallestFactor)
        QVERIFY(area.contains(placed.window));
}

// A window dragged past an edge stops at it; one larger than the area keeps
// its top-left corner (and the menu bar) on the screen.
void TestPlacement::draggedWindowIsKeptOnTheScreen_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QPoint>("kept");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("inside: unchanged") << screen << QRect(10, 20, 999, 639) << QPoint(10, 20);
    QTest::newRow("past the top") << screen << QRect(100, -20, 999, 639) << QPoint(100, 0);
    QTest::newRow("past the left") << screen << QRect(-300, 50, 999, 639) << QPoint(0, 50);
    QTest::newRow("past the bottom right") << screen << QRect(900, 900, 999, 639) << QPoint(281, 385);
    QTest::newRow("larger than the area") << QRect(0, 0, 800, 600) << QRect(-50, 40, 999, 639)
                                          << QPoint(0, 0);
    QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QRect(1200, 10, 999, 639)
                                   << QPoint(1280, 10);
}

void TestPlacement::draggedWindowIsKeptOnTheScreen()
{
    QFETCH(QRect, area);
    QFETCH(QRect, wanted);
    QFETCH(QPoint, kept);
    QCOMPARE(keptInside(area, wanted), kept);
}

void TestPlacement::choicesComeBackAsStored_data()
{
    QTest::addColumn<Choices>("choices");
    QTest::newRow("defaults") << Choices{};
    QTest::newRow("backdrop, large") << Choices{.backdrop = true, .size = Size::Large};
    QTest::newRow("movable, fit") << Choices{.movable = true, .size = Size::FitScreen};
    QTest::newRow("all on") << Choices{.backdrop = true, .movable = true, .size = Size::FitScreen};
}

// Written to a file, read back by another settings object (another run).
void TestPlacement::choicesComeBackAsStored()
{
    QFETCH(Choices, choices);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("calimbra.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        writeChoices(settings, choices);
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QVERIFY(QFile::exists(file));
    const QSettings again(file, QSettings::IniFormat);
    QVERIFY(readChoices(again) == choices);
}

// A file edited by hand, or written by another version, never turns a choice
// on by mistake: what cannot be read keeps its default.
void TestPlacement::unreadableChoicesFallBackToTheDefaults()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("calimbra.conf"));
    QFile text(file);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("[display]\nbackdrop=oui\nmovable=1\nsize=huge\n");
    text.close();
    const QSettings settings(file, QSettings::IniFormat);
    QVERIFY(readChoices(settings) == Choices{});
    const QSettings empty(dir.filePath(QStringLiteral("none.conf")), QSettings::IniFormat);
    QVERIFY(readChoices(empty) == Choices{});
}

QTEST_GUILESS_MAIN(TestPlacement)
#include "tst_placement.moc"
