// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/colours.h"

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

// Judging an answer. The verdict is a colour of namespace verdict (0xRRGGBB),
// shown as the fill of the frame behind the abacus.
namespace calimbra {

// The verdict of a typed text: right exactly when the text is the plain
// decimal form of nombre ("7", never "07" or "+7"), wrong for any other
// non-empty text, and no verdict (the last one stays) for an empty text.
std::optional<quint32> typedVerdict(const QString &text, int nombre);

// The verdict of a ball placement showing count active balls.
quint32 placementVerdict(int count, int nombre);

// The typed characters the answer field lets through: the digits 0..9,
// backspace ('\b') and Enter ('\r').
bool keyPasses(QChar key);

} // namespace calimbra
