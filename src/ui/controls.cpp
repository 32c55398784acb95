/*
 * Painting and state for the window's custom controls. TShape draws a pen-coloured border around a
 * brush-coloured fill. TPanel skips frame painting when only its inside changes. TLabel shows its
 * caption without carriage returns. TListBox is a read-only list backed by a string list model.
 */
#include "ui/controls.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStringListModel>

void TShape::setBrushColor(const QColor &color)
{
    const bool changed = color != m_brush;
    m_brush = color;
    update();
    // Repainting always happens, but the signal fires only on a real colour change.
    if (changed)
        emit brushColorChanged(color);
}

void TShape::setPenColor(const QColor &color)
{
    m_pen = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The pen colour fills everything, then the brush covers all but a one-pixel border: a 50x50
    // shape shows a 48x48 fill.
    p.fillRect(rect(), m_pen);
    p.fillRect(rect().adjusted(1, 1, -1, -1), m_brush);
}

void TPanel::paintEvent(QPaintEvent *event)
{
    // The frame is drawn only when the area to repaint reaches beyond the contents.
    if (!contentsRect().contains(event->rect()))
        QFrame::paintEvent(event);
}

void TLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    QString shown = caption;
    // m_caption keeps the CRs; the shown text drops them, so "a\r\nb" shows as "a\nb".
    shown.remove(QLatin1Char('\r'));
    setText(shown);
    if (m_autoSize)
        adjustSize();
}

TListBox::TListBox(QWidget *parent)
    : QListView(parent), m_model(new QStringListModel(this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setLayoutMode(QListView::Batched);
}

QStringList TListBox::items() const
{
    return m_model->stringList();
}

void TListBox::setItems(const QStringList &items)
{
    m_model->setStringList(items);
}

void TListBox::addItem(const QString &item)
{
    const int row = m_model->rowCount();
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), item);
}

void TListBox::clear()
{
    m_model->setStringList({});
}

int TListBox::count() const
{
    return m_model->rowCount();
}
