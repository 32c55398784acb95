// SPDX-License-Identifier: GPL-3.0-or-later
// The one entry point of the follow-up module, which the program loads on
// first use (followupentry_form.cpp): everything else stays inside it.

#include "modules/followup/followupwindow.h"

#include <QtGlobal>

// A new "Suivi des élèves" window on the data folder of nativeFolder (its
// bytes, size bytes long), owned by parent.
extern "C" Q_DECL_EXPORT QDialog *calimbra_followup_window(const char *nativeFolder, qsizetype size,
                                                           QWidget *parent)
{
    return new calimbra::followup::FollowUpWindow(QByteArray(nativeFolder, size), parent);
}
