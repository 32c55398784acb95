// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/followup/teachercode.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>

namespace calimbra::followup {

namespace {

// Settings key of the stored hash; storedCode and storeCode both use it, so removing it there is
// what makes the code unset.
const QString codeKey = QStringLiteral("suivi/code_enseignant");
const QString scheme = QStringLiteral("pbkdf2-sha256");
// Matches the size of one SHA-256 output, so hashCode derives exactly one PBKDF2 block.
constexpr int hashLength = 32;
// A multiple of 4, because hashCode fills the salt as saltLength / 4 words of 32 bits.
constexpr int saltLength = 16;

} // namespace

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    // The HMAC is keyed with the password once; each reset below clears the data but keeps that
    // key.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray derived;
    derived.reserve(length);
    // Blocks are numbered from 1, as a big-endian 4-byte index after the salt; with length 40 two
    // 32-byte blocks are made and the result is cut to 40.
    for (quint32 block = 1; derived.size() < length; ++block) {
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Each U is the HMAC of the one before, XORed into T, so iterations 1 gives T = U1.
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        derived += t;
    }
    derived.truncate(length);
    return derived;
}

QString hashCode(const QString &code)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), saltLength / 4);
    const QByteArray hash = pbkdf2Sha256(code.toUtf8(), salt, codeIterations, hashLength);
    return QStringList{scheme, QString::number(codeIterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(hash.toBase64())}
        .join(u'$');
}

bool codeMatches(const QString &stored, const QString &code)
{
    const QStringList parts = stored.split(u'$');
    if (parts.size() != 4 || parts[0] != scheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    // Bounded, so that a damaged settings file cannot freeze the window.
    if (!ok || iterations < 1 || iterations > 10'000'000)
        return false;
    // With AbortOnBase64DecodingErrors any bad character makes the result false and the text
    // matches nothing.
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !hash || hash.decoded.isEmpty())
        return false;
    // Derived to the stored hash's own length, so the byte-by-byte comparison below covers it
    // exactly.
    const QByteArray given = pbkdf2Sha256(code.toUtf8(), salt.decoded, iterations, int(hash.decoded.size()));
    // Every byte is ORed in with no early exit, so the loop's time does not show where the first
    // difference lies.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i)
        difference |= static_cast<unsigned char>(given[i] ^ hash.decoded[i]);
    return difference == 0;
}

QString storedCode(const QSettings &settings)
{
    return settings.value(codeKey).toString();
}

void storeCode(QSettings &settings, const QString &hash)
{
    if (hash.isEmpty())
        settings.remove(codeKey);
    else
        settings.setValue(codeKey, hash);
    settings.sync();
}

} // namespace calimbra::followup
