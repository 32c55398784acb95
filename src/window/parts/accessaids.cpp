// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/accessaids.h"

#include "window/parts/keyboardaids.h"
#include "window/parts/screenreader.h"
#include "window/form/tform1.h"

#include <QLineEdit>

namespace {
// The name by which removeAccessAids finds the owner again; both functions rely on it.
const char ownerName[] = "accessAids";
}

void installAccessAids(TForm1 &form)
{
    // Every aid is parented to this one owner, so deleting it removes all of them together.
    auto *owner = new QObject(&form);
    owner->setObjectName(QLatin1String(ownerName));
    new AnswerDigits(form.Edit1, owner);
    new EnterKey(form, owner);
    new CoveredFocus(form, owner);
    new RepresenterKeys(form, owner);
    new ScreenReader(form, owner);
}

void removeAccessAids(TForm1 &form)
{
    // With no owner found, findChild returns null and deleting null does nothing.
    delete form.findChild<QObject *>(QLatin1String(ownerName), Qt::FindDirectChildrenOnly);
}
