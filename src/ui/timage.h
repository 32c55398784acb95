#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// The drawing surface of a picture control: a bitmap of the control's size.
// A rectangle given by its corners (x1, y1) and (x2, y2) covers the pixels
// min(x1,x2)..max(x1,x2)-1 and min(y1,y2)..max(y1,y2)-1 (corners in either
// order); nothing is drawn when x1 == x2 or y1 == y2. Its outline takes the
// outermost penWidth pixels of that area, the rest is filled with the brush
// unless the brush is clear. Text is placed by its top-left corner.
class TCanvas
{
public:
    explicit TCanvas(QImage *image) : m_image(image) {}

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

private:
    QImage *m_image;
};

// A picture control: draws its picture (an SVG of the program's resources) at
// its top-left corner at the picture's own size, or its drawing surface once
// something was drawn on it. It carries an integer Tag and a hint text shown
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

    // The drawing surface, created at the control's size on first use, with
    // the control's device pixel ratio (1 unless the window is scaled).
    TCanvas &canvas();
    const QImage *surface() const { return m_surface.get(); }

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
    std::unique_ptr<QImage> m_surface;
    std::unique_ptr<TCanvas> m_canvas;
};
