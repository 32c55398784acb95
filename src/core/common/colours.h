// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Every colour the program decides on at run time, as 0xRRGGBB, defined once.
// The window turns them into QColor (ui/colour.h); the rules compare them as
// plain numbers.
namespace calimbra {

namespace colours {
constexpr quint32 white = 0xFFFFFF;
constexpr quint32 couleurJauge = 0xAA10AA;   // background of the time gauge
constexpr quint32 gaugeFrame = 0x008000;
constexpr quint32 gaugeBar = 0x00FF00;
constexpr quint32 gaugeBarEdge = 0xFF0000;
} // namespace colours

// The verdict is the fill of the frame behind the abacus; validation scores
// exactly when it is `right`.
namespace verdict {
constexpr quint32 none = colours::white;   // nothing judged yet
constexpr quint32 right = 0x00FF00;
constexpr quint32 wrong = 0xFF7800;
} // namespace verdict

// Background of the answer field: normal, or marking a refused validation.
namespace answerField {
constexpr quint32 normal = 0xFF9CFF;
constexpr quint32 refused = 0xDD0000;
} // namespace answerField

} // namespace calimbra
