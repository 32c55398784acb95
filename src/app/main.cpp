#include "app/application.h"
#include "app/firstframe.h"
#include "app/sessionend.h"
#include "display/displaycontrol.h"
#include "ui/tform1.h"

#include <QSettings>

int main(int argc, char *argv[])
{
    // The remembered display choices live in the user's settings under these
    // names (on Linux ~/.config/Apps_Varnel/calimbra.conf).
    QCoreApplication::setOrganizationName(QStringLiteral("Apps_Varnel"));
    QCoreApplication::setApplicationName(QStringLiteral("calimbra"));
    CalimbraApplication app(argc, argv);
    TForm1 form;
    SessionEnd sessionEnd(&form);   // log-out, shutdown, kill: saved as a close saves
    calimbra::reportFirstFrameIfAsked(&form);
    form.display->rememberIn(new QSettings);
    form.display->showWindow();
    return app.exec();
}
