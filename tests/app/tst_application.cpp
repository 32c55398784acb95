// SPDX-License-Identifier: GPL-3.0-or-later
// The application object itself: it needs a process of its own, since a
// process holds one application.

#include "common/formcontrols.h"
#include "app/application.h"

#include "common/dialogrecorder.h"
#include "core/common/errors.h"
#include "core/players/paths.h"
#include "common/playerfiles.h"
#include "window/form/tform1.h"

#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace {

// Throws from its own event handler on a user event, as a handler with a bug
// would.
class Thrower : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("the abacus fell off the table");
        return QObject::event(event);
    }
};

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

private slots:
    void windowIconIsDrawnAtTheSizesWindowManagersShow();
    void failureInARunningEventLoopReachesTheErrorDialog_data();
    void failureInARunningEventLoopReachesTheErrorDialog();
};

// The icon is drawn from the program's picture at 16 to 64 px: every size is
// there and none is blank.
void TestApplication::windowIconIsDrawnAtTheSizesWindowManagersShow()
{
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int side : {16, 32, 48, 64}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        const QImage picture = icon.pixmap(QSize(side, side)).toImage();
        QCOMPARE(picture.size(), QSize(side, side));
        QCOMPARE(qAlpha(picture.pixel(side / 2, side / 2)), 255);
    }
}

void TestApplication::failureInARunningEventLoopReachesTheErrorDialog_data()
{
    QTest::addColumn<QString>("from");   // what throws
    QTest::addColumn<bool>("quit");      // the user's choice in the error dialog
    for (const bool quit : {false, true}) {
        for (const char *from : {"an object's event()", "a queued call", "a window handler"}) {
            QTest::addRow("%s, %s", from, quit ? "quit" : "go on") << QString::fromLatin1(from) << quit;
        }
    }
}

// An exception thrown by a handler while the application's event loop runs
// does not unwind out of it: the application's notify() (or, for the
// window's own handlers, the window's guard) shows its text in the error
// dialog. When the user goes on, the loop goes on and handles what comes
// next; when the user quits, the loop ends with status 1 before anything else
// is handled.
void TestApplication::failureInARunningEventLoopReachesTheErrorDialog()
{
    QFETCH(QString, from);
    QFETCH(bool, quit);
    DialogRecorder dialogs;
    dialogs.quitOnError = quit;
    Thrower thrower;
    std::unique_ptr<TForm1> form;
    QString text;
    if (from == u"an object's event()") {
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        text = QStringLiteral("the abacus fell off the table");
    } else if (from == u"a queued call") {
        text = QStringLiteral("Le boulier est cassé.");
        QMetaObject::invokeMethod(&thrower, [text] { throw calimbra::Failure(text); }, Qt::QueuedConnection);
    } else {
        // Loading a player whose file is a folder fails in the window's
        // handler of the name typed.
        playerfiles::freshDataFolder();
        QVERIFY(QDir(calimbra::dataFolder()).mkdir(QStringLiteral("Classe")));
        form = std::make_unique<TForm1>();
        QLineEdit *const field = ui(*form).ComboBox1->lineEdit();
        QMetaObject::invokeMethod(field, [field] {
            field->setText(QStringLiteral("Classe"));
            emit field->textEdited(field->text());
        }, Qt::QueuedConnection);
        text = playerfiles::systemText(calimbra::playerFilePath(QStringLiteral("Classe")), EISDIR);
    }

    // What comes next: posted while the failure is handled, so it runs in a
    // later turn of the loop, only if the loop goes on.
    QObject next;
    bool wentOn = false;
    QMetaObject::invokeMethod(&next, [&] {
        QMetaObject::invokeMethod(&next, [&] {
            wentOn = true;
            QCoreApplication::exit(0);
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    // A guard against a loop that never ends: it would end with status 2.
    QTimer hang;
    hang.setSingleShot(true);
    connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    hang.start(30000);

    const int status = QCoreApplication::exec();
    QCOMPARE(dialogs.errors, QStringList{text});
    QCOMPARE(status, quit ? 1 : 0);
    QCOMPARE(wentOn, !quit);
}

int main(int argc, char *argv[])
{
    CalimbraApplication app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
