// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the program from outside: SIGTERM (log-out, shutdown) or SIGHUP
// during a round saves the round once, as closing the window does, and the
// program then ends normally. A child process runs the window with the
// program's session-end watcher and its own event loop; this process sends
// it the real signal.

#include "common/formcontrols.h"
#include "app/sessionend.h"
#include "common/dialogrecorder.h"
#include "common/roundsteps.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include "common/childrun.h"
#include "common/playerfiles.h"

#include <QComboBox>
#include <QDate>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <cstdio>

using namespace calimbra;
using namespace playerfiles;

namespace {

const QByteArray leaFile = "Ton niveau :\n4\nTes r\xc3\xa9sultats :\n2-9-25 -> Niveau 3. Nombres 0 \xc3\xa0 6 : 4 point(s).\n";
const char readyLine[] = "round under way";

} // namespace

class TestSessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void signalDuringARoundSavesItOnceAndEnds_data();
    void signalDuringARoundSavesItOnceAndEnds();
};

void TestSessionEnd::signalDuringARoundSavesItOnceAndEnds_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestSessionEnd::signalDuringARoundSavesItOnceAndEnds()
{
    QFETCH(int, signal);
    const QString lea = playerFilePath(QStringLiteral("Léa"));
    if (childrun::inChild()) {
        DialogRecorder dialogs;
        TForm1 form;
        SessionEnd sessionEnd(&form);
        form.show();
        ui(form).ComboBox1->setEditText(QStringLiteral("Léa"));
        form.guarded([&] { form.ComboBox1Change(); });
        QTest::mouseClick(ui(form).BitBtn1, Qt::LeftButton);
        QTest::mouseClick(ui(form).commence, Qt::LeftButton);
        QVERIFY(ui(form).Timer2->isActive());
        roundsteps::scorePoints(form, 3);
        // The parent signals once it reads this; the event loop is running by then.
        QTimer::singleShot(0, [] {
            std::puts(readyLine);
            std::fflush(stdout);
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(form.isHidden());
        QCOMPARE(form.game().points(), 0);
        QCOMPARE(dialogs.errors, QStringList{});
        return;
    }

    QVERIFY(QDir().mkpath(dataFolder()));
    writeBytes(lea, leaFile);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CALIMBRA_TEST_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("signalDuringARoundSavesItOnceAndEnds:") + QString::fromLatin1(QTest::currentDataTag())});
    QByteArray output;
    while (!output.contains(readyLine) && child.waitForReadyRead(60000))
        output += child.readAll();
    QVERIFY2(output.contains(readyLine), output.constData());
    QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(60000));
    output += child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : TestSessionEnd::signalDuringARoundSavesItOnceAndEnds("), output.constData());

    const QByteArray line = (resultDate(QDate::currentDate()) + QStringLiteral(" -> Niveau 4. Nombres "))
                                .toUtf8();
    const QList<QByteArray> saved = readBytes(lea).split('\n');
    QCOMPARE(saved.size(), 6);   // five lines, each with its LF
    QCOMPARE(readBytes(lea).left(leaFile.size()), leaFile);
    QVERIFY2(saved[4].startsWith(line) && saved[4].endsWith(" : 3 point(s)."), saved[4].constData());
}

QTEST_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
