#include "app/application.h"

#include "ui/dialogs.h"

#include <QIcon>
#include <QImage>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>
#include <QStyleFactory>
#include <QSvgRenderer>
#include <QWidget>

namespace {

// The window icon, drawn once from the program's picture at the sizes window
// managers show. A scalable icon would load the SVG icon plugin and be drawn
// again at every size the display asks for (up to 128 px) before the window
// could show its first frame; desktops take the large icons from the
// installed launcher.
QIcon drawnWindowIcon()
{
    QSvgRenderer picture(QStringLiteral(":/pictures/icon.svg"));
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        picture.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

CalimbraApplication::CalimbraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationDisplayName(QStringLiteral("Calimbra"));
    setWindowIcon(drawnWindowIcon());
    setDesktopFileName(QStringLiteral("org.example.Calimbra"));   // the installed launcher
    installFrenchTranslations(this);
    // One look on every desktop, and one that honours the controls' colours.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

bool CalimbraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        calimbra::dialogs::reportFailure(e);
    }
    return false;
}

bool installFrenchTranslations(QCoreApplication *app)
{
    // Qt's own texts (the edit fields' context menu, standard buttons) in French.
    auto *translator = new QTranslator(app);
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && app->installTranslator(translator))
        return true;
    delete translator;
    return false;
}
