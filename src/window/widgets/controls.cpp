// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/controls.h"

#include <QPaintEvent>
#include <QPen>
#include <QPainter>
#include <QStringListModel>

// Repaints even for the same colour, but signals only a real change.
void TShape::setBrushColor(const QColor &color)
{
    const bool changed = color != m_brush;
    m_brush = color;
    update();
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
    // The pen colour fills the whole rectangle and the brush colour covers it one pixel in, which
    // leaves a one-pixel border.
    p.fillRect(rect(), m_pen);
    p.fillRect(rect().adjusted(1, 1, -1, -1), m_brush);
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 2, Qt::DashLine));
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

// Both focus handlers repaint, so the dashed line shows and goes away with the focus.
void TShape::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void TShape::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    // Repaints that lie wholly inside contentsRect skip the frame's drawing; the frame is drawn
    // only when the area reaches past it.
    if (!contentsRect().contains(event->rect()))
        QFrame::paintEvent(event);
}

void TLabel::setCaption(const QString &caption)
{
    // The caption is kept with its CRs; only the shown text has them removed.
    m_caption = caption;
    QString shown = caption;
    shown.remove(QLatin1Char('\r'));
    setText(shown);
    // A label hidden itself and not sized yet waits for its showing.
    if (!(m_sizeWhenShown && isHidden())) {
        m_sizeWhenShown = false;
        if (m_autoSize)
            adjustSize();
    }
    Q_EMIT captionChanged(m_caption);
}

void TLabel::setCaptionSizedWhenShown(const QString &caption)
{
    // Auto-size is switched off around setCaption so that no adjustSize runs now; the pending flag
    // is then set only for an auto-sized label.
    const bool autoSize = m_autoSize;
    m_autoSize = false;
    setCaption(caption);
    m_autoSize = autoSize;
    m_sizeWhenShown = autoSize;
}

void TLabel::showEvent(QShowEvent *event)
{
    // Applies the waiting size before the base class handles the show.
    if (m_sizeWhenShown) {
        m_sizeWhenShown = false;
        adjustSize();
    }
    QLabel::showEvent(event);
}

namespace {
// The lines as the list draws them: a line longer than shownLineLength
// characters is drawn as its start followed by "…", so no repaint ever lays
// out a line of millions of characters. The model keeps every line whole:
// items() gives them back unchanged.
class ShownLinesModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    static constexpr qsizetype shownLineLength = 1000;

    QVariant data(const QModelIndex &index, int role) const override
    {
        QVariant value = QStringListModel::data(index, role);
        if (role == Qt::DisplayRole) {
            const QString line = value.toString();
            if (line.size() > shownLineLength) {
                // When the 1000th code unit is a high surrogate, the cut falls before it so that
                // no surrogate pair is split: the line then shows 999 units and "…".
                const bool pairCut = line.at(shownLineLength - 1).isHighSurrogate();
                return QVariant(line.first(shownLineLength - (pairCut ? 1 : 0)) + u'…');
            }
        }
        return value;
    }
};
} // namespace

TListBox::TListBox(QWidget *parent)
    : QListView(parent), m_model(new ShownLinesModel(this))
{
    // Uniform sizes let the view size every row from one, and batched layout lays a long list out
    // in steps.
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
    // Appends an empty row, then gives it the text.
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
