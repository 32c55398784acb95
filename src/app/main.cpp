// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/commandline.h"
#include "app/firstframe.h"
#include "app/folderreport.h"
#include "app/sessionend.h"
#include "calimbra/version.h"
#include "window/parts/displaycontrol.h"
#include "window/parts/languages.h"
#include "core/players/datafolder.h"
#include "core/players/paths.h"
#include "core/players/playersave.h"
#include "window/form/tform1.h"
#include "window/parts/screenreaderstatus.h"
#include "window/parts/voice.h"
#include "window/parts/voicemodule.h"

#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The remembered display and sound choices and the data folder's setting
    // live in the settings under these names (on Linux
    // ~/.config/Apps_Varnel/calimbra.conf, and /etc/xdg/Apps_Varnel/calimbra.conf
    // for every user of the machine).
    QCoreApplication::setOrganizationName(QStringLiteral("Apps_Varnel"));
    QCoreApplication::setApplicationName(QStringLiteral("calimbra"));
    QCoreApplication::setApplicationVersion(QLatin1String(calimbra::version));

    // The settings' choice, else the system's preferred languages, else French.
    const calimbra::Language language = calimbra::chosenLanguage(QSettings());

    // Read before the application object exists: the help and the version
    // need no display. Their texts are read again once the language's
    // translation is installed, in a core application of their own.
    const CommandLine commandLine(argc, argv);
    if (commandLine.action() != CommandLine::Action::Run) {
        QCoreApplication core(argc, argv);
        calimbra::installLanguage(&core, language);
        const CommandLine shown(argc, argv);
        const bool error = shown.action() == CommandLine::Action::Error;
        std::fputs(shown.output().toLocal8Bit().constData(), error ? stderr : stdout);
        return error ? 2 : 0;
    }
    const calimbra::DataFolderChoice folder = calimbra::chooseDataFolder(commandLine.dossier());
    calimbra::setDataFolder(folder.path);
    // Before the window makes anything in it: a share that is not mounted
    // is told from a class folder that does not exist yet.
    calimbra::watchDataFolder(folder.path);

    CalimbraApplication app(argc, argv, language);
    TForm1 form;
    SessionEnd sessionEnd(&form);   // log-out, shutdown, kill: saved as a close saves
    calimbra::reportFirstFrameIfAsked(&form);
    form.display()->rememberIn(new QSettings);
    form.voice()->rememberIn(new QSettings);
    form.languageMenu()->rememberIn(new QSettings);
    // The voice module is loaded about a second after the first frame (or at
    // the first word, if one comes sooner), while the child looks at the window.
    // The language shown: French when the one chosen has no translation here.
    auto speaker = std::make_unique<calimbra::voice::ModuleSpeaker>(
        calimbra::voice::voiceModulePath(), calimbra::languageRow(calimbra::shownLanguage()).voice);
    QTimer::singleShot(1000, speaker.get(), [voice = form.voice(), module = speaker.get()] {
        if (voice->isOn())
            module->load();
    });
    form.voice()->setSpeaker(std::move(speaker));
    form.display()->showWindow();
    // Whether a screen reader runs, asked of the session bus once the event loop turns.
    QTimer::singleShot(0, form.screenReaderStatus(), &calimbra::ScreenReaderStatus::followSessionBus);
    calimbra::reportDataFolderProblem(&form, folder.refused);
    // Rounds kept on this computer by an earlier run go to their files now,
    // without waiting for a lock another computer holds.
    calimbra::writeSpooledRounds(calimbra::nativeDataFolder());
    return app.exec();
}
