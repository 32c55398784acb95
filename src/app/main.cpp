// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"
#include "app/commandline.h"
#include "app/firstframe.h"
#include "app/folderreport.h"
#include "app/sessionend.h"
#include "calimbra/version.h"
#include "window/parts/displaycontrol.h"
#include "core/players/datafolder.h"
#include "core/players/paths.h"
#include "window/form/tform1.h"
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

    // Read before the application object exists: the help and the version
    // need no display.
    const CommandLine commandLine(argc, argv);
    switch (commandLine.action()) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(commandLine.output().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fputs(commandLine.output().toLocal8Bit().constData(), stderr);
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    calimbra::setDataFolder(calimbra::chooseDataFolder(commandLine.dossier()).path);

    CalimbraApplication app(argc, argv);
    TForm1 form;
    SessionEnd sessionEnd(&form);   // log-out, shutdown, kill: saved as a close saves
    calimbra::reportFirstFrameIfAsked(&form);
    form.display()->rememberIn(new QSettings);
    form.voice()->rememberIn(new QSettings);
    // The voice module is loaded about a second after the first frame (or at
    // the first word, if one comes sooner), while the child looks at the window.
    auto speaker = std::make_unique<calimbra::voice::ModuleSpeaker>(calimbra::voice::voiceModulePath());
    QTimer::singleShot(1000, speaker.get(), [voice = form.voice(), module = speaker.get()] {
        if (voice->isOn())
            module->load();
    });
    form.voice()->setSpeaker(std::move(speaker));
    form.display()->showWindow();
    calimbra::reportDataFolderProblem(&form);
    return app.exec();
}
