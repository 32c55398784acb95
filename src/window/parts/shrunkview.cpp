// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/shrunkview.h"

#include "core/display/placement.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace calimbra::display {

ShrunkView::ShrunkView(QWidget *game, double factor) : m_game(game)
{
    setObjectName(QStringLiteral("ShrunkView"));
    auto *scene = new QGraphicsScene(this);
    // The scene takes the game through its proxy, and the scene is a child of the view, so the
    // game goes away with the view.
    QGraphicsProxyWidget *proxy = scene->addWidget(game);
    setScene(scene);
    // The scene rect is the game's unscaled geometry. Scaled by 0.75, an 800×600 area is drawn at
    // 600×450.
    setSceneRect(proxy->geometry());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The drawing is anchored at the top-left corner, so any spare room in the view is left at the
    // right and bottom.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                   | QPainter::SmoothPixmapTransform);
    scale(factor, factor);
    setFixedSize(drawnSize(game->size(), 0, factor));
}

} // namespace calimbra::display
