// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: renders pictures of the program's resources into baked
// pictures (see bakedpicture.h), so that the program shows them at start-up
// without rendering an SVG.
//
//   calimbra_bake_pictures SVG SCALE OUTPUT      the picture at its own size times SCALE
//   calimbra_bake_pictures SVG xSIDE OUTPUT      the picture drawn in SIDE x SIDE pixels

#include "window/widgets/bakedpicture.h"

#include <QSaveFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SVG SCALE|xSIDE OUTPUT\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 1;
    }
    const QString size = QString::fromLocal8Bit(argv[2]);
    const QSizeF own = svg.defaultSize();
    QSize pixels;
    qreal ratio = 1;
    if (size.startsWith(u'x')) {
        const int side = size.mid(1).toInt();
        pixels = QSize(side, side);
    } else {
        ratio = size.toDouble();
        pixels = QSize(int(std::ceil(own.width() * ratio - 1e-6)), int(std::ceil(own.height() * ratio - 1e-6)));
    }
    if (pixels.isEmpty()) {
        std::fprintf(stderr, "%s: no size\n", argv[2]);
        return 2;
    }
    // Drawn exactly as the program's picture cache draws it.
    const bool square = size.startsWith(u'x');
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (square)
            painter.scale(pixels.width() / own.width(), pixels.height() / own.height());
        else
            painter.scale(ratio, ratio);
        svg.render(&painter, QRectF(QPointF(0, 0), own));
    }
    image.setDevicePixelRatio(ratio);
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(calimbra::baked::bytesOf(image)) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: not written\n", argv[3]);
        return 1;
    }
    return 0;
}
