// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/bakedpicture.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace calimbra::baked {

// Writes the four-byte mark, the width and height as qint32, the ratio as a double, then all pixel
// rows as one QByteArray compressed at level 9; imageOf reads the fields back in exactly this
// order.
QByteArray bytesOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version is fixed so that the build tool that writes and the program that reads
    // encode the fields alike.
    out.setVersion(QDataStream::Qt_6_4);
    out.writeRawData("CBP1", 4);
    out << qint32(image.width()) << qint32(image.height()) << double(image.devicePixelRatio());
    QByteArray pixels;
    // Each row is copied as exactly width × 4 bytes, leaving out any padding at the end of a
    // scanline, so a 3 × 2 picture gives 24 bytes; imageOf checks for that size.
    for (int y = 0; y < image.height(); ++y)
        pixels.append(reinterpret_cast<const char *>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    out << qCompress(pixels, 9);
    return bytes;
}

QImage imageOf(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    char mark[4];
    qint32 width = 0, height = 0;
    double ratio = 0;
    QByteArray compressed;
    if (in.readRawData(mark, 4) != 4 || QByteArray(mark, 4) != "CBP1")
        return {};
    in >> width >> height >> ratio >> compressed;
    // A truncated stream fails the status check, and the limits of 8192 per side and of a positive
    // ratio (which NaN fails too) turn down a damaged header before anything is decompressed or
    // allocated.
    if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 || width > 8192 || height > 8192
        || !(ratio > 0))
        return {};
    const QByteArray pixels = qUncompress(compressed);
    if (pixels.size() != qsizetype(width) * height * 4)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + qsizetype(y) * width * 4, size_t(width) * 4);
    image.setDevicePixelRatio(ratio);
    return image;
}

QImage read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return imageOf(file.readAll());
}

QString pathOf(const QString &resource, qreal scale)
{
    return QStringLiteral(":/baked/") + QFileInfo(resource).completeBaseName() + QLatin1Char('@')
           + QString::number(std::round(scale * 100) / 100, 'g', 6) + QStringLiteral(".cbp");
}

} // namespace calimbra::baked
