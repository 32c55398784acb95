#include "app/application.h"
#include "app/firstframe.h"
#include "ui/tform1.h"

int main(int argc, char *argv[])
{
    CalimbraApplication app(argc, argv);
    TForm1 form;
    calimbra::reportFirstFrameIfAsked(&form);
    showCentred(&form);
    return app.exec();
}
