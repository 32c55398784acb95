// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

// The drawing surface of a picture control: a bitmap of the control's size.
// A rectangle given by its corners (x1, y1) and (x2, y2) covers the pixels
// min(x1,x2)..max(x1,x2)-1 and min(y1,y2)..max(y1,y2)-1 (corners in either
// order); nothing is drawn when x1 == x2 or y1 == y2. Its outline takes the
// outermost penWidth pixels of that area, the rest is filled with the brush
// unless the brush is clear. Text is placed by its top-left corner.
//
// What is drawn is kept as well as its pixels: when the surface is needed at
// another device pixel ratio (the window moved to a screen of another scale,
// or was scaled after the first drawing), it is drawn again at that ratio, so
// the text and shapes stay sharp at every scale. A drawing that covers the
// whole surface with opaque colours makes everything before it forgotten.
class TCanvas
{
public:
    TCanvas(QSize size, qreal ratio);

    QColor brushColor = Qt::white;
    bool brushClear = false;
    QColor penColor = Qt::black;
    int penWidth = 1;
    QFont font;
    QColor fontColor = Qt::black;

    void rectangle(int x1, int y1, int x2, int y2);
    void textOut(int x, int y, const QString &text);
    int textWidth(const QString &text) const;
    int textHeight(const QString &text) const;

    // The surface at `ratio` device pixels per logical pixel.
    const QImage &imageAt(qreal ratio);
    const QImage &image() const { return m_image; }
    // How many drawings the surface is made of (its history, as kept).
    std::size_t drawings() const { return m_drawings.size(); }

private:
    using Drawing = std::function<void(QPainter &)>;
    void draw(Drawing drawing, bool coversAll);

    QSize m_size;
    QImage m_image;
    std::vector<Drawing> m_drawings;
};

// A picture control: draws its picture (an SVG of the program's resources) at
// its top-left corner at the picture's own size, or its drawing surface once
// something was drawn on it. The picture comes from PictureCache: rendered
// once for each scale it is shown at, then copied. It carries an integer Tag and a hint text shown
// as its tooltip, and emits clicked() for a left click released inside it.
class TImage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int tag READ tag WRITE setTag)
    Q_PROPERTY(QString hint READ hint WRITE setHint)

public:
    explicit TImage(QWidget *parent = nullptr);
    ~TImage() override;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // The hint is the control's state text; it is also its tooltip.
    QString hint() const { return m_hint; }
    void setHint(const QString &hint);

    // A resource path such as ":/pictures/ball_blue.svg"; empty for none.
    void setPicture(const QString &resource);
    QString picture() const { return m_picture; }

    // The drawing surface, created at the control's size on first use.
    TCanvas &canvas();
    // Its pixels at the control's device pixel ratio (1 unless the window is
    // scaled); null before anything was drawn.
    const QImage *surface() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_tag = 0;
    QString m_hint;
    QString m_picture;
    bool m_pressed = false;
    std::unique_ptr<TCanvas> m_canvas;
};
