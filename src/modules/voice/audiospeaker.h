// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/voice/speaker.h"

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace calimbra::voice {

class AudioWorker;

// The real speaker: eSpeak NG renders each phrase to PCM and Qt Multimedia
// plays it on the default sound device, both on a thread of the speaker's
// own, so that the caller's thread never waits for either. The phrases given
// to prepare() are rendered ahead, one by one between the utterances, and
// kept in memory: saying them later costs no synthesis.
//
// Silent, without a dialog and without delaying anything, when there is no
// sound device, no such voice or no speech data: the reason is written
// once on standard error (once in the whole process).
class AudioSpeaker : public Speaker
{
public:
    // voice: eSpeak NG's voice ("fr", "en"…), see Synthesiser.
    explicit AudioSpeaker(const char *voice = "fr");
    ~AudioSpeaker() override;

    void say(const QStringList &phrases) override;
    void stop() override;
    void prepare(const QStringList &texts) override;

    // For measurements: called on the speaker's thread when the sound device
    // takes the first bytes of an utterance (with the size of its whole PCM),
    // and when everything given to prepare() is ready. Set before the first
    // call to say() or prepare().
    void setFirstSampleHook(std::function<void(qsizetype bytes)> hook);
    void setPreparedHook(std::function<void()> hook);

private:
    QThread m_thread;
    AudioWorker *m_worker;
    // Each say() and stop() is one more; work that belongs to an older
    // utterance is dropped, or cut short when under way.
    std::shared_ptr<std::atomic<quint64>> m_generation;
};

// Writes "calimbra : la voix se tait : <why>." on standard error, only the
// first time it is called in the process.
void reportSilence(const QString &why);

} // namespace calimbra::voice
