// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QStringList>
#include <QWidget>

class QStringListModel;

// A rectangle shape whose fill colour can be read back: the verdict frame and
// the markers of the learning panel.
class TShape : public QWidget
{
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr) : QWidget(parent) {}

    QColor brushColor() const { return m_brush; }
    void setBrushColor(const QColor &color);
    QColor penColor() const { return m_pen; }
    void setPenColor(const QColor &color);

signals:
    void brushColorChanged(const QColor &color);

protected:
    // With the keyboard focus (the game area) a dashed line runs inside the edge.
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QColor m_brush = Qt::white;
    QColor m_pen = Qt::black;
};

// A label whose caption is kept exactly as set (line breaks are LF then CR);
// the CR is not drawn. An auto-sized label takes the size of its caption.
class TLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent = nullptr) : QLabel(parent) {}

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // As setCaption, but an auto-sized label takes the size of its caption
    // only when it is next shown. Another caption comes with its size at
    // once, except while the label is itself hidden (not merely on a hidden
    // panel): its size then still waits for its showing. For labels out of
    // sight at start-up: their fonts need not be loaded before the window's
    // first frame.
    void setCaptionSizedWhenShown(const QString &caption);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on) { m_autoSize = on; }

Q_SIGNALS:
    // Every setCaption, also of the same text.
    void captionChanged(const QString &caption);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_caption;
    bool m_autoSize = false;
    bool m_sizeWhenShown = false;
};

// A panel: a plain container with an optional raised bevel and background.
class TPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr) : QFrame(parent) {}

protected:
    // The bevel is drawn only when the repainted area reaches it: a blinking
    // text cursor on the panel repaints a few pixels inside it twice a second.
    void paintEvent(QPaintEvent *event) override;
};

// A list box of text lines. Backed by a string-list model with uniform item
// sizes, so a list of a hundred thousand lines fills and scrolls at once.
class TListBox : public QListView
{
    Q_OBJECT
public:
    explicit TListBox(QWidget *parent = nullptr);

    QStringList items() const;
    void setItems(const QStringList &items);
    void addItem(const QString &item);
    void clear();
    int count() const;

private:
    QStringListModel *m_model;
};
