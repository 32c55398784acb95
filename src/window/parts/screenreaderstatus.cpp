// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/screenreaderstatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace calimbra {

namespace {
const QString service = QStringLiteral("org.a11y.Bus");
const QString path = QStringLiteral("/org/a11y/bus");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString status = QStringLiteral("org.a11y.Status");
const QString enabled = QStringLiteral("ScreenReaderEnabled");
} // namespace

ScreenReaderStatus::ScreenReaderStatus(QObject *parent) : QObject(parent) {}

void ScreenReaderStatus::followSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The PropertiesChanged subscription is made before the Get is sent, so a switch that happens
    // while the Get is on its way still arrives as a signal. The string-based SLOT is what
    // QDBusConnection::connect takes, and its arguments match the signal's interface,
    // changed-properties and invalidated-names parts.
    bus.connect(service, path, properties, QStringLiteral("PropertiesChanged"), this,
                SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    get << status << enabled;
    // The watcher is a child of this object, so it goes away with it if the reply never comes;
    // otherwise the lambda deletes it once the reply is handled.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        // Get wraps the property in a D-Bus variant, which is unwrapped twice to reach the bool.
        // An error, such as there being no accessibility bus, leaves the state as it was.
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError())
            setRunning(reply.value().variant().toBool());
        call->deleteLater();
    });
}

void ScreenReaderStatus::setRunning(bool running)
{
    // A value equal to the current one emits nothing, so a Get reply and a signal reporting the
    // same state give only one runningChanged.
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged(running);
}

void ScreenReaderStatus::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                           const QStringList &)
{
    // Changes on other interfaces, or ones that leave ScreenReaderEnabled out, are ignored.
    if (interface == status && changed.contains(enabled))
        setRunning(changed.value(enabled).toBool());
}

} // namespace calimbra
