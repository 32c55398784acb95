// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/windowdrag.h"

#include "core/display/placement.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace calimbra::display {

WindowDrag::WindowDrag(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("WindowDrag"));
    window->installEventFilter(this);
}

void WindowDrag::setEnabled(bool on)
{
    m_enabled = on;
    // Toggling also drops any press in progress, so a drag never carries over a switch.
    m_pressed = m_moving = false;
}

bool WindowDrag::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other objects, or any event while the drag is off, pass through untouched.
    if (watched != m_window || !m_enabled)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        m_pressed = true;
        m_moving = false;
        m_pressedAt = mouse->globalPosition();
        m_windowAt = m_window->pos();
        // Consuming the press keeps the window from acting on it.
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_pressed || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint moved = (mouse->globalPosition() - m_pressedAt).toPoint();
        // Below the drag distance the move is eaten but nothing moves: with a distance of 10, a
        // move of (3,4) has length 7 and waits. Once moving, the threshold is no longer checked.
        if (!m_moving && moved.manhattanLength() < QApplication::startDragDistance())
            return true;
        m_moving = true;
        // A Wayland desktop lets only its compositor move windows.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            // The drag is handed to the compositor. Clearing m_pressed lets later moves pass
            // through, while m_moving still makes the release be consumed.
            m_pressed = false;
            if (QWindow *handle = m_window->windowHandle())
                handle->startSystemMove();
            return true;
        }
        QScreen *screen = QGuiApplication::screenAt(mouse->globalPosition().toPoint());
        // When the pointer is over no screen, the window's own screen is used.
        if (!screen)
            screen = m_window->screen();
        // The frame's size is used so the decorations count too, and keptInside clamps the place
        // to the screen's available area.
        const QRect wanted(m_windowAt + moved, m_window->frameGeometry().size());
        m_window->move(keptInside(screen->availableGeometry(), wanted));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool moving = m_moving;
        m_pressed = m_moving = false;
        // A release that ends a drag is consumed; one after a still click is passed on.
        return moving;
    }
    default:
        return false;
    }
}

} // namespace calimbra::display
