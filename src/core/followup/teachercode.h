// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

// The teacher's code, which may protect the follow-up window and its
// actions. Only a salted, slow hash of it is ever stored (in the program's
// settings, key "suivi/code_enseignant"), never the code itself.
namespace calimbra::followup {

// PBKDF2 (RFC 8018) with HMAC-SHA-256: `length` bytes derived from the
// password and the salt in `iterations` rounds (iterations >= 1).
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length);

// The rounds of a code's hash: slow enough that guessing codes one after
// another from a stolen settings file takes long, quick enough that the
// teacher waits a fraction of a second.
inline constexpr int codeIterations = 120000;

// "pbkdf2-sha256$<iterations>$<salt, base64>$<hash, base64>" of the code
// (UTF-8), with 16 random bytes of salt from the system's generator.
QString hashCode(const QString &code);

// True when `code` gives `stored` (a text hashCode wrote, with its own
// iterations and salt). A stored text that is not of that form matches
// nothing. The comparison takes the same time wherever the hashes differ.
bool codeMatches(const QString &stored, const QString &code);

// The stored hash, "" when no code is set (the window is then open to all).
QString storedCode(const QSettings &settings);
// Stores a hash ("" removes the code) and writes the file at once.
void storeCode(QSettings &settings, const QString &hash);

} // namespace calimbra::followup
