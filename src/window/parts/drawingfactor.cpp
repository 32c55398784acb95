// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/drawingfactor.h"

#include <QGuiApplication>
#include <QWindow>

// Qt 6.4 offers no public call to scale a program's windows from inside the
// program (only QT_SCALE_FACTOR, read once at start-up, before the screens
// are known). The call below is the one that variable is applied through; it
// is kept to this file.
#include <QtGui/private/qhighdpiscaling_p.h>

namespace calimbra::display {

bool setDrawingFactor(double factor)
{
    if (!QGuiApplication::allWindows().isEmpty())
        return false;
    bool valid = false;
    const double asked = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&valid);
    const double base = valid && asked > 0 ? asked : 1.0;
    QHighDpiScaling::setGlobalFactor(base * factor);
    return true;
}

} // namespace calimbra::display
