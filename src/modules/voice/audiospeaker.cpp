// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/voice/audiospeaker.h"

#include "modules/voice/synthesiser.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QHash>
#include <QMediaDevices>
#include <QMetaObject>

#include <cstdio>
#include <mutex>

namespace {
// The texts of this file, in the language shown (translation context "AudioSpeaker").
struct AudioSpeakerText
{
    Q_DECLARE_TR_FUNCTIONS(AudioSpeaker)
};
} // namespace

namespace calimbra::voice {

void reportSilence(const QString &why)
{
    static std::atomic_bool said = false;
    if (said.exchange(true))
        return;
    const QString line = AudioSpeakerText::tr("calimbra : la voix se tait : %1.\n").arg(why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

namespace {

// The PCM of one utterance, telling when the sound device first reads it.
class PcmSource : public QBuffer
{
public:
    using QBuffer::QBuffer;
    std::function<void()> firstRead;

    void restart(const QByteArray &pcm)
    {
        close();
        setData(pcm);
        open(QIODevice::ReadOnly);
        m_read = false;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        if (n > 0 && !m_read) {
            m_read = true;
            if (firstRead)
                firstRead();
        }
        return n;
    }

private:
    bool m_read = false;
};

constexpr int pauseMs = 250;   // between the phrases of one utterance

// Qt Multimedia warns of a missing PulseAudio server on its own; the voice
// says it once in its own words instead. Other messages go on as before.
QtMessageHandler previousHandler = nullptr;

void withoutPulseAudioWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"PulseAudioService:"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

// Lives on the speaker's thread; every slot runs there, in the order called.
class AudioWorker : public QObject
{
public:
    AudioWorker(QByteArray voice, std::shared_ptr<std::atomic<quint64>> generation)
        : m_voice(std::move(voice)), m_generation(std::move(generation))
    {
    }

    std::function<void()> preparedHook;
    std::function<void(qsizetype)> firstSampleHook;

    // The sound device first, the synthesiser only when there is one to hear it.
    void start()
    {
        static std::once_flag filtered;
        std::call_once(filtered, [] { previousHandler = qInstallMessageHandler(withoutPulseAudioWarnings); });
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            reportSilence(AudioSpeakerText::tr("aucune sortie audio"));
            return;
        }
        m_synthesiser = std::make_unique<Synthesiser>(m_voice.constData());
        if (!m_synthesiser->ready()) {
            reportSilence(m_synthesiser->error());
            m_synthesiser.reset();
            return;
        }
        QAudioFormat &format = m_format;
        format.setSampleRate(m_synthesiser->sampleRate());
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format)) {
            reportSilence(AudioSpeakerText::tr("la sortie audio refuse le son de la synthèse"));
            m_synthesiser.reset();
            return;
        }
        m_device = device;
        m_sink = new QAudioSink(device, format, this);
        m_source = new PcmSource(this);
        m_source->firstRead = [this] {
            if (firstSampleHook)
                firstSampleHook(m_source->size());
        };
        m_silence = QByteArray(qsizetype(m_synthesiser->sampleRate()) * pauseMs / 1000 * 2, '\0');
    }

    void prepare(const QStringList &texts)
    {
        m_toPrepare += texts;
        prepareNext();
    }

    void say(quint64 generation, const QStringList &phrases)
    {
        if (!m_sink || generation != m_generation->load())
            return;
        m_sink->stop();
        const auto stale = [this, generation] { return generation != m_generation->load(); };
        QByteArray pcm;
        for (const QString &phrase : phrases) {
            QByteArray part = m_cache.value(phrase);
            if (part.isEmpty())
                part = m_synthesiser->synthesise(phrase, stale);
            if (stale())
                return;
            if (!pcm.isEmpty() && !part.isEmpty())
                pcm += m_silence;
            pcm += part;
        }
        if (pcm.isEmpty())
            return;
        // A sink of its own for each utterance: Qt's PulseAudio sink, stopped
        // and started again, may stay silent.
        delete m_sink;
        m_sink = new QAudioSink(m_device, m_format, this);
        m_source->restart(pcm);
        m_sink->start(m_source);
    }

    void stopPlaying()
    {
        if (m_sink)
            m_sink->stop();
    }

    // Ends the work on this thread: the sink and eSpeak are let go here.
    void finish()
    {
        m_toPrepare.clear();
        delete m_sink;
        m_sink = nullptr;
        m_synthesiser.reset();
    }

private:
    // One text per turn of the thread's event loop: an utterance asked for
    // meanwhile waits for one synthesis at most.
    void prepareNext()
    {
        if (m_toPrepare.isEmpty() || m_prepareQueued)
            return;
        m_prepareQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_prepareQueued = false;
                if (m_toPrepare.isEmpty())
                    return;
                const QString text = m_toPrepare.takeFirst();
                if (m_sink && !m_cache.contains(text)) {
                    const QByteArray pcm = m_synthesiser->synthesise(text);
                    if (!pcm.isEmpty())
                        m_cache.insert(text, pcm);
                }
                if (m_toPrepare.isEmpty()) {
                    if (preparedHook)
                        preparedHook();
                } else {
                    prepareNext();
                }
            },
            Qt::QueuedConnection);
    }

    QByteArray m_voice;
    std::shared_ptr<std::atomic<quint64>> m_generation;
    std::unique_ptr<Synthesiser> m_synthesiser;
    QAudioDevice m_device;
    QAudioFormat m_format;
    QAudioSink *m_sink = nullptr;   // there exactly when the voice can sound
    PcmSource *m_source = nullptr;
    QByteArray m_silence;
    QHash<QString, QByteArray> m_cache;
    QStringList m_toPrepare;
    bool m_prepareQueued = false;
};

AudioSpeaker::AudioSpeaker(const char *voice) : m_generation(std::make_shared<std::atomic<quint64>>(0))
{
    m_worker = new AudioWorker(QByteArray(voice), m_generation);
    m_worker->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("calimbra-voice"));
    m_thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->start(); }, Qt::QueuedConnection);
}

AudioSpeaker::~AudioSpeaker()
{
    ++*m_generation;   // cuts short a synthesis under way
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->finish(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void AudioSpeaker::say(const QStringList &phrases)
{
    const quint64 generation = ++*m_generation;
    QMetaObject::invokeMethod(m_worker, [w = m_worker, generation, phrases] { w->say(generation, phrases); },
                              Qt::QueuedConnection);
}

void AudioSpeaker::stop()
{
    ++*m_generation;
    QMetaObject::invokeMethod(m_worker, [w = m_worker] { w->stopPlaying(); }, Qt::QueuedConnection);
}

void AudioSpeaker::prepare(const QStringList &texts)
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker, texts] { w->prepare(texts); }, Qt::QueuedConnection);
}

void AudioSpeaker::setFirstSampleHook(std::function<void(qsizetype)> hook)
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker, hook] { w->firstSampleHook = hook; },
                              Qt::BlockingQueuedConnection);
}

void AudioSpeaker::setPreparedHook(std::function<void()> hook)
{
    QMetaObject::invokeMethod(m_worker, [w = m_worker, hook] { w->preparedHook = hook; },
                              Qt::BlockingQueuedConnection);
}

} // namespace calimbra::voice
