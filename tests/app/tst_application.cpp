// The application object itself: it needs a process of its own, since a
// process holds one application.

#include "app/application.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void windowIconIsDrawnAtTheSizesWindowManagersShow();
};

// The icon is drawn from the program's picture at 16 to 64 px: every size is
// there and none is blank.
void TestApplication::windowIconIsDrawnAtTheSizesWindowManagersShow()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 64}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        const QImage picture = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(picture.size(), QSize(side, side));
        QCOMPARE(qAlpha(picture.pixel(side / 2, side / 2)), 255);
    }
}

int main(int argc, char *argv[])
{
    CalimbraApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
