// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures drawn once: the picture cache renders each picture once per
// scale and hands back the same pixmap, as sharp as the picture rendered
// directly at that scale; a picture control paints from it; the drawing
// surface is drawn again, sharp, at a new scale.

#include "window/widgets/bakedpicture.h"
#include "window/widgets/picturecache.h"
#include "window/widgets/timage.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void samePixmapForTheSameScale();
    void sharpAtEveryScale_data();
    void sharpAtEveryScale();
    void unreadablePictureGivesNothing();
    void bakedPicturesAreReadBack();
    void controlPaintsFromTheCache();
    void surfaceIsDrawnAgainAtANewScale();
    void coveringDrawingForgetsWhatWasBelow();
};

namespace {
const QString ball = QStringLiteral(":/pictures/ball_blue.svg");

// The picture rendered straight from its SVG at `scale`.
QImage rendered(const QString &resource, qreal scale)
{
    QSvgRenderer svg(resource);
    const QSize size = svg.defaultSize();
    QImage image(QSize(qCeil(size.width() * scale), qCeil(size.height() * scale)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    svg.render(&p, QRectF(QPointF(0, 0), size));
    return image;
}
} // namespace

void TestPictures::samePixmapForTheSameScale()
{
    PictureCache cache;
    const QPixmap one = cache.pixmap(ball, 1);
    QCOMPARE(cache.pixmap(ball, 1).cacheKey(), one.cacheKey());
    QCOMPARE(cache.pixmap(ball, 1.00000001).cacheKey(), one.cacheKey());
    QCOMPARE(cache.renderings(), 1);

    const QPixmap two = cache.pixmap(ball, 2);
    QVERIFY(two.cacheKey() != one.cacheKey());
    QCOMPARE(two.size(), one.size() * 2);
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QCOMPARE(two.deviceIndependentSize(), QSizeF(one.size()));
    QCOMPARE(cache.pixmap(ball, 2).cacheKey(), two.cacheKey());
    QCOMPARE(cache.renderings(), 2);

    cache.clear();
    cache.pixmap(ball, 1);
    QCOMPARE(cache.renderings(), 3);   // rendered again after being forgotten
}

void TestPictures::sharpAtEveryScale_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("ball at 1") << ball << 1.0;
    QTest::newRow("ball at 2") << ball << 2.0;
    QTest::newRow("rod at 1.5") << QStringLiteral(":/pictures/barre2.svg") << 1.5;
    QTest::newRow("logo at 0.75 (a view)") << QStringLiteral(":/pictures/logo.svg") << 0.75;
    QTest::newRow("logo at 1 (baked)") << QStringLiteral(":/pictures/logo.svg") << 1.0;
    QTest::newRow("logo at 2 (baked)") << QStringLiteral(":/pictures/logo.svg") << 2.0;
}

// Pixel for pixel the picture rendered at that scale, not an enlargement of
// the picture at scale 1.
void TestPictures::sharpAtEveryScale()
{
    QFETCH(QString, resource);
    QFETCH(qreal, scale);
    PictureCache cache;
    const QImage cached = cache.pixmap(resource, scale).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage direct = rendered(resource, scale);
    direct.setDevicePixelRatio(scale);
    QCOMPARE(cached, direct);
    if (scale > 1) {
        const QImage enlarged = rendered(resource, 1).scaled(direct.size(), Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
        QVERIFY(cached.convertToFormat(QImage::Format_ARGB32) != enlarged.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestPictures::unreadablePictureGivesNothing()
{
    PictureCache cache;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));
    QVERIFY(cache.pixmap(QStringLiteral(":/pictures/none.svg"), 1).isNull());
    QVERIFY(cache.pictureSize(QStringLiteral(":/pictures/none.svg")).isEmpty());
    QCOMPARE(cache.renderings(), 0);
}

// The pictures needed before the first frame are baked, and a baked
// picture is read back as written; anything else is no picture.
void TestPictures::bakedPicturesAreReadBack()
{
    PictureCache cache;
    cache.pixmap(QStringLiteral(":/pictures/logo.svg"), 2);
    QCOMPARE(cache.renderings(), 0);
    for (const int side : {16, 32, 48, 64})
        QCOMPARE(calimbra::baked::read(QStringLiteral(":/baked/icon-%1.cbp").arg(side)).size(), QSize(side, side));

    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(10, 20, 30, 255));
    image.setPixelColor(2, 1, Qt::transparent);
    image.setDevicePixelRatio(1.5);
    const QImage back = calimbra::baked::imageOf(calimbra::baked::bytesOf(image));
    QCOMPARE(back, image);
    QCOMPARE(back.devicePixelRatio(), 1.5);
    QByteArray cut = calimbra::baked::bytesOf(image);
    cut.chop(3);
    QVERIFY(calimbra::baked::imageOf(cut).isNull());
    QVERIFY(calimbra::baked::imageOf("CBP1").isNull());
    QVERIFY(calimbra::baked::imageOf(QByteArray(64, 'x')).isNull());
    QVERIFY(calimbra::baked::read(QStringLiteral(":/baked/none.cbp")).isNull());
}

// Painting the control again renders nothing; what it shows is the picture.
void TestPictures::controlPaintsFromTheCache()
{
    TImage image;
    image.resize(PictureCache::shared().pictureSize(ball));
    image.setPicture(ball);
    const QImage first = image.grab().toImage();
    const int renderings = PictureCache::shared().renderings();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(image.grab().toImage(), first);
    QCOMPARE(PictureCache::shared().renderings(), renderings);
    const QPoint middle(first.width() / 2, first.height() / 2);   // the ball is opaque there
    QCOMPARE(first.pixelColor(middle), PictureCache::shared().pixmap(ball, 1).toImage().pixelColor(middle));
}

// The score drawn at scale 1 and then needed at 2 is the score drawn at 2.
void TestPictures::surfaceIsDrawnAgainAtANewScale()
{
    auto draw = [](TCanvas &c) {
        c.brushColor = Qt::yellow;
        c.penColor = Qt::darkBlue;
        c.penWidth = 3;
        c.rectangle(0, 0, 109, 424);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(64);
        font.setBold(true);
        c.font = font;
        c.brushClear = true;
        c.textOut(20, 150, QStringLiteral("42"));
    };
    TCanvas first(QSize(109, 424), 1);
    draw(first);
    TCanvas atTwo(QSize(109, 424), 2);
    draw(atTwo);
    const QImage &again = first.imageAt(2);
    QCOMPARE(again.size(), QSize(218, 848));
    QCOMPARE(again.devicePixelRatio(), 2.0);
    QCOMPARE(again, atTwo.image());
    QCOMPARE(first.imageAt(1).size(), QSize(109, 424));
}

void TestPictures::coveringDrawingForgetsWhatWasBelow()
{
    TCanvas c(QSize(50, 80), 1);
    c.brushColor = Qt::red;
    c.rectangle(10, 10, 20, 20);
    c.textOut(0, 0, QStringLiteral("1"));
    QCOMPARE(c.drawings(), std::size_t(2));
    c.brushClear = true;   // a frame only: what is inside still shows
    c.rectangle(0, 0, 50, 80);
    QCOMPARE(c.drawings(), std::size_t(3));
    c.brushClear = false;
    c.brushColor = QColor(0, 0, 255, 128);   // see-through
    c.rectangle(0, 0, 50, 80);
    QCOMPARE(c.drawings(), std::size_t(4));
    c.brushColor = Qt::blue;
    c.rectangle(-5, -5, 60, 90);   // beyond the edges, opaque
    QCOMPARE(c.drawings(), std::size_t(1));
    QCOMPARE(c.imageAt(2).pixelColor(60, 100), QColor(Qt::blue));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
