// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/applicationstyle.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// A double chevron pointing right (or down), in the colour of text, drawn at
// side x side pixels.
QPixmap chevron(int side, bool down, const QColor &colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (down) {
        p.translate(side, 0);
        p.rotate(90);
    }
    QPen pen(colour, side / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    const qreal s = side;
    for (const qreal x : {0.25 * s, 0.5 * s})
        p.drawPolyline(QPolygonF{{x, 0.25 * s}, {x + 0.25 * s, 0.5 * s}, {x, 0.75 * s}});
    return pixmap;
}

} // namespace

ApplicationStyle::ApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        const QColor colour = option ? option->palette.color(QPalette::ButtonText)
                                     : standardPalette().color(QPalette::ButtonText);
        QIcon drawn;
        for (const int side : {16, 32})
            drawn.addPixmap(chevron(side, icon == SP_ToolBarVerticalExtensionButton, colour));
        return drawn;
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
