// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <memory>

class QSvgRenderer;

// The program's pictures (SVGs of its resources) rendered once for each
// scale they are drawn at and kept as pixmaps: drawing a picture again at the
// same scale is a copy of pixels, not a new rendering of the SVG. A scale is
// the number of device pixels per logical pixel (the window's device pixel
// ratio, times any scaling of the painter); the pixmap has that many pixels
// per logical pixel and says so through its device pixel ratio, so it is
// drawn pixel for pixel, as sharp as the SVG rendered directly. A picture
// baked at build time for that scale (bakedpicture.h) is taken instead of
// rendering it.
class PictureCache
{
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache &) = delete;
    PictureCache &operator=(const PictureCache &) = delete;

    // The cache every picture control draws from; emptied when the
    // application object ends, as pixmaps may not outlive it.
    static PictureCache &shared();

    // Forgets every pixmap and parsed picture.
    void clear();

    // The picture's own size in logical pixels; empty for an unreadable one.
    QSize pictureSize(const QString &resource);

    // The picture rendered at its own size, at `scale`: the same pixmap (one
    // cacheKey()) for every call with the same resource and scale. A null
    // pixmap for an unreadable picture.
    QPixmap pixmap(const QString &resource, qreal scale);

    // How many renderings of an SVG the cache has made.
    int renderings() const { return m_renderings; }

private:
    QSvgRenderer *renderer(const QString &resource);

    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    QHash<QString, QPixmap> m_pixmaps;   // by resource and scale
    int m_renderings = 0;
};
