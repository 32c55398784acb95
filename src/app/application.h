// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object. Its notify() is the last safety net: an exception
// that a handler let through reaches the error dialog instead of unwinding
// into the event loop.
class CalimbraApplication : public QApplication
{
    Q_OBJECT
public:
    CalimbraApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Loads Qt's French translation of its own texts; false when it is missing.
bool installFrenchTranslations(QCoreApplication *app);
