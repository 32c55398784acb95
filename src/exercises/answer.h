#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

// Judging an answer. The verdict is a colour (0xRRGGBB) kept as the fill of
// the frame behind the abacus; validation scores exactly when it is `right`.
namespace calimbra {

namespace verdict {
constexpr quint32 none = 0xFFFFFF;    // nothing judged yet
constexpr quint32 right = 0x00FF00;
constexpr quint32 wrong = 0xFF7800;
} // namespace verdict

// Background of the answer field: normal, or marking a refused validation.
namespace answerField {
constexpr quint32 normal = 0xFF9CFF;
constexpr quint32 refused = 0xDD0000;
} // namespace answerField

// The verdict of a typed text: right exactly when the text is the plain
// decimal form of nombre ("7", never "07" or "+7"), wrong for any other
// non-empty text, and no verdict (the last one stays) for an empty text.
std::optional<quint32> typedVerdict(const QString &text, int nombre);

// The verdict of a ball placement showing count active balls.
quint32 placementVerdict(int count, int nombre);

// The typed characters the answer field lets through: the digits 0..9,
// backspace ('\b') and Enter ('\r').
bool keyPasses(QChar key);

// "lire" and "lire2": the activities answered by typing.
bool isReadingActivity(const QString &activite);

} // namespace calimbra
