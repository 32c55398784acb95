// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what each set of arguments asks for, the French help
// and errors, and the real program's output and exit status; a data folder
// that cannot be made is named at start-up and the program still starts.

#include "app/commandline.h"
#include "app/folderreport.h"
#include "common/dialogrecorder.h"
#include "core/players/paths.h"

#include <QWidget>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Runs the real program with the arguments (offscreen, in the home given);
// it ends by itself at its first painted frame.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// The program run with `home` as its home folder; `languages` (LANGUAGE, the
// system's preferred languages) replaces the tests' French when given.
Run runProgram(const QStringList &arguments, const QString &home, const QString &languages = {})
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    if (!languages.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), languages);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("CALIMBRA_BENCH_FIRST_FRAME"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CALIMBRA_PROGRAM), arguments);
    Run run;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAskForAnAction_data();
    void argumentsAskForAnAction();
    void folderOptionKeepsItsBytes();
    void programPrintsHelpAndErrorsWithTheirStatus_data();
    void programPrintsHelpAndErrorsWithTheirStatus();
    void helpAndErrorsSpeakTheProgramsLanguage_data();
    void helpAndErrorsSpeakTheProgramsLanguage();
    void folderThatCannotBeMadeIsNamedAndTheProgramStarts();
    void folderProblemIsShownOnceTheWindowShows();
    void settingsFolderIsTheFolderWrittenWhateverItHolds();
    void programStartedBeforeTheShareIsMountedMakesNothing();
};

void TestCommandLine::argumentsAskForAnAction_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("output");    // what the output starts with
    QTest::addColumn<QString>("dossier");   // null: none
    using A = CommandLine::Action;
    const QString none;
    QTest::newRow("nothing") << QStringList{} << int(A::Run) << QString(u""_qs) << none;
    QTest::newRow("folder") << QStringList{u"--dossier"_qs, u"/srv/classe"_qs} << int(A::Run) << QString(u""_qs)
                            << u"/srv/classe"_qs;
    QTest::newRow("folder with =") << QStringList{u"--dossier=/srv/CP A"_qs} << int(A::Run) << QString(u""_qs)
                                   << u"/srv/CP A"_qs;
    QTest::newRow("last folder wins") << QStringList{u"--dossier"_qs, u"/a"_qs, u"--dossier"_qs, u"/b"_qs}
                                      << int(A::Run) << QString(u""_qs) << u"/b"_qs;
    QTest::newRow("Qt's own options") << QStringList{u"-platform"_qs, u"offscreen"_qs, u"-session"_qs, u"1a2b"_qs,
                                                     u"-reverse"_qs, u"--dossier"_qs, u"/c"_qs}
                                      << int(A::Run) << QString(u""_qs) << u"/c"_qs;
    QTest::newRow("help") << QStringList{u"--help"_qs} << int(A::Help) << u"Utilisation : calimbra [options]\n"_qs
                          << none;
    QTest::newRow("-h") << QStringList{u"-h"_qs, u"--dossier"_qs, u"/x"_qs} << int(A::Help)
                        << u"Utilisation : calimbra [options]\n"_qs << none;
    QTest::newRow("version") << QStringList{u"--version"_qs} << int(A::Version) << u"Calimbra "_qs << none;
    QTest::newRow("unknown option") << QStringList{u"--classe"_qs} << int(A::Error)
                                    << u"calimbra : option inconnue « --classe ».\nTapez « calimbra --help »"_qs << none;
    QTest::newRow("folder missing") << QStringList{u"--dossier"_qs} << int(A::Error)
                                    << u"calimbra : il manque la valeur de l'option « --dossier ».\n"_qs << none;
    QTest::newRow("empty folder") << QStringList{u"--dossier="_qs} << int(A::Error)
                                  << u"calimbra : l'option « --dossier » attend le nom d'un dossier.\n"_qs << none;
    QTest::newRow("stray argument") << QStringList{u"Zoé"_qs} << int(A::Error)
                                    << u"calimbra : argument inattendu « Zoé ».\n"_qs << none;
}

void TestCommandLine::argumentsAskForAnAction()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, output);
    QFETCH(QString, dossier);
    QList<QByteArray> bytes{"calimbra"};
    for (const QString &argument : std::as_const(arguments))
        bytes << argument.toUtf8();
    std::vector<const char *> argv;
    for (const QByteArray &argument : std::as_const(bytes))
        argv.push_back(argument.constData());
    const CommandLine line(int(argv.size()), argv.data());
    QCOMPARE(int(line.action()), action);
    QVERIFY2(output.isEmpty() ? line.output().isEmpty() : line.output().startsWith(output), qPrintable(line.output()));
    QCOMPARE(line.dossier().has_value(), !dossier.isNull());
    if (line.dossier())
        QCOMPARE(*line.dossier(), dossier.toUtf8());
}

// A folder whose name is not UTF-8 comes back byte for byte.
void TestCommandLine::folderOptionKeepsItsBytes()
{
    const char *argv[] = {"calimbra", "--dossier", "/srv/\xe9l\xe8ves\xff"};
    const CommandLine line(3, argv);
    QCOMPARE(int(line.action()), int(CommandLine::Action::Run));
    QCOMPARE(line.dossier().value_or(QByteArray()), QByteArray("/srv/\xe9l\xe8ves\xff"));
}

void TestCommandLine::programPrintsHelpAndErrorsWithTheirStatus_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onStandardError");
    QTest::addColumn<QString>("output");
    QTest::newRow("help") << QStringList{u"--help"_qs} << 0 << false << CommandLine::helpText();
    QTest::newRow("version") << QStringList{u"-v"_qs} << 0 << false << u"Calimbra " CALIMBRA_VERSION "\n"_qs;
    QTest::newRow("unknown option") << QStringList{u"--aide"_qs} << 2 << true
                                    << u"calimbra : option inconnue « --aide ».\n"
                                       "Tapez « calimbra --help » pour voir les options.\n"_qs;
}

// Help and version need no display: the program prints them and ends
// before it makes its window.
void TestCommandLine::programPrintsHelpAndErrorsWithTheirStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(bool, onStandardError);
    QFETCH(QString, output);
    QTemporaryDir home;
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    QCOMPARE(onStandardError ? run.err : run.out, output);
    QCOMPARE(onStandardError ? run.out : run.err, QString());
    QVERIFY(!QDir(home.filePath(QStringLiteral("Apps_Varnel"))).exists());
}

// The help and the errors are in the program's language, found beside the
// program in the build tree: the settings' choice, else the system's first
// language Calimbra speaks, else French.
void TestCommandLine::helpAndErrorsSpeakTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("languages");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    QTest::newRow("Italian system") << u"it_IT"_qs << QString() << QStringList{u"--help"_qs} << u"Uso: calimbra [opzioni]\n"_qs;
    QTest::newRow("Dutch then German") << u"nl:de"_qs << QString() << QStringList{u"-h"_qs}
                                       << u"Aufruf: calimbra [Optionen]\n"_qs;
    QTest::newRow("Spanish chosen, German system")
        << u"de"_qs << u"es"_qs << QStringList{u"--help"_qs} << u"Uso: calimbra [opciones]\n"_qs;
    QTest::newRow("Dutch only") << u"nl"_qs << QString() << QStringList{u"--help"_qs} << CommandLine::helpText();
    QTest::newRow("English error") << u"en_GB"_qs << QString() << QStringList{u"--aide"_qs}
                                   << u"calimbra: unknown option \"--aide\".\nType \"calimbra --help\" to see the options.\n"_qs;
}

void TestCommandLine::helpAndErrorsSpeakTheProgramsLanguage()
{
    QFETCH(QString, languages);
    QFETCH(QString, setting);
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    QTemporaryDir home;
    if (!setting.isEmpty()) {
        QVERIFY(QDir().mkpath(home.filePath(u".config/Apps_Varnel"_qs)));
        QFile conf(home.filePath(u".config/Apps_Varnel/calimbra.conf"_qs));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[General]\nlanguage=" + setting.toLatin1() + '\n');
    }
    const Run run = runProgram(arguments, home.path(), languages);
    const QString said = run.status == 0 ? run.out : run.err;
    QVERIFY2(said.startsWith(begins), qPrintable(said));
}

// A folder that cannot be made is named once on standard error (and in a
// message box), and the program starts all the same.
void TestCommandLine::folderThatCannotBeMadeIsNamedAndTheProgramStarts()
{
    QTemporaryDir home;
    QFile file(home.filePath(QStringLiteral("fichier")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString folder = home.filePath(QStringLiteral("fichier/Classe"));
    const Run run = runProgram({u"--dossier"_qs, folder}, home.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(QStringLiteral("first-frame ")), qPrintable(run.out));
    QVERIFY2(run.err.contains(QStringLiteral("calimbra : Le dossier des élèves « %1/ » ne peut pas être créé").arg(folder)),
             qPrintable(run.err));
    QCOMPARE(run.err.count(QStringLiteral("Le dossier des élèves")), 1);

    // A folder that can be made is made, with no message.
    const QString made = home.filePath(QStringLiteral("partage/CP"));
    const Run fine = runProgram({u"--dossier"_qs, made}, home.path());
    QCOMPARE(fine.status, 0);
    QVERIFY(!fine.err.contains(QStringLiteral("dossier des élèves")));
    QVERIFY(QFileInfo(made).isDir());
}

// The message box comes from the event loop, once, through the program's
// door for messages.
void TestCommandLine::folderProblemIsShownOnceTheWindowShows()
{
    DialogRecorder dialogs;
    QTemporaryDir home;
    QFile file(home.filePath(QStringLiteral("fichier")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    calimbra::setDataFolder(QFile::encodeName(home.filePath(QStringLiteral("fichier/Classe"))));
    const auto restore = qScopeGuard([] { calimbra::setDataFolder({}); });
    QWidget window;
    window.show();
    const QString problem = calimbra::reportDataFolderProblem(&window);
    QVERIFY(problem.contains(home.filePath(QStringLiteral("fichier/Classe/"))));
    QVERIFY(dialogs.messages.isEmpty());
    QTRY_COMPARE(dialogs.messages, QStringList{problem});
    QCoreApplication::processEvents();
    QCOMPARE(dialogs.messages.size(), 1);
}

// The folder of the user's settings file is the one written, a comma and a
// byte that is not UTF-8 included; a value that cannot be used is named
// once on standard error, with the folder used instead.
void TestCommandLine::settingsFolderIsTheFolderWrittenWhateverItHolds()
{
    QTemporaryDir home;
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".config/Apps_Varnel"))));
    const QByteArray folder = QFile::encodeName(home.path()) + "/caf\xe9,CP-A";
    const auto settings = [&](const QByteArray &value) {
        QFile file(home.filePath(QStringLiteral(".config/Apps_Varnel/calimbra.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\ndossier=" + value + '\n');
    };
    settings(folder);
    const Run run = runProgram({}, home.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(!run.err.contains(QStringLiteral("dossier")), qPrintable(run.err));
    struct stat info;
    QVERIFY(::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode));
    QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("Apps_Varnel"))));

    settings("~marie/classe");
    const Run refused = runProgram({}, home.path());
    QCOMPARE(refused.status, 0);
    QCOMPARE(refused.err.count(QStringLiteral("~marie")), 1);
    QVERIFY2(refused.err.contains(QStringLiteral("Calimbra utilise le dossier des élèves « %1//Apps_Varnel/Eleves/Calimbra1/ »")
                                      .arg(home.path())),
             qPrintable(refused.err));
}

// The class folder lies on a share that held it the last time the program
// ran and is not mounted now (its mount point stands empty): the program
// makes nothing there, neither the class folder nor its save folder, and
// says on standard error that the folder cannot be reached.
void TestCommandLine::programStartedBeforeTheShareIsMountedMakesNothing()
{
    QTemporaryDir home;
    const QByteArray point = QFile::encodeName(home.path()) + "/ecole";
    const QByteArray folder = point + "/CP-A/";
    QVERIFY(QDir().mkpath(QFile::decodeName(point)));
    QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".local/share/Apps_Varnel/calimbra"))));
    QFile remembered(home.filePath(QStringLiteral(".local/share/Apps_Varnel/calimbra/partages")));
    QVERIFY(remembered.open(QIODevice::WriteOnly));
    remembered.write(folder.toHex() + ' ' + point.toHex() + '\n');
    remembered.close();

    const Run run = runProgram({u"--dossier"_qs, QFile::decodeName(folder)}, home.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.contains(QStringLiteral("Le dossier des élèves « %1 » ne peut pas être atteint : le partage « %2 »")
                                  .arg(QFile::decodeName(folder), QFile::decodeName(point))),
             qPrintable(run.err));
    QCOMPARE(QDir(QFile::decodeName(point)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{});
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
