// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/application.h"

#include "window/widgets/applicationstyle.h"
#include "window/widgets/bakedpicture.h"
#include "window/widgets/dialogs.h"
#include "window/parts/languages.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

// The window icon at the sizes window managers show, baked at build time: a
// scalable icon would load the SVG icon plugin and be drawn again at every
// size the display asks for (up to 128 px) before the window could show its
// first frame; desktops take the large icons from the installed launcher.
QIcon bakedWindowIcon()
{
    QIcon icon;
    for (const int side : {16, 32, 48, 64}) {
        const QImage image = calimbra::baked::read(QStringLiteral(":/baked/icon-%1.cbp").arg(side));
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

CalimbraApplication::CalimbraApplication(int &argc, char **argv, calimbra::Language language)
    : QApplication(argc, argv)
{
    setApplicationDisplayName(QStringLiteral("Calimbra"));
    setWindowIcon(bakedWindowIcon());
    setDesktopFileName(QStringLiteral("org.example.Calimbra"));   // the installed launcher
    calimbra::installLanguage(this, language);
    // One look on every desktop, and one that honours the controls' colours.
    setStyle(new ApplicationStyle);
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
    return calimbra::installLanguage(app, calimbra::Language::French);
}
