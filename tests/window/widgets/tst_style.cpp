// SPDX-License-Identifier: GPL-3.0-or-later
// The application style: what it changes in the toolkit's look and in what a
// repaint costs.

#include "window/form/tform1.h"
#include "window/widgets/applicationstyle.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QStyleHints>
#include <QtTest>

#include <map>

class TestStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comboBoxFieldPaintsItsWholeRectangleItself_data();
    void comboBoxFieldPaintsItsWholeRectangleItself();
    void blinkingCursorOfThePlayerFieldRepaintsTheFieldAlone();
    void menuBarExtensionIconIsADoubleChevronInTheTextColour_data();
    void menuBarExtensionIconIsADoubleChevronInTheTextColour();
};

// Counts the paint events each watched widget receives.
class PaintCounter : public QObject
{
public:
    std::map<const QObject *, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

void TestStyle::initTestCase()
{
    QApplication::setStyle(new ApplicationStyle);
}

void TestStyle::comboBoxFieldPaintsItsWholeRectangleItself_data()
{
    QTest::addColumn<bool>("focused");
    QTest::newRow("without the focus") << false;
    QTest::newRow("with the focus") << true;
}

// The field of an editable combo box is declared opaque, so the toolkit
// paints nothing under it: the field alone, drawn over magenta, must give
// every pixel the combo box shows there (no magenta left, no pixel of
// another colour).
void TestStyle::comboBoxFieldPaintsItsWholeRectangleItself()
{
    QFETCH(bool, focused);
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QColor(0xDD, 0xDD, 0xFF));
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Base, QColor(0xAC, 0xFF, 0x12));
    palette.setColor(QPalette::Text, QColor(0x80, 0x00, 0x80));
    combo->setPalette(palette);
    combo->setEditText(QStringLiteral("Qui joue ?"));
    combo->setGeometry(40, 40, 288, 40);
    auto *other = new QLineEdit(&window);
    other->setGeometry(40, 100, 288, 30);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    (focused ? static_cast<QWidget *>(combo) : other)->setFocus();
    QLineEdit *field = combo->lineEdit();
    QTRY_COMPARE(field->hasFocus(), focused);
    QVERIFY(field->testAttribute(Qt::WA_OpaquePaintEvent));

    QPixmap alone(field->size());
    alone.fill(Qt::magenta);
    field->render(&alone, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage shown = combo->grab().toImage().copy(field->geometry());
    QCOMPARE(alone.toImage().convertToFormat(shown.format()), shown);
}

// The blinking text cursor of the focused player field repaints the field
// alone, not the combo box nor the panel under it.
void TestStyle::blinkingCursorOfThePlayerFieldRepaintsTheFieldAlone()
{
    // Ten blinks a second rather than two: the test waits for two of them.
    QGuiApplication::styleHints()->setCursorFlashTime(200);
    TForm1 form;
    auto *combo = form.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    QVERIFY(combo);
    QWidget *panel = combo->parentWidget();
    QLineEdit *field = combo->lineEdit();
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    combo->setFocus();
    QTRY_VERIFY(field->hasFocus());
    // The repaint of the focus change itself is done before counting.
    QCoreApplication::sendPostedEvents();
    PaintCounter counter;
    for (QObject *watched : {static_cast<QObject *>(panel), static_cast<QObject *>(combo),
                             static_cast<QObject *>(field)})
        watched->installEventFilter(&counter);

    QTRY_VERIFY(counter.paints[field] >= 2);
    QCOMPARE(counter.paints[combo], 0);
    QCOMPARE(counter.paints[panel], 0);
}

void TestStyle::menuBarExtensionIconIsADoubleChevronInTheTextColour_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::addColumn<bool>("down");
    QTest::newRow("horizontal bar: pointing right") << QStyle::SP_ToolBarHorizontalExtensionButton << false;
    QTest::newRow("vertical bar: pointing down") << QStyle::SP_ToolBarVerticalExtensionButton << true;
}

// The icon is drawn only when first shown, at the size asked for: two
// strokes across its middle line in the text colour, its corners clear.
void TestStyle::menuBarExtensionIconIsADoubleChevronInTheTextColour()
{
    QFETCH(QStyle::StandardPixmap, which);
    QFETCH(bool, down);
    QStyleOption option;
    option.palette.setColor(QPalette::ButtonText, QColor(0x12, 0x34, 0x56));
    const QIcon icon = QApplication::style()->standardIcon(which, &option);
    for (const int side : {16, 32, 48}) {
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(side - 1, side - 1).alpha(), 0);
        // Along the middle line, across the chevrons: opaque text colour
        // twice, with clear pixels between and around.
        int strokes = 0;
        bool inStroke = false;
        for (int i = 0; i < side; ++i) {
            const QColor c = down ? image.pixelColor(side / 2, i) : image.pixelColor(i, side / 2);
            const bool opaque = c.alpha() == 255;
            if (opaque) {
                QCOMPARE(c.rgb(), QColor(0x12, 0x34, 0x56).rgb());
                if (!inStroke)
                    ++strokes;
            }
            inStroke = opaque;
        }
        QCOMPARE(strokes, 2);
    }
}

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
