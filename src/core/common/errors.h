// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <stdexcept>

namespace calimbra {

// A failure that ends the current handler: the steps already done stay done,
// and the application-wide error dialog shows text() to the user, who then
// chooses to go on or to end the program.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const noexcept { return m_text; }

private:
    QString m_text;
};

} // namespace calimbra
