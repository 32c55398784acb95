// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace calimbra::voice {

// eSpeak NG with one of its voices, rendering text to PCM in memory: 16-bit
// signed mono samples in the machine's byte order at sampleRate(). eSpeak
// keeps its state in the process, set up by the first Synthesiser and kept
// to the end: Synthesisers may follow one another, but only one may be
// synthesising at any time.
class Synthesiser
{
public:
    // A calm rate for children of 5 and 6 (eSpeak's own is 175 words a
    // minute) at the voice's own pitch.
    static constexpr int wordsPerMinute = 130;
    static constexpr int pitch = 50;       // 0..100
    static constexpr int pitchRange = 60;  // 0..100: a little livelier than the default 50

    // voice: eSpeak NG's name of the voice ("fr", "en", "es", "de", "it").
    explicit Synthesiser(const char *voice = "fr");
    ~Synthesiser();
    Synthesiser(const Synthesiser &) = delete;
    Synthesiser &operator=(const Synthesiser &) = delete;

    // False when the speech library or its voice could not be set up;
    // error() then says why, in the language shown.
    bool ready() const { return m_sampleRate > 0; }
    QString error() const { return m_error; }
    int sampleRate() const { return m_sampleRate; }

    // The PCM of text; empty when not ready(), when the synthesis failed, or
    // when cancelled() (asked between the pieces eSpeak hands over) became
    // true: the synthesis then stops there.
    QByteArray synthesise(const QString &text, const std::function<bool()> &cancelled = {});

private:
    QByteArray m_voice;
    int m_sampleRate = 0;
    QString m_error;
};

} // namespace calimbra::voice
