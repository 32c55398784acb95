#include "app/application.h"
#include "app/firstframe.h"
#include "app/sessionend.h"
#include "display/displaycontrol.h"
#include "ui/tform1.h"
#include "ui/voice.h"
#include "voice/voicemodule.h"

#include <QSettings>
#include <QTimer>

int main(int argc, char *argv[])
{
    // The remembered display and sound choices live in the user's settings
    // under these names (on Linux ~/.config/Apps_Varnel/calimbra.conf).
    QCoreApplication::setOrganizationName(QStringLiteral("Apps_Varnel"));
    QCoreApplication::setApplicationName(QStringLiteral("calimbra"));
    CalimbraApplication app(argc, argv);
    TForm1 form;
    SessionEnd sessionEnd(&form);   // log-out, shutdown, kill: saved as a close saves
    calimbra::reportFirstFrameIfAsked(&form);
    form.display->rememberIn(new QSettings);
    form.voice->rememberIn(new QSettings);
    // The voice module is loaded about a second after the first frame (or at
    // the first word, if one comes sooner), while the child looks at the window.
    auto speaker = std::make_unique<calimbra::voice::ModuleSpeaker>(calimbra::voice::voiceModulePath());
    QTimer::singleShot(1000, speaker.get(), [voice = form.voice, module = speaker.get()] {
        if (voice->isOn())
            module->load();
    });
    form.voice->setSpeaker(std::move(speaker));
    form.display->showWindow();
    return app.exec();
}
