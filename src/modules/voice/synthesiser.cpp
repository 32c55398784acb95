// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/voice/synthesiser.h"

#include <espeak-ng/speak_lib.h>

namespace calimbra::voice {

namespace {

struct Job
{
    QByteArray pcm;
    const std::function<bool()> *cancelled;
    bool stopped = false;
};

// eSpeak hands the samples over in pieces; a null piece ends the text.
// Returning 1 stops the synthesis.
int collect(short *samples, int count, espeak_EVENT *events)
{
    auto *job = static_cast<Job *>(events->user_data);
    if (!job)
        return 0;
    if (*job->cancelled && (*job->cancelled)()) {
        job->stopped = true;
        return 1;
    }
    if (samples && count > 0)
        job->pcm.append(reinterpret_cast<const char *>(samples), qsizetype(count) * qsizetype(sizeof(short)));
    return 0;
}

// eSpeak is set up once in the process and kept to its end: once
// terminated, it hangs when set up again.
struct Engine
{
    int sampleRate = 0;
    QString error;
};

const Engine &engine()
{
    static const Engine e = [] {
        Engine e;
        // Without DONT_EXIT a missing data folder would end the whole program.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            e.error = QStringLiteral("la synthèse vocale eSpeak NG ne démarre pas (données espeak-ng-data absentes ?)");
            return e;
        }
        if (espeak_SetVoiceByName("fr") != EE_OK) {
            e.error = QStringLiteral("eSpeak NG n'a pas de voix française");
            return e;
        }
        espeak_SetParameter(espeakRATE, Synthesiser::wordsPerMinute, 0);
        espeak_SetParameter(espeakPITCH, Synthesiser::pitch, 0);
        espeak_SetParameter(espeakRANGE, Synthesiser::pitchRange, 0);
        espeak_SetSynthCallback(collect);
        e.sampleRate = rate;
        return e;
    }();
    return e;
}

} // namespace

Synthesiser::Synthesiser() : m_sampleRate(engine().sampleRate), m_error(engine().error) {}

Synthesiser::~Synthesiser() = default;

QByteArray Synthesiser::synthesise(const QString &text, const std::function<bool()> &cancelled)
{
    if (!ready() || text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    Job job{.pcm = {}, .cancelled = &cancelled};
    job.pcm.reserve(qsizetype(m_sampleRate) * 2 * 2);
    const espeak_ERROR status = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &job);
    if (status != EE_OK || job.stopped)
        return {};
    return job.pcm;
}

} // namespace calimbra::voice
