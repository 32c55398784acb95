// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/picturecache.h"

#include "window/widgets/bakedpicture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

PictureCache &PictureCache::shared()
{
    static PictureCache cache;
    // Runs once and registers a clear for the shutdown of the application, so that pixmaps and
    // renderers are released before the application ends.
    static const bool cleared = [] {
        qAddPostRoutine([] { cache.clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    return cache;
}

void PictureCache::clear()
{
    m_pixmaps.clear();
    m_renderers.clear();
}

QSvgRenderer *PictureCache::renderer(const QString &resource)
{
    // operator[] adds an empty entry for a new resource, which is filled at once: one renderer per
    // resource, kept even when it is not valid.
    std::shared_ptr<QSvgRenderer> &svg = m_renderers[resource];
    if (!svg)
        svg = std::make_shared<QSvgRenderer>(resource);
    return svg.get();
}

QSize PictureCache::pictureSize(const QString &resource)
{
    QSvgRenderer *svg = renderer(resource);
    return svg->isValid() ? svg->defaultSize() : QSize();
}

QPixmap PictureCache::pixmap(const QString &resource, qreal scale)
{
    // A zero, negative or NaN scale counts as 1.
    if (!(scale > 0))
        scale = 1;
    // Scales that differ past the fourth decimal are one scale.
    const QString key = resource + QLatin1Char('@') + QString::number(std::round(scale * 10000) / 10000, 'g', 8);
    // For example 1.49999 and 1.5 share the key "…@1.5".
    const auto found = m_pixmaps.constFind(key);
    if (found != m_pixmaps.cend())
        return *found;

    // A picture baked at build time at this scale is taken as it is.
    if (const QImage baked = calimbra::baked::read(calimbra::baked::pathOf(resource, scale)); !baked.isNull()) {
        const QPixmap pixmap = QPixmap::fromImage(baked);
        m_pixmaps.insert(key, pixmap);
        return pixmap;
    }
    // The SVG is rendered exactly as the build tool renders it, so a baked and a rendered picture
    // look alike.
    QSvgRenderer *svg = renderer(resource);
    QPixmap pixmap;
    if (svg->isValid()) {
        const QSize size = svg->defaultSize();
        // Subtracting 1e-6 before ceil keeps a product that rounding lifts just above a whole
        // number from gaining a pixel: 40 × 1.5 gives 60.
        const QSize pixels(int(std::ceil(size.width() * scale - 1e-6)), int(std::ceil(size.height() * scale - 1e-6)));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            svg->render(&painter, QRectF(QPointF(0, 0), size));
        }
        // With the ratio set to the scale, the pixmap takes the SVG's own size in logical pixels.
        image.setDevicePixelRatio(scale);
        pixmap = QPixmap::fromImage(std::move(image));
        // Counts only renderings from the SVG, not cache hits or baked pictures.
        ++m_renderings;
    }
    // A null pixmap is cached for an invalid picture too, so that the same picture is not tried
    // again.
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}
