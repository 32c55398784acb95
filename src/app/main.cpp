#include "app/application.h"
#include "ui/tform1.h"

int main(int argc, char *argv[])
{
    CalimbraApplication app(argc, argv);
    TForm1 form;
    showCentred(&form);
    return app.exec();
}
