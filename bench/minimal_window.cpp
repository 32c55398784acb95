// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: the smallest Qt Widgets program that shows a window
// of Calimbra's size (999 x 620, borderless, centred), with the same
// first-frame report as the program.

#include "app/firstframe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(999, 620);
    calimbra::reportFirstFrameIfAsked(&window);
    // Centred before it is shown, as the program places its window: moved
    // after, the window would be mapped once and then moved.
    if (QScreen *screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return app.exec();
}
