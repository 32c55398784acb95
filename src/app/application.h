// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language.h"

#include <QApplication>

// The application object. Its notify() is the last safety net: an exception
// that a handler let through reaches the error dialog instead of unwinding
// into the event loop.
class CalimbraApplication : public QApplication
{
    Q_OBJECT
public:
    // Shows `language` (installLanguage): French unless told otherwise.
    CalimbraApplication(int &argc, char **argv, calimbra::Language language = calimbra::Language::French);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Shows French, Qt's own texts included; false when Qt's French translation is missing.
bool installFrenchTranslations(QCoreApplication *app);
