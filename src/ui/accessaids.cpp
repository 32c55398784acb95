// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessaids.h"

#include "ui/keyboardaids.h"
#include "ui/screenreader.h"
#include "ui/tform1.h"

#include <QLineEdit>

void installAccessAids(TForm1 &form)
{
    // AnswerDigits is given the answer field Edit1 alone; the other aids are given the whole
    // window.
    new AnswerDigits(form.Edit1);
    new EnterKey(form);
    new CoveredFocus(form);
    new RepresenterKeys(form);
    new ScreenReader(form);
}
