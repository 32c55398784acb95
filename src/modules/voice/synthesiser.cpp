// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/voice/synthesiser.h"

#include <QCoreApplication>

#include <espeak-ng/speak_lib.h>

namespace {
// The texts of this file, in the language shown (translation context "Synthesiser").
struct SynthesiserText
{
    Q_DECLARE_TR_FUNCTIONS(Synthesiser)
};
} // namespace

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
    QByteArray voice;   // the voice set last (only one Synthesiser works at a time)
};

Engine &engine()
{
    static Engine e = [] {
        Engine e;
        // Without DONT_EXIT a missing data folder would end the whole program.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0) {
            e.error = SynthesiserText::tr("la synthèse vocale eSpeak NG ne démarre pas (données espeak-ng-data absentes ?)");
            return e;
        }
        espeak_SetSynthCallback(collect);
        e.sampleRate = rate;
        return e;
    }();
    return e;
}

// Sets the voice and the children's pace; false when eSpeak NG has no such voice.
bool useVoice(Engine &e, const QByteArray &voice)
{
    if (e.voice == voice)
        return true;
    e.voice.clear();
    if (espeak_SetVoiceByName(voice.constData()) != EE_OK)
        return false;
    // Set again after each voice: a voice brings its own rate and pitch.
    espeak_SetParameter(espeakRATE, Synthesiser::wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, Synthesiser::pitch, 0);
    espeak_SetParameter(espeakRANGE, Synthesiser::pitchRange, 0);
    e.voice = voice;
    return true;
}

} // namespace

Synthesiser::Synthesiser(const char *voice)
    : m_voice(voice), m_sampleRate(engine().sampleRate), m_error(engine().error)
{
    if (m_sampleRate > 0 && !useVoice(engine(), m_voice)) {
        m_sampleRate = 0;
        m_error = SynthesiserText::tr("eSpeak NG n'a pas de voix « %1 »")
                      .arg(QString::fromLatin1(m_voice));
    }
}

Synthesiser::~Synthesiser() = default;

QByteArray Synthesiser::synthesise(const QString &text, const std::function<bool()> &cancelled)
{
    if (!ready() || text.isEmpty() || !useVoice(engine(), m_voice))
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
