/*
 * Turns a text into raw 16-bit PCM samples with eSpeak NG in synchronous mode. The constructor
 * starts the library, picks the French voice, sets rate, pitch and range and registers collect as
 * the sample callback; on failure it stores m_error and leaves m_sampleRate unset. synthesise
 * hands a Job to eSpeak as user data, collect fills it piece by piece and polls the cancel
 * function, so a failed or cancelled text gives an empty array.
 */
#include "voice/engine/synthesiser.h"

#include <espeak-ng/speak_lib.h>

namespace calimbra::voice {

namespace {

struct Job
{
    QByteArray pcm;
    // Points at the caller's function and is valid only while espeak_Synth runs, which is the
    // whole life of the job.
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
    // An empty std::function counts as not cancelled.
    if (*job->cancelled && (*job->cancelled)()) {
        job->stopped = true;
        return 1;
    }
    if (samples && count > 0)
        job->pcm.append(reinterpret_cast<const char *>(samples), qsizetype(count) * qsizetype(sizeof(short)));
    return 0;
}

} // namespace

Synthesiser::Synthesiser()
{
    // Without DONT_EXIT a missing data folder would end the whole program.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 100, nullptr, espeakINITIALIZE_DONT_EXIT);
    // The returned value is the sample rate in Hz; zero or less means the library did not start.
    if (rate <= 0) {
        m_error = QStringLiteral("la synthèse vocale eSpeak NG ne démarre pas (données espeak-ng-data absentes ?)");
        return;
    }
    if (espeak_SetVoiceByName("fr") != EE_OK) {
        m_error = QStringLiteral("eSpeak NG n'a pas de voix française");
        espeak_Terminate();
        return;
    }
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_SetParameter(espeakPITCH, pitch, 0);
    espeak_SetParameter(espeakRANGE, pitchRange, 0);
    espeak_SetSynthCallback(collect);
    m_sampleRate = rate;
}

Synthesiser::~Synthesiser()
{
    if (ready())
        espeak_Terminate();
}

QByteArray Synthesiser::synthesise(const QString &text, const std::function<bool()> &cancelled)
{
    if (!ready() || text.isEmpty())
        return {};
    const QByteArray utf8 = text.toUtf8();
    Job job{.pcm = {}, .cancelled = &cancelled};
    // Room for two seconds of 16-bit samples: at 22050 Hz that is 22050 × 2 × 2 = 88200 bytes.
    job.pcm.reserve(qsizetype(m_sampleRate) * 2 * 2);
    // The size counts the terminating null of the UTF-8 text.
    const espeak_ERROR status = espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, &job);
    if (status != EE_OK || job.stopped)
        return {};
    return job.pcm;
}

} // namespace calimbra::voice
