// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/backdrop.h"

#include <QCloseEvent>
#include <QColor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>

namespace calimbra::display {

Backdrop::Backdrop(const QColor &colour)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Backdrop"));
    setWindowTitle(QStringLiteral("Calimbra"));
    setAccessibleName(tr("Fond de Calimbra"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

void Backdrop::cover(QScreen *screen)
{
    setScreen(screen);
    // Set before showing: without a window manager, asking for full screen
    // does not resize the window.
    setGeometry(screen->geometry());
    // Not showFullScreen(), which would also ask for the keyboard.
    setWindowState(windowState() | Qt::WindowFullScreen);
    show();
}

void Backdrop::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT pressed();
}

void Backdrop::keyPressEvent(QKeyEvent *event)
{
    event->accept();   // Escape included: a child would press it
}

void Backdrop::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

} // namespace calimbra::display
