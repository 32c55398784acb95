// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QColor;
class QScreen;

namespace calimbra::display {

// "Fond plein écran": a window of one colour over a whole screen, below the
// game, so that a click beside the game reaches neither the desktop nor
// another program. It never takes the keyboard (the child goes on typing in
// the game), Escape and the window manager's close request leave it in place:
// only the program removes it. It does not keep the program running once the
// game's window has closed.
class Backdrop : public QWidget
{
    Q_OBJECT
public:
    explicit Backdrop(const QColor &colour);

    // Shown over the whole of `screen`.
    void cover(QScreen *screen);

Q_SIGNALS:
    // A mouse button was pressed on the backdrop, beside the game.
    void pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace calimbra::display
