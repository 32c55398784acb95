// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture rendered at build time, kept as its pixels: a "CBP1" mark, the
// width, the height and the device pixel ratio, then the ARGB32
// premultiplied pixels, compressed with zlib (qCompress). Reading one is a
// decompression, with no image-format plugin looked for, unlike a PNG.
namespace calimbra::baked {

QByteArray bytesOf(const QImage &image);
// A null image for bytes that are not a baked picture.
QImage imageOf(const QByteArray &bytes);
// The baked picture in a file (or resource); a null image if there is none.
QImage read(const QString &path);

// Where the build puts the baked rendering of a picture of the resources
// (":/pictures/NAME.svg") at a scale: ":/baked/NAME@SCALE.cbp", SCALE as
// "1", "1.5", "2".
QString pathOf(const QString &resource, qreal scale);

} // namespace calimbra::baked
