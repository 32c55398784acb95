// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/answer.h"

namespace calimbra {

std::optional<quint32> typedVerdict(const QString &text, int nombre)
{
    // The match is against QString::number, so only the canonical decimal text is right.
    if (text == QString::number(nombre))
        return verdict::right;
    // Empty text is checked after the match, so it gives no verdict and the previous colour stays.
    if (text.isEmpty())
        return std::nullopt;
    return verdict::wrong;
}

quint32 placementVerdict(int count, int nombre)
{
    return count == nombre ? verdict::right : verdict::wrong;
}

bool keyPasses(QChar key)
{
    // Enter is accepted as carriage return only.
    return (key >= u'0' && key <= u'9') || key == u'\b' || key == u'\r';
}

} // namespace calimbra
