// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window/widgets/dialogs.h"

#include <QStringList>

// Replaces the program's modal boxes while it lives, recording their texts.
// The error dialog answers "go on" unless quitOnError is set.
struct DialogRecorder
{
    QStringList messages;
    QStringList errors;
    bool quitOnError = false;

    DialogRecorder()
    {
        calimbra::dialogs::setMessageHandler([this](const QString &t) { messages << t; });
        calimbra::dialogs::setErrorHandler([this](const QString &t) {
            errors << t;
            return quitOnError;
        });
    }
    ~DialogRecorder()
    {
        calimbra::dialogs::setMessageHandler({});
        calimbra::dialogs::setErrorHandler({});
    }
    void clear()
    {
        messages.clear();
        errors.clear();
    }
    DialogRecorder(const DialogRecorder &) = delete;
    DialogRecorder &operator=(const DialogRecorder &) = delete;
};
