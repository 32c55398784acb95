// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/widgets/dialogs.h"

#include "core/common/errors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {
// The texts of this file, in the language shown (translation context "Dialogs").
struct DialogsText
{
    // DialogsText::tr looks the texts up under the translation context "Dialogs".
    Q_DECLARE_TR_FUNCTIONS(Dialogs)
};
} // namespace

namespace calimbra::dialogs {

namespace {
// While a handler is empty, the real box is shown.
MessageHandler messageHandler;
ErrorHandler errorHandler;
// A QPointer becomes null once the owning window is destroyed, and the boxes then have no parent.
QPointer<QWidget> owner;

// Line breaks of the program's texts are LF then CR; the box shows LF only.
QString shown(QString text)
{
    return text.remove(QLatin1Char('\r'));
}
} // namespace

void message(const QString &text)
{
    if (messageHandler) {
        messageHandler(text);
        return;
    }
    // The box starts with no buttons, so that the OK button is added with a translated text.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Calimbra"), shown(text),
                    QMessageBox::NoButton, owner);
    box.addButton(DialogsText::tr("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool error(const QString &text)
{
    if (errorHandler)
        return errorHandler(text);
    QMessageBox box(QMessageBox::Critical, DialogsText::tr("Calimbra : erreur"), shown(text),
                    QMessageBox::NoButton, owner);
    box.setInformativeText(DialogsText::tr("Tu peux continuer ou quitter le programme."));
    QPushButton *goOn = box.addButton(DialogsText::tr("Continuer"), QMessageBox::AcceptRole);
    QPushButton *quit = box.addButton(DialogsText::tr("Quitter"), QMessageBox::DestructiveRole);
    box.setDefaultButton(goOn);
    box.exec();
    // Any close other than clicking "Quitter" counts as going on.
    return box.clickedButton() == quit;
}

void reportFailure(const std::exception &e)
{
    // A Failure gives its own text; any other exception gives what(), read in the local 8-bit
    // encoding.
    const auto *failure = dynamic_cast<const Failure *>(&e);
    if (error(failure ? failure->text() : QString::fromLocal8Bit(e.what())))
        QCoreApplication::exit(1);
}

void setMessageHandler(MessageHandler handler)
{
    messageHandler = std::move(handler);
}

void setErrorHandler(ErrorHandler handler)
{
    errorHandler = std::move(handler);
}

void setOwner(QWidget *w)
{
    owner = w;
}

} // namespace calimbra::dialogs
