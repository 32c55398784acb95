// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>

class QWidget;

namespace calimbra::display {

// "Déplaçable": a borderless window dragged by its background. A press that
// no control of the window took (Qt hands an ignored press on to the parent,
// up to the window: panels, shapes, labels and the window's own colour ignore
// it; buttons, fields, lists and pictures take it) starts the drag once the
// pointer has moved by the desktop's drag distance. The window stays whole on
// the screen under the pointer. A click with no movement moves nothing.
class WindowDrag : public QObject
{
    Q_OBJECT
public:
    explicit WindowDrag(QWidget *window);   // off until enabled

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    bool m_enabled = false;
    bool m_pressed = false;
    bool m_moving = false;
    QPointF m_pressedAt;   // global, where the press was
    QPoint m_windowAt;     // the window's place at the press
};

} // namespace calimbra::display
