// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace calimbra {

// Whether a screen reader runs, as the desktop's accessibility bus says:
// the property ScreenReaderEnabled of org.a11y.Status, on the object
// /org/a11y/bus of the session bus's org.a11y.Bus, which Orca and the
// desktops set when the screen reader is switched on or off. False until the
// bus has answered, and when there is no bus.
class ScreenReaderStatus : public QObject
{
    Q_OBJECT
public:
    explicit ScreenReaderStatus(QObject *parent = nullptr);

    // Asks the session bus, without waiting for its answer, and follows
    // the property's changes from then on. Called once the window shows: a
    // program without a session bus (or its tests) never starts one.
    void followSessionBus();

    bool running() const { return m_running; }
    // What the bus said.
    void setRunning(bool running);

Q_SIGNALS:
    void runningChanged(bool running);

private Q_SLOTS:
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    bool m_running = false;
};

} // namespace calimbra
