// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The one conversion of the program's 0xRRGGBB colours (game/colours.h) into
// an opaque QColor.
inline QColor toColour(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb | 0xFF000000u));
}
