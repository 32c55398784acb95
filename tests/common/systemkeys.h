// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keys as the window system delivers them to the focused window, with their
// native (XKB) key codes: the application's event filters see them first,
// as an accessibility bridge's does.

#include <QGuiApplication>
#include <QString>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace systemkeys {

// One key pressed and released: Qt key, text typed, native key code.
inline void press(int key, const QString &text = QString(), quint32 code = 0,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWindow *window = QGuiApplication::focusWindow();
    QVERIFY(window);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QWindowSystemInterface::handleExtendedKeyEvent(window, type, key, modifiers, code, 0, 0, text);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
}

} // namespace systemkeys
