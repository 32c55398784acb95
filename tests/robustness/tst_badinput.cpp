// SPDX-License-Identifier: GPL-3.0-or-later
// Bad input through the shown window: pasted answers, odd names typed,
// pasted or registered, broken player files, a FIFO named like a player, and
// a data folder that cannot be written. Each gets its own behaviour (a clear
// message, the error dialog, or a silent refusal); nothing already stored is
// lost; the window never stays blocked and a round can still be started
// afterwards.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "common/roundsteps.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "core/players/playerstore.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include "common/childrun.h"
#include "common/playerfiles.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;

namespace {

const QString history = QStringLiteral("2-9-25 -> Niveau 3. Nombres 0 à 6 : 4 point(s).");
const QString tooLong = QStringLiteral("Ce nom est trop long.\n\rÉcris un nom plus court, par exemple ton prénom.");
const QString noSlash = QStringLiteral("Un nom ne peut pas contenir le caractère « / ».\n\rÉcris ton nom sans ce caractère.");
constexpr qint64 fiftyMegabytes = 50LL * 1024 * 1024;

// A player file at that level line, with one result line.
QByteArray playerFile(const QByteArray &levelLine)
{
    return "Ton niveau :\n" + levelLine + "\nTes r\xc3\xa9sultats :\n" + history.toUtf8() + '\n';
}

// The longest time the event loop could not turn while `action` ran and the
// window repainted afterwards. A hang detector with a wide margin, not a
// measure of speed: a blocked window shows as several seconds.
qint64 blockedMs(const std::function<void()> &action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    return clock.elapsed();
}

// A freeze the child would notice: the 50 MB line once held the window for
// 12 s. The sanitizers make every step two to three times slower, so their
// build gets a bound that still catches such a freeze.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 hangMs = 15000;
#else
constexpr qint64 hangMs = 5000;
#endif

// Mounts a tmpfs of 256 kB on `target` in a mount namespace of this process's
// own, so nothing shows outside it. Returns 0, or the errno of the step that
// failed. System calls only: it runs between fork and exec.
int mountOwnTmpfs(const char *target)
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tmpfs", target, "tmpfs", 0, "size=256k") != 0)
        return errno;
    return 0;
}

// Why no tmpfs of a process's own can be mounted (and remounted read-only) on
// `target` here; empty when it can. Tried in a throw-away child process.
QString whyNoOwnTmpfs(const QByteArray &target)
{
    const pid_t child = ::fork();
    if (child == 0) {
        int error = mountOwnTmpfs(target.constData());
        if (error == 0 && ::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            error = errno;
        ::_exit(error);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return QStringLiteral("the trial process failed");
    return WEXITSTATUS(status) == 0 ? QString() : QString::fromLocal8Bit(std::strerror(WEXITSTATUS(status)));
}

// Whether `folder` is a tmpfs mounted on the folder itself, not one that
// merely holds it (the temporary home folder may itself be on a tmpfs).
bool isOwnTmpfs(const QString &folder)
{
    struct statfs fs;
    struct stat self;
    struct stat parent;
    return ::statfs(QFile::encodeName(folder).constData(), &fs) == 0
        && fs.f_type == 0x01021994   // TMPFS_MAGIC
        && ::stat(QFile::encodeName(folder).constData(), &self) == 0
        && ::stat(QFile::encodeName(folder + QStringLiteral("/..")).constData(), &parent) == 0
        && self.st_dev != parent.st_dev;
}

// Every file of the data folder with its bytes.
QMap<QString, QByteArray> stored()
{
    QMap<QString, QByteArray> files;
    for (const QString &name : entries(dataFolder()))
        if (QFileInfo(playerFilePath(name)).isFile())
            files.insert(name, readBytes(playerFilePath(name)));
    return files;
}

// Types a whole name into the player list's field, as one key press does.
void typeName(TForm1 &form, const QString &name)
{
    QLineEdit *const field = ui(form).ComboBox1->lineEdit();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, name, Qt::NoModifier);
}

// Picks the name in the player list, as a click in the drop-down does.
bool pickName(TForm1 &form, const QString &name)
{
    const int index = ui(form).ComboBox1->findText(name, Qt::MatchExactly);
    if (index < 0)
        return false;
    ui(form).ComboBox1->setCurrentIndex(index);
    emit ui(form).ComboBox1->activated(index);
    return true;
}

void paste(QLineEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field->paste();   // what the field's context menu does
}

// The window still works: "Max" is chosen, "Jouer" and "Commencer" start a
// round with an exercise. Leaves the window on the player choice.
void roundStillStarts(TForm1 &form)
{
    if (!ui(form).Fini->isHidden())
        form.BitBtn3Click();
    if (ui(form).Entree->isHidden())
        form.MenuItem6Click();
    typeName(form, QStringLiteral("Max"));
    QVERIFY(form.game().player().charge);
    QTest::mouseClick(ui(form).BitBtn1, Qt::LeftButton);
    QVERIFY(!ui(form).commence->isHidden());
    QTest::mouseClick(ui(form).commence, Qt::LeftButton);
    QVERIFY(ui(form).Timer2->isActive());
    QVERIFY(form.game().nombre() > form.game().nombreMin() && form.game().nombre() <= form.game().nombreMax());
    form.MenuItem6Click();
    QVERIFY(!ui(form).Entree->isHidden());
}

} // namespace

class TestBadInput : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pastedAnswerIsJudgedAsTheFieldHoldsIt_data();
    void pastedAnswerIsJudgedAsTheFieldHoldsIt();
    void oddNames_data();
    void oddNames();
    void brokenPlayerFiles_data();
    void brokenPlayerFiles();
    void unwritableDataFolderKeepsEverythingStored_data();
    void unwritableDataFolderKeepsEverythingStored();
    void pastedNameThatFailsToLoadShowsOneDialog_data();
    void pastedNameThatFailsToLoadShowsOneDialog();

private:
    DialogRecorder dialogs;
};

void TestBadInput::init()
{

    dialogs.clear();
    if (childrun::inChild())
        return;
    QDir(dataFolder()).removeRecursively();
    QVERIFY(QDir().mkpath(dataFolder()));
    writeBytes(playerFilePath(QStringLiteral("Max")), playerFile("2"));
}

void TestBadInput::pastedAnswerIsJudgedAsTheFieldHoldsIt_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held");    // "#" stands for the number asked
    QTest::addColumn<int>("scored");
    QTest::newRow("the number") << "#" << "#" << 1;
    QTest::newRow("letters") << "abc" << "" << 0;
    QTest::newRow("a blank before") << " #" << "" << 0;
    QTest::newRow("a leading zero") << "0#" << "0#" << 0;
    QTest::newRow("arabic-indic digit") << "\u0663" << "" << 0;
    QTest::newRow("40,000 digits") << QString(40000, u'9') << QString(32767, u'9') << 0;
}

// Pasted text is not typed: it goes in whole when it is ASCII digits (the
// field's limit of 32,767 characters applies), not at all otherwise, and the
// judgement compares what the field holds.
void TestBadInput::pastedAnswerIsJudgedAsTheFieldHoldsIt()
{
    QFETCH(QString, pasted);
    QFETCH(QString, held);
    QFETCH(int, scored);
    writeBytes(playerFilePath(QStringLiteral("Léo")), playerFile("1"));   // "lire": the answer is typed
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    typeName(form, QStringLiteral("Léo"));
    form.BitBtn1Click();
    form.commenceClick();
    QCOMPARE(ui(form).Edit1->text(), QString());
    const QString number = QString::number(form.game().nombre());

    const qint64 blocked = blockedMs([&] {
        paste(ui(form).Edit1, pasted.replace(u'#', number));
        QTest::keyClick(ui(form).Edit1, Qt::Key_Return);
    });
    QVERIFY2(blocked < hangMs, qPrintable(QStringLiteral("blocked %1 ms").arg(blocked)));
    QCOMPARE(ui(form).Edit1->text(), held.replace(u'#', number));
    QCOMPARE(form.game().points(), scored);
    QVERIFY(dialogs.errors.isEmpty());
    form.MenuItem6Click();
    roundStillStarts(form);
}

void TestBadInput::oddNames_data()
{
    QTest::addColumn<QString>("how");     // "register" (pasted into Edit2), "type" (into the player list)
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("becomesPlayer");
    const QString huge(10000, u'é');
    QTest::newRow("register 10,000 characters") << "register" << huge << tooLong << false;
    QTest::newRow("register a/b") << "register" << "a/b" << noSlash << false;
    QTest::newRow("register ../x") << "register" << "../x" << noSlash << false;
    QTest::newRow("register ..") << "register" << ".." << "" << false;
    QTest::newRow("register control characters") << "register" << "Zo\té\x01\x1b" << "" << true;
    QTest::newRow("register a line break") << "register" << "Zoé\nLéa" << "" << true;
    QTest::newRow("register one blank") << "register" << " " << "" << false;
    QTest::newRow("register three blanks") << "register" << "   " << "" << true;
    QTest::newRow("type 10,000 characters") << "type" << huge << "" << false;
    QTest::newRow("type ../Eleves") << "type" << "../Eleves" << "" << false;
    QTest::newRow("type ..") << "type" << ".." << "" << false;
    QTest::newRow("type a/b") << "type" << "a/b" << "" << false;
}

// Registration refuses with a message (a "/", too long) or silently (".",
// "..", one blank); any other name, control characters and blanks included,
// becomes a player that can be picked and loads at level 1. A name typed into
// the player list that is no player's loads nothing and says nothing.
void TestBadInput::oddNames()
{
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(bool, becomesPlayer);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QMap<QString, QByteArray> before = stored();
    const QStringList parent = entries(homeFolder() + QStringLiteral("Apps_Varnel"));

    const qint64 blocked = blockedMs([&] {
        if (how == u"register") {
            ui(form).Edit2->clear();
            paste(ui(form).Edit2, name);
            QCOMPARE(ui(form).Edit2->text(), name);
            QTest::mouseClick(ui(form).Button5, Qt::LeftButton);
        } else {
            typeName(form, name);
        }
    });
    QVERIFY2(blocked < hangMs, qPrintable(QStringLiteral("blocked %1 ms").arg(blocked)));
    QCOMPARE(dialogs.messages, message.isEmpty() ? QStringList{} : QStringList{message});
    QVERIFY(dialogs.errors.isEmpty());
    QCOMPARE(entries(homeFolder() + QStringLiteral("Apps_Varnel")), parent);

    QMap<QString, QByteArray> after = stored();
    if (becomesPlayer) {
        QCOMPARE(after.take(name), newPlayerFile(QStringLiteral("1")));
        QVERIFY(pickName(form, name));
        QCOMPARE(form.game().player().joueur, name);
        QVERIFY(form.game().player().charge);
        QCOMPARE(form.game().player().niveau, 1);
    } else {
        QVERIFY(!form.game().player().charge);
        QVERIFY(!ui(form).BitBtn1->isEnabled());
        QVERIFY(ui(form).ListBox1->items().isEmpty());
    }
    QCOMPARE(after, before);
    roundStillStarts(form);
}

void TestBadInput::brokenPlayerFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");   // "FIFO" makes a FIFO instead
    QTest::addColumn<int>("level");          // 0: the load fails
    QTest::addColumn<QString>("error");      // its text's start, "" when the load works
    QTest::newRow("level 2147483648") << playerFile("2147483648") << 0 << "\"2147483648\" is an invalid integer";
    QTest::newRow("level +3") << playerFile("+3") << 3 << "";
    QTest::newRow("level  3") << playerFile(" 3") << 0 << "\" 3\" is an invalid integer";
    QTest::newRow("level empty") << playerFile("") << 0 << "\"\" is an invalid integer";
    QTest::newRow("level -2147483648") << playerFile("-2147483648") << -2147483647 - 1 << "";
    QTest::newRow("NUL bytes") << playerFile("4") + QByteArray("Zo\0\xc3\xa9\n", 6) << 4 << "";
    QTest::newRow("invalid UTF-8") << playerFile("5") + "Tes r\xe9sultats \xff\xfe\xc3\n" << 5 << "";
    QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + playerFile("6") << 6 << "";
    QTest::newRow("50 MB single line") << QByteArray(fiftyMegabytes, 'x') << 0 << "\"\" is an invalid integer";
    QTest::newRow("50 MB level line") << "Ton niveau :\n" + QByteArray(fiftyMegabytes, '7') << 0 << "\"7777";
    QTest::newRow("50 MB result line") << playerFile("7") + QByteArray(fiftyMegabytes, 'x') + '\n' << 7 << "";
    QTest::newRow("FIFO") << QByteArray("FIFO") << 0 << playerFilePath(QStringLiteral("Léa")) + ": ";
    QTest::newRow("result line of 1,000 characters") << playerFile("7") + QByteArray(1000, 'x') + '\n' << 7 << "";
    QTest::newRow("long result line, a pair across its 1,000th character")
        << playerFile("7") + QByteArray(999, 'x') + "\xf0\x9f\x99\x82" + QByteArray(5, 'x') + '\n' << 7 << "";
}

// A file that loads gives its level and shows every line; a round with
// points then keeps every line shown and adds one. A file that does not load
// opens the error dialog with a short text, leaves the player unplayable and
// the file untouched.
void TestBadInput::brokenPlayerFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, level);
    QFETCH(QString, error);
    const QString path = playerFilePath(QStringLiteral("Léa"));
    if (bytes == "FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        writeBytes(path, bytes);
    const QMap<QString, QByteArray> before = stored();
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const qint64 blocked = blockedMs([&] { typeName(form, QStringLiteral("Léa")); });
    QVERIFY2(blocked < hangMs, qPrintable(QStringLiteral("blocked %1 ms").arg(blocked)));
    QVERIFY(dialogs.messages.isEmpty());
    if (!error.isEmpty()) {
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].startsWith(error), qPrintable(dialogs.errors[0].left(200)));
        // A message a child's helper can read, whatever the file holds.
        QVERIFY2(dialogs.errors[0].size() < 400, qPrintable(QString::number(dialogs.errors[0].size())));
        QVERIFY(!form.game().player().charge);
        QVERIFY(!ui(form).BitBtn1->isEnabled());
        QVERIFY(ui(form).ListBox1->items().isEmpty());
        QCOMPARE(stored(), before);
        roundStillStarts(form);
        return;
    }

    QVERIFY2(dialogs.errors.isEmpty(), qPrintable(dialogs.errors.value(0).left(200)));
    QCOMPARE(form.game().player().niveau, level);
    const QStringList shown = ui(form).ListBox1->items();
    QCOMPARE(shown, splitLines(bytes));
    // What the list draws: a line of up to 1,000 characters whole, a longer
    // one as its first 1,000 characters and "…", one fewer where the 1,000th
    // is the first half of a surrogate pair: a pair is never split.
    const QAbstractItemModel *const model = ui(form).ListBox1->model();
    QCOMPARE(model->rowCount(), shown.size());
    for (int row = 0; row < shown.size(); ++row) {
        const QString drawn = model->data(model->index(row, 0), Qt::DisplayRole).toString();
        const QString &line = shown[row];
        if (line.size() <= 1000) {
            QCOMPARE(drawn, line);
            continue;
        }
        QVERIFY2(drawn.endsWith(u'…'), qPrintable(drawn.right(20)));
        const QString start = drawn.chopped(1);
        QVERIFY(line.startsWith(start));
        QCOMPARE(start.size(), line.at(999).isHighSurrogate() ? 999 : 1000);
    }

    // A round of 3 points: every line shown is kept, one is added.
    QTest::mouseClick(ui(form).BitBtn1, Qt::LeftButton);
    QTest::mouseClick(ui(form).commence, Qt::LeftButton);
    roundsteps::scorePoints(form, 3);
    const qint64 savedIn = blockedMs([&] {
        for (int tick = 0; tick < 100; ++tick)
            form.guarded([&] { form.Timer2Timer(); });
    });
    QVERIFY2(savedIn < hangMs, qPrintable(QStringLiteral("blocked %1 ms").arg(savedIn)));
    QVERIFY(dialogs.errors.isEmpty());
    const QStringList saved = splitLines(readBytes(path));
    QCOMPARE(saved.size(), shown.size() + 1);
    QCOMPARE(saved.mid(2, shown.size() - 2), shown.mid(2));
    QCOMPARE(ui(form).ListBox1->items(), saved);
    roundStillStarts(form);
}

void TestBadInput::unwritableDataFolderKeepsEverythingStored_data()
{
    QTest::addColumn<QString>("made");   // how the data folder is made unwritable
    QTest::newRow("full tmpfs") << "full tmpfs";
    QTest::newRow("read-only tmpfs") << "read-only tmpfs";
    QTest::newRow("file-size limit") << "file-size limit";
}

// The data folder is made unwritable in a child process, in one of three
// ways: a small tmpfs of the child's own mount namespace (so nothing shows
// outside it) filled up once the players are in, the same tmpfs remounted
// read-only, or a file-size limit of 20 bytes on the child. The tmpfs rows are
// skipped, with the reason, where no mount can be made; the child checks it
// got what its row names. Registering and saving then open the error dialog
// with the system's text; the files stay as they were; the window goes on.
void TestBadInput::unwritableDataFolderKeepsEverythingStored()
{
    QFETCH(QString, made);
    const bool sizeLimit = made == u"file-size limit";
    const bool readOnly = made == u"read-only tmpfs";
    const QString apps = homeFolder() + QStringLiteral("Apps_Varnel");
    const QString lea = playerFilePath(QStringLiteral("Léa"));
    if (!childrun::inChild()) {
        // The players, for the child of the file-size limit (a tmpfs hides them).
        writeBytes(lea, playerFile("4"));
        const QByteArray target = QFile::encodeName(apps);
        if (!sizeLimit) {
            const QString why = whyNoOwnTmpfs(target);
            if (!why.isEmpty())
                QSKIP(qPrintable(QStringLiteral("no tmpfs of its own can be mounted here: ") + why));
        }
        const auto outcome = childrun::run({}, [target, sizeLimit] {
            // After fork, before exec: system calls only.
            if (sizeLimit) {
                ::signal(SIGXFSZ, SIG_IGN);
                const struct rlimit limit = {20, 20};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            } else {
                mountOwnTmpfs(target.constData());
            }
        });
        QVERIFY2(outcome.passed, qPrintable(outcome.output));
        return;
    }

    // The child has what its row names, and nothing else.
    const bool ownFileSystem = isOwnTmpfs(apps);
    struct rlimit limit;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    QCOMPARE(ownFileSystem, !sizeLimit);
    QCOMPARE(limit.rlim_cur == 20, sizeLimit);
    if (ownFileSystem) {
        QDir().mkpath(dataFolder());
        writeBytes(playerFilePath(QStringLiteral("Max")), playerFile("2"));
        writeBytes(lea, playerFile("4"));
    }
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    typeName(form, QStringLiteral("Léa"));
    QVERIFY(form.game().player().charge);

    int expectedError = EFBIG;
    if (ownFileSystem && readOnly) {
        QCOMPARE(::mount(nullptr, QFile::encodeName(apps).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
        expectedError = EROFS;
    } else if (ownFileSystem) {
        // Fill every free block.
        QFile filler(apps + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        expectedError = ENOSPC;
    }
    const QStringList folderBefore = entries(dataFolder());
    const QStringList parentBefore = entries(apps + QStringLiteral("/Eleves"));
    const QByteArray leaBefore = readBytes(lea);

    // The end of a round of 12 points: the error dialog; the round judged
    // once (level raised, points spent), its line kept for the next save.
    form.BitBtn1Click();
    form.commenceClick();
    roundsteps::scorePoints(form, 12);
    const qint64 blocked = blockedMs([&] {
        for (int tick = 0; tick < 100; ++tick)
            form.guarded([&] { form.Timer2Timer(); });
    });
    QVERIFY2(blocked < hangMs, qPrintable(QStringLiteral("blocked %1 ms").arg(blocked)));
    QCOMPARE(dialogs.errors, QStringList{systemText(lea, expectedError)});
    QCOMPARE(form.game().player().niveau, 5);
    QCOMPARE(form.game().points(), 0);
    QCOMPARE(form.game().player().pending.size(), 1);

    // Registering a new player: the error dialog, no file.
    form.BitBtn3Click();
    dialogs.clear();
    ui(form).Edit2->setText(QStringLiteral("Noé"));
    QTest::mouseClick(ui(form).Button5, Qt::LeftButton);
    QCOMPARE(dialogs.errors, QStringList{systemText(playerFilePath(QStringLiteral("Noé")), expectedError)});

    QCOMPARE(readBytes(lea), leaBefore);
    QCOMPARE(entries(dataFolder()), folderBefore);
    QCOMPARE(entries(apps + QStringLiteral("/Eleves")), parentBefore);
    roundStillStarts(form);
}

void TestBadInput::pastedNameThatFailsToLoadShowsOneDialog_data()
{
    QTest::addColumn<QByteArray>("bytes");   // "FIFO" makes a FIFO instead
    QTest::newRow("FIFO") << QByteArray("FIFO");
    QTest::newRow("level line not a number") << playerFile("deux");
}

// The name of a listed player whose file does not load is pasted into the
// player list. The error dialog, modal like the real one, takes the focus
// until it is closed; that focus change makes the combo box pick the listed
// name, which must not load it a second time inside the first dialog.
void TestBadInput::pastedNameThatFailsToLoadShowsOneDialog()
{
    QFETCH(QByteArray, bytes);
    const QString path = playerFilePath(QStringLiteral("Léa"));
    if (bytes == "FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        writeBytes(path, bytes);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QStringList shown;
    dialogs::setErrorHandler([&form, &shown](const QString &text) {
        shown << text;
        QDialog box(&form);
        QTimer::singleShot(0, &box, [&box] {
            QVERIFY(QTest::qWaitForWindowActive(&box));
            box.accept();
        });
        box.exec();
        return false;
    });
    const auto restore = qScopeGuard([this] {
        dialogs::setErrorHandler([this](const QString &text) {
            dialogs.errors << text;
            return false;
        });
    });
    QLineEdit *const field = ui(form).ComboBox1->lineEdit();
    field->setFocus();
    QVERIFY(field->hasFocus());
    field->selectAll();
    paste(field, QStringLiteral("Léa"));
    QCOMPARE(field->text(), QStringLiteral("Léa"));

    QCOMPARE(shown.size(), 1);
    QVERIFY(!form.game().player().charge);
    QVERIFY(!ui(form).BitBtn1->isEnabled());
    // Leaving the field later loads nothing again either.
    ui(form).Edit2->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), 1);
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
