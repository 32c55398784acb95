// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGraphicsView>

namespace calimbra::display {

// The game area drawn smaller than designed, for a screen smaller than the
// window. Qt 6.4 leaves parts of widgets undrawn at a scale below 1, so the
// area is shown through a graphics view that draws it scaled: text and
// pictures are drawn at the smaller size, not shrunk from pixels. Clicks,
// keys and tooltips reach the controls as in the window itself.
class ShrunkView : public QGraphicsView
{
    Q_OBJECT
public:
    // Takes `game` (a widget without parent) and shows it `factor` (< 1)
    // times its size.
    ShrunkView(QWidget *game, double factor);

    QWidget *game() const { return m_game; }

private:
    QWidget *m_game;
};

} // namespace calimbra::display
