#include "app/application.h"
#include "app/firstframe.h"
#include "app/sessionend.h"
#include "ui/tform1.h"

int main(int argc, char *argv[])
{
    CalimbraApplication app(argc, argv);
    TForm1 form;
    SessionEnd sessionEnd(&form);   // log-out, shutdown, kill: saved as a close saves
    calimbra::reportFirstFrameIfAsked(&form);
    showCentred(&form);
    return app.exec();
}
