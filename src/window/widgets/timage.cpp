// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/timage.h"

#include "window/widgets/picturecache.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

TCanvas::TCanvas(QSize size, qreal ratio) : m_size(size)
{
    imageAt(ratio);
}

const QImage &TCanvas::imageAt(qreal ratio)
{
    if (!m_image.isNull() && qFuzzyCompare(m_image.devicePixelRatio(), ratio))
        return m_image;
    m_image = QImage(m_size * ratio, QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::transparent);
    QPainter p(&m_image);
    for (const Drawing &drawing : m_drawings) {
        p.save();
        drawing(p);
        p.restore();
    }
    return m_image;
}

void TCanvas::draw(Drawing drawing, bool coversAll)
{
    if (coversAll)
        m_drawings.clear();
    {
        QPainter p(&m_image);
        drawing(p);
    }
    m_drawings.push_back(std::move(drawing));
}

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2)
        return;
    const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    const int w = std::max(penWidth, 0);
    const QRect inside = area.adjusted(w, w, -w, -w);
    const bool fills = !brushClear && inside.isValid();
    const bool opaque = (w == 0 || penColor.alpha() == 255) && (!fills || brushColor.alpha() == 255)
                        && (fills || !inside.isValid());
    const bool coversAll = opaque && area.contains(QRect(QPoint(0, 0), m_size));
    draw([area, inside, fills, w, pen = penColor, brush = brushColor](QPainter &p) {
             if (w > 0)
                 p.fillRect(area, pen);
             if (fills)
                 p.fillRect(inside, brush);
         },
         coversAll);
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    draw([x, y, text, font = font, colour = fontColor, fill = !brushClear, brush = brushColor](QPainter &p) {
             p.setFont(font);
             p.setPen(colour);
             const QFontMetrics fm(font, p.device());
             if (fill)
                 p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), brush);
             p.drawText(QPoint(x, y + fm.ascent()), text);
         },
         false);
}

int TCanvas::textWidth(const QString &text) const
{
    return QFontMetrics(font, &m_image).horizontalAdvance(text);
}

int TCanvas::textHeight(const QString &) const
{
    return QFontMetrics(font, &m_image).height();
}

TImage::TImage(QWidget *parent) : QWidget(parent) {}

TImage::~TImage() = default;

void TImage::setHint(const QString &hint)
{
    m_hint = hint;
    setToolTip(hint);
}

void TImage::setPicture(const QString &resource)
{
    m_picture = resource;
    update();
}

TCanvas &TImage::canvas()
{
    // At the window's drawing factor, so that a larger window draws its
    // gauge and score as sharp as the rest; at factor 1 one pixel of the
    // surface is one pixel of the control.
    if (!m_canvas)
        m_canvas = std::make_unique<TCanvas>(size(), devicePixelRatioF());
    else
        m_canvas->imageAt(devicePixelRatioF());
    update();
    return *m_canvas;
}

const QImage *TImage::surface() const
{
    return m_canvas ? &m_canvas->imageAt(devicePixelRatioF()) : nullptr;
}

// The device pixels per logical pixel that painter draws at: the device's
// ratio times the painter's own scaling (a window shown smaller through a
// view draws its controls scaled down).
static qreal scaleOf(const QPainter &p)
{
    const QTransform &t = p.worldTransform();
    // Without rotation the scaling is m11 itself: the usual case costs no
    // call into the maths library (whose pages a first frame need not load).
    const qreal scaling = t.m12() == 0 ? std::abs(t.m11()) : std::hypot(t.m11(), t.m12());
    return p.device()->devicePixelRatioF() * (scaling > 0 ? scaling : 1);
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const qreal scale = scaleOf(p);
    if (m_canvas) {
        const QImage &image = m_canvas->imageAt(scale);
        if (!qFuzzyCompare(scale, p.device()->devicePixelRatioF()))
            p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(0, 0, image);
        return;
    }
    if (m_picture.isEmpty())
        return;
    const QPixmap picture = PictureCache::shared().pixmap(m_picture, scale);
    if (picture.isNull())
        return;
    if (!qFuzzyCompare(scale, p.device()->devicePixelRatioF()))
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, picture);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}
