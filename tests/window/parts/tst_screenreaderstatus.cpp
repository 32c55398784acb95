// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a screen reader runs, as the desktop's own accessibility bus
// launcher tells it: a D-Bus session of the test's own, where the real
// org.a11y.Bus (at-spi-bus-launcher) is started on demand, and its
// ScreenReaderEnabled switched as Orca switches it.

#include "window/parts/screenreaderstatus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class TestScreenReaderStatus : public QObject
{
    Q_OBJECT

    QProcess bus;

    // Sets ScreenReaderEnabled on the session's accessibility bus launcher,
    // as a screen reader does when it starts or stops.
    static bool setEnabled(bool on)
    {
        QDBusMessage set = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        set << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled")
            << QVariant::fromValue(QDBusVariant(on));
        const QDBusMessage reply = QDBusConnection::sessionBus().call(set, QDBus::Block, 10000);
        return reply.type() == QDBusMessage::ReplyMessage;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty() || !QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher")))
            QSKIP("dbus-daemon or at-spi-bus-launcher is not installed (dbus, at-spi2-core)");
        bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
        QVERIFY(bus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(bus.canReadLine(), 10000);
        const QByteArray address = bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Read by Qt at the first use of the session bus, which comes after.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }

    void cleanupTestCase()
    {
        if (bus.state() == QProcess::Running) {
            bus.terminate();
            bus.waitForFinished(5000);
        }
    }

    // The state at start-up is asked once, without waiting; each change is
    // followed from then on, both ways.
    void theStatusFollowsTheAccessibilityBus()
    {
        QVERIFY(setEnabled(true));
        calimbra::ScreenReaderStatus status;
        QSignalSpy changes(&status, &calimbra::ScreenReaderStatus::runningChanged);
        QVERIFY(!status.running());
        status.followSessionBus();
        QVERIFY(!status.running());   // the answer comes through the event loop
        QTRY_VERIFY_WITH_TIMEOUT(status.running(), 10000);

        QVERIFY(setEnabled(false));
        QTRY_VERIFY_WITH_TIMEOUT(!status.running(), 10000);
        QVERIFY(setEnabled(true));
        QTRY_VERIFY_WITH_TIMEOUT(status.running(), 10000);
        QCOMPARE(changes.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestScreenReaderStatus)
#include "tst_screenreaderstatus.moc"
