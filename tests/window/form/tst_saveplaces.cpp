// SPDX-License-Identifier: GPL-3.0-or-later
// Saves and registrations wherever the data folder lives: on a file system
// of its own (a link to another disk, a mount point), below a folder the user
// may not write, under home folders written with "link/..", with bytes that
// are not UTF-8 or with a final "/", and for a player whose name is not
// UTF-8. Each case runs in a process of its own, where the home folder, a
// mount or the user can be what the case needs.

#include "common/formcontrols.h"
#include "common/dialogrecorder.h"
#include "core/players/paths.h"
#include "core/players/playerfile.h"
#include "window/widgets/controls.h"
#include "window/form/tform1.h"

#include "common/childrun.h"
#include "common/playerfiles.h"
#include "common/roundsteps.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace calimbra;
using namespace playerfiles;
using namespace roundsteps;

namespace {

const QByteArray brandNewFile = "Ton niveau :\n1\nTes r\xc3\xa9sultats :\n";

QByteArray fileAtLevel(int level)
{
    return "Ton niveau :\n" + QByteArray::number(level)
        + "\nTes r\xc3\xa9sultats :\n2-9-25 -> Niveau 3. Nombres 0 \xc3\xa0 6 : 4 point(s).\n";
}

QStringList roster(const TForm1 &form)
{
    QStringList names;
    for (int i = 0; i < ui(form).ComboBox1->count(); ++i)
        names << ui(form).ComboBox1->itemText(i);
    return names;
}

// What the child does: picks the name in the drop-down.
bool pick(TForm1 &form, const QString &name)
{
    const int index = ui(form).ComboBox1->findText(name, Qt::MatchExactly);
    if (index < 0)
        return false;
    ui(form).ComboBox1->setCurrentIndex(index);
    emit ui(form).ComboBox1->activated(index);
    return true;
}

void registerName(TForm1 &form, const QString &name)
{
    ui(form).Edit2->setText(name);
    form.guarded([&] { form.Button5Click(); });
}

// Every path below root, relative to it, as bytes; links are not followed.
QList<QByteArray> tree(const QByteArray &root, const QByteArray &below = {})
{
    QList<QByteArray> paths;
    for (const QByteArray &name : nativeEntries(root + '/' + below)) {
        const QByteArray path = below.isEmpty() ? name : below + '/' + name;
        paths << path;
        struct stat info;
        if (::lstat((root + '/' + path).constData(), &info) == 0 && S_ISDIR(info.st_mode))
            paths << tree(root, path);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

QByteArray shownBytes(const QList<QByteArray> &paths)
{
    QByteArray text;
    for (const QByteArray &path : paths)
        text += path.toPercentEncoding("/") + ' ';
    return text;
}

// The ordinary user the cases of rights run as: "nobody" when this process
// is root, which may write anywhere; this process's own user otherwise.
// Skips the test when root cannot become that user here.
std::optional<childrun::Account> ordinaryUser(bool &skip)
{
    skip = false;
    if (::geteuid() != 0)
        return std::nullopt;
    const std::optional<childrun::Account> user = childrun::nobody();
    skip = !user || childrun::probe([account = *user] { return childrun::become(account); }) != 0;
    return user;
}

} // namespace

class TestSavePlaces : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void dataFolderOnAnotherFileSystem_data();
    void dataFolderOnAnotherFileSystem();
    void folderAboveTheDataFolderNotWritable();
    void homeFolders_data();
    void homeFolders();
    void nameThatIsNotUtf8IsListedLoadedAndSaved();
};

void TestSavePlaces::init()
{
    if (childrun::inChild())
        return;
    freshDataFolder();
}

void TestSavePlaces::dataFolderOnAnotherFileSystem_data()
{
    QTest::addColumn<bool>("mountPoint");   // false: a link to a folder of the other file system
    QTest::newRow("link to another file system") << false;
    QTest::newRow("mount point") << true;
}

// A tmpfs mounted in the child's own mount namespace stands for a USB stick
// or a second disk: the data folder is a link to a folder on it, or is
// itself its mount point. Registering and saving then work, and nothing is
// left in the data folder or above it.
void TestSavePlaces::dataFolderOnAnotherFileSystem()
{
    QFETCH(bool, mountPoint);
    const QString eleves = homeFolder() + QStringLiteral("Apps_Varnel/Eleves");
    const QString stick = homeFolder() + QStringLiteral("stick");
    const QString lea = playerFilePath(QStringLiteral("Léa"));
    if (!childrun::inChild()) {
        QVERIFY(QDir().mkpath(stick));
        if (!mountPoint) {
            QVERIFY(QDir(dataFolder()).removeRecursively());
            QVERIFY(QFile::link(stick + QStringLiteral("/Calimbra1"), eleves + QStringLiteral("/Calimbra1")));
        }
        const QByteArray target = QFile::encodeName(mountPoint ? dataFolder() : stick);
        const auto mountTmpfs = [target] {
            // After fork: system calls only.
            return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                && ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=1m") == 0;
        };
        if (const int refused = childrun::probe(mountTmpfs))
            QSKIP(qPrintable(QStringLiteral("a tmpfs cannot be mounted in a private mount namespace here (%1); "
                                            "this case needs CAP_SYS_ADMIN")
                                 .arg(QString::fromLocal8Bit(std::strerror(refused)))));
        const auto outcome = childrun::run({}, [mountTmpfs] { mountTmpfs(); });
        QVERIFY2(outcome.passed, qPrintable(outcome.output));
        return;
    }

    // In the child: the data folder really lies on another file system than
    // the folder above it.
    if (!mountPoint)
        QVERIFY(QDir().mkpath(stick + QStringLiteral("/Calimbra1")));
    struct stat data, above;
    QCOMPARE(::stat(QFile::encodeName(dataFolder()).constData(), &data), 0);
    QCOMPARE(::stat(QFile::encodeName(eleves).constData(), &above), 0);
    QVERIFY(data.st_dev != above.st_dev);
    writeBytes(lea, fileAtLevel(4));

    DialogRecorder dialogs;
    TForm1 form;
    registerName(form, QStringLiteral("Noé"));
    QCOMPARE(dialogs.errors, QStringList{});
    QCOMPARE(readBytes(playerFilePath(QStringLiteral("Noé"))), brandNewFile);
    QCOMPARE(roster(form), (QStringList{QStringLiteral("Léa"), QStringLiteral("Noé")}));

    choose(form, QStringLiteral("Léa"));
    endRound(form, 3);
    QCOMPARE(dialogs.errors, QStringList{});
    QCOMPARE(readBytes(lea), fileAtLevel(4) + todaysLine(4, 3).toUtf8() + '\n');
    QCOMPARE(entries(dataFolder()), (QStringList{QStringLiteral("Léa"), QStringLiteral("Noé")}));
    QCOMPARE(entries(eleves), QStringList{QStringLiteral("Calimbra1")});
}

// The share an administrator prepares: the data folder and the player's file
// are the user's, the folders above are not writable by the user. An
// ordinary user (nobody, when the tests run as root) registers and saves.
void TestSavePlaces::folderAboveTheDataFolderNotWritable()
{
    const QString lea = playerFilePath(QStringLiteral("Léa"));
    if (childrun::inChild()) {
        QVERIFY(::access(QFile::encodeName(homeFolder() + QStringLiteral("Apps_Varnel/Eleves")).constData(), W_OK) != 0);
        DialogRecorder dialogs;
        TForm1 form;
        choose(form, QStringLiteral("Léa"));
        QVERIFY(form.game().player().charge);
        endRound(form, 3);
        QCOMPARE(dialogs.errors, QStringList{});
        registerName(form, QStringLiteral("Noé"));
        QCOMPARE(dialogs.errors, QStringList{});
        return;
    }

    bool skip = false;
    const std::optional<childrun::Account> user = ordinaryUser(skip);
    if (skip)
        QSKIP("this root process cannot run a child as the ordinary user \"nobody\" here");
    // A folder the other user can reach (the test's home folder is root's own).
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/calimbra-share-XXXXXX"));
    QVERIFY(base.isValid());
    const QString home = base.path() + QStringLiteral("/maison/");
    const QString apps = home + QStringLiteral("Apps_Varnel");
    const QString data = apps + QStringLiteral("/Eleves/Calimbra1/");
    QVERIFY(QDir().mkpath(data));
    writeBytes(data + QStringLiteral("Léa"), fileAtLevel(4));
    QVERIFY(QFile::setPermissions(base.path(), QFile::permissions(base.path()) | QFileDevice::ExeOther));
    if (user) {
        QCOMPARE(::chown(QFile::encodeName(data).constData(), user->uid, user->gid), 0);
        QCOMPARE(::chown(QFile::encodeName(data + QStringLiteral("Léa")).constData(), user->uid, user->gid), 0);
    }
    for (const QString &folder : {apps + QStringLiteral("/Eleves"), apps})
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0555), 0);

    std::function<void()> asUser;
    if (user)
        asUser = [account = *user] { childrun::become(account); };
    const auto outcome = childrun::run({{"HOME", home}, {"XDG_RUNTIME_DIR", QString()}}, asUser);
    for (const QString &folder : {apps, apps + QStringLiteral("/Eleves")})
        ::chmod(QFile::encodeName(folder).constData(), 0755);   // so the folder can be removed
    QVERIFY2(outcome.passed, qPrintable(outcome.output));
    QCOMPARE(splitLines(readBytes(data + QStringLiteral("Léa"))).size(), 5);
    QCOMPARE(readBytes(data + QStringLiteral("Noé")), brandNewFile);
    QCOMPARE(entries(data), (QStringList{QStringLiteral("Léa"), QStringLiteral("Noé")}));
    QCOMPARE(entries(apps + QStringLiteral("/Eleves")), QStringList{QStringLiteral("Calimbra1")});
}

void TestSavePlaces::homeFolders_data()
{
    QTest::addColumn<QByteArray>("home");       // "HOME", below the base folder
    QTest::addColumn<QByteArray>("resolved");   // the folder the system reads it as, below the base folder
    QTest::addColumn<QString>("step");
    struct Home
    {
        const char *tag;
        QByteArray home;
        QByteArray resolved;
    };
    // x/link leads to real/sub: its ".." is real, not x.
    const Home homes[] = {{"link/..", "x/link/..", "real"},
                          {"Latin-1 bytes", "caf\xe9", "caf\xe9"},
                          {"final slash", "maison/", "maison"}};
    for (const Home &h : homes)
        for (const char *step : {"register", "load", "save"})
            QTest::addRow("%s, %s", h.tag, step) << h.home << h.resolved << QString::fromLatin1(step);
}

// The home folder is used as the environment gives it: the data folder is
// made, players are registered, loaded and saved where the system finds the
// home folder, and nothing is made anywhere else.
void TestSavePlaces::homeFolders()
{
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, resolved);
    QFETCH(QString, step);
    if (childrun::inChild()) {
        childrun::adoptHome();
        DialogRecorder dialogs;
        TForm1 form;
        if (step == u"register") {
            registerName(form, QStringLiteral("Zoé"));
            QCOMPARE(roster(form), QStringList{QStringLiteral("Zoé")});
        } else {
            choose(form, QStringLiteral("Zoé"));
            QVERIFY(form.game().player().charge);
            QCOMPARE(form.game().player().niveau, 6);
            if (step == u"save")
                endRound(form, 3);
        }
        QCOMPARE(dialogs.errors, QStringList{});
        return;
    }

    const QByteArray base = QFile::encodeName(homeFolder()) + "homes";
    removeNative(base);
    for (const char *folder : {"", "/real", "/real/sub", "/x", "/caf\xe9", "/maison"})
        QCOMPARE(::mkdir((base + folder).constData(), 0755), 0);
    QCOMPARE(::symlink("../real/sub", (base + "/x/link").constData()), 0);
    const QByteArray data = base + '/' + resolved + "/Apps_Varnel/Eleves/Calimbra1/";
    const QByteArray zoe = data + "Zo\xc3\xa9";
    if (step != u"register") {
        makeNativeFolders(data);
        writeNative(zoe, fileAtLevel(6));
    }
    QList<QByteArray> expected = tree(base);
    if (step == u"register") {
        for (const QByteArray &made : {QByteArray("/Apps_Varnel"), QByteArray("/Apps_Varnel/Eleves"),
                                       QByteArray("/Apps_Varnel/Eleves/Calimbra1"),
                                       QByteArray("/Apps_Varnel/Eleves/Calimbra1/Zo\xc3\xa9")})
            expected << resolved + made;
        std::sort(expected.begin(), expected.end());
    }

    const auto outcome = childrun::run({{childrun::homeBytesVariable, QString::fromLatin1((base + '/' + home).toHex())}});
    QVERIFY2(outcome.passed, qPrintable(outcome.output));
    const QByteArray content = step == u"register" ? brandNewFile
        : step == u"load"                          ? fileAtLevel(6)
                                                   : fileAtLevel(6) + todaysLine(6, 3).toUtf8() + '\n';
    QCOMPARE(readNative(zoe), content);
    QCOMPARE(shownBytes(tree(base)), shownBytes(expected));
}

// A name whose bytes are not UTF-8 (a Latin-1 "é") is offered, shown with
// U+FFFD in place of what cannot be read; picked, it loads that very file,
// and the round is saved into it, not into a file of another name.
void TestSavePlaces::nameThatIsNotUtf8IsListedLoadedAndSaved()
{
    const QByteArray name = "L\xe9" "a";
    const QByteArray folder = QFile::encodeName(dataFolder());
    writeNative(folder + name, fileAtLevel(5));
    DialogRecorder dialogs;
    TForm1 form;
    const QString shown = QStringLiteral("L\uFFFDa");
    QCOMPARE(roster(form), QStringList{shown});
    QVERIFY(pick(form, shown));
    QVERIFY(form.game().player().charge);
    QCOMPARE(form.game().player().niveau, 5);
    QCOMPARE(form.game().player().joueur, shown);
    endRound(form, 3);
    QCOMPARE(dialogs.errors, QStringList{});
    QCOMPARE(nativeEntries(folder), QList<QByteArray>{name});
    QCOMPARE(readNative(folder + name), fileAtLevel(5) + todaysLine(5, 3).toUtf8() + '\n');
}

QTEST_MAIN(TestSavePlaces)
#include "tst_saveplaces.moc"
