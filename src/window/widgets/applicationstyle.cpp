// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/applicationstyle.h"

#include <QComboBox>
#include <QIcon>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// A double chevron pointing right (or down), in the colour of text, drawn
// at the size asked for when the icon is first painted: the menu bar asks
// for its extension icon when it is made, and shows it only when its menus
// do not fit, which they do.
class ChevronIconEngine : public QIconEngine
{
public:
    ChevronIconEngine(bool down, const QColor &colour) : m_down(down), m_colour(colour) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        if (m_down) {
            painter->translate(side, 0);
            painter->rotate(90);
        }
        painter->setPen(QPen(m_colour, side / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const qreal x : {0.25 * side, 0.5 * side})
            painter->drawPolyline(QPolygonF{{x, 0.25 * side}, {x + 0.25 * side, 0.5 * side}, {x, 0.75 * side}});
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine *clone() const override { return new ChevronIconEngine(m_down, m_colour); }

private:
    bool m_down;
    QColor m_colour;
};

// True for the text field of an editable combo box.
bool isComboField(const QWidget *widget)
{
    const auto *combo = widget ? qobject_cast<const QComboBox *>(widget->parentWidget()) : nullptr;
    return combo && combo->lineEdit() == widget;
}

} // namespace

ApplicationStyle::ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const QColor colour = option ? option->palette.color(QPalette::ButtonText)
                                     : standardPalette().color(QPalette::ButtonText);
        return QIcon(new ChevronIconEngine(icon == SP_ToolBarVerticalExtensionButton, colour));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

void ApplicationStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (isComboField(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void ApplicationStyle::unpolish(QWidget *widget)
{
    if (isComboField(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    QProxyStyle::unpolish(widget);
}
