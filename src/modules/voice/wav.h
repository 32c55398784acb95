// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace calimbra::voice {

// A WAV file (RIFF, PCM, 16-bit mono at sampleRate) holding pcm, as the
// synthesiser renders it.
inline QByteArray wavFile(const QByteArray &pcm, int sampleRate)
{
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char *>(&le), 4);
    };
    const auto u16 = [&wav](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char *>(&le), 2);
    };
    wav += "RIFF";
    u32(quint32(36 + pcm.size()));
    wav += "WAVEfmt ";
    u32(16);
    u16(1);   // PCM
    u16(1);   // mono
    u32(quint32(sampleRate));
    u32(quint32(sampleRate) * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(quint32(pcm.size()));
    wav += pcm;
    return wav;
}

} // namespace calimbra::voice
