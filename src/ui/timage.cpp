#include "ui/timage.h"

#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSvgRenderer>
#include <algorithm>

void TCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x1 == x2 || y1 == y2)
        return;
    const QRect area(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
    QPainter p(m_image);
    const int w = std::max(penWidth, 0);
    if (w > 0)
        p.fillRect(area, penColor);
    const QRect inside = area.adjusted(w, w, -w, -w);
    if (!brushClear && inside.isValid())
        p.fillRect(inside, brushColor);
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    QPainter p(m_image);
    p.setFont(font);
    p.setPen(fontColor);
    const QFontMetrics fm(font, m_image);
    if (!brushClear)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), brushColor);
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

int TCanvas::textWidth(const QString &text) const
{
    return QFontMetrics(font, m_image).horizontalAdvance(text);
}

int TCanvas::textHeight(const QString &) const
{
    return QFontMetrics(font, m_image).height();
}

namespace {
// One parsed renderer per picture, shared by every control showing it. The
// renderers belong to the application, which deletes them when it ends; the
// cache then forgets them.
QSvgRenderer *rendererFor(const QString &resource)
{
    static QHash<QString, QPointer<QSvgRenderer>> cache;
    QPointer<QSvgRenderer> &renderer = cache[resource];
    if (!renderer)
        renderer = new QSvgRenderer(resource, QCoreApplication::instance());
    return renderer;
}
} // namespace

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
    if (!m_surface) {
        // At the window's drawing factor, so that a larger window draws its
        // gauge and score as sharp as the rest; at factor 1 one pixel of the
        // surface is one pixel of the control.
        const qreal ratio = devicePixelRatioF();
        m_surface = std::make_unique<QImage>(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_surface->setDevicePixelRatio(ratio);
        m_surface->fill(Qt::transparent);
        m_canvas = std::make_unique<TCanvas>(m_surface.get());
    }
    update();
    return *m_canvas;
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_surface) {
        p.drawImage(0, 0, *m_surface);
        return;
    }
    if (m_picture.isEmpty())
        return;
    QSvgRenderer *svg = rendererFor(m_picture);
    if (svg->isValid())
        svg->render(&p, QRectF(QPointF(0, 0), svg->defaultSize()));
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
