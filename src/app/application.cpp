#include "app/application.h"

#include "game/errors.h"
#include "ui/dialogs.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QScreen>
#include <QStyleFactory>
#include <QWidget>

CalimbraApplication::CalimbraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("calimbra"));
    setApplicationDisplayName(QStringLiteral("Calimbra"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.svg")));
    setDesktopFileName(QStringLiteral("org.example.Calimbra"));   // the installed launcher
    installFrenchTranslations(this);
    // One look on every desktop, and one that honours the controls' colours.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

bool CalimbraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const calimbra::Failure &f) {
        if (calimbra::dialogs::error(f.text()))
            exit(1);
    } catch (const std::exception &e) {
        if (calimbra::dialogs::error(QString::fromLocal8Bit(e.what())))
            exit(1);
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

void showCentred(QWidget *window)
{
    window->show();
    if (QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
