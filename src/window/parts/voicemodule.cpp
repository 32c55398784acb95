// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/parts/voicemodule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QThread>

#include <cstdio>

namespace calimbra::voice {

QString voiceModulePath()
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QString beside = bin + QStringLiteral("/calimbra-voice.so");
    if (QFileInfo::exists(beside))
        return beside;
    return QFileInfo(bin + QStringLiteral("/" CALIMBRA_VOICE_MODULE_FROM_BIN "/calimbra-voice.so")).absoluteFilePath();
}

ModuleSpeaker::ModuleSpeaker(const QString &path, const char *voice, QObject *parent)
    : QObject(parent), m_path(path), m_voice(voice)
{
}

// A loading under way is waited for (the time of one dlopen): the loading
// thread is never left running when its speaker is gone.
ModuleSpeaker::~ModuleSpeaker()
{
    if (m_loader)
        m_loader->wait();
}

// dlopen of the module brings Qt Multimedia, PulseAudio and eSpeak NG with
// it: tens of milliseconds that the window's thread does not wait for.
void ModuleSpeaker::load()
{
    if (m_state != State::NotLoaded)
        return;
    m_state = State::Loading;
    QPointer<ModuleSpeaker> self(this);
    m_loader = QThread::create([self, path = m_path] {
        QLibrary library(path);
        auto create = reinterpret_cast<CreateSpeaker>(library.resolve(createSpeakerSymbol));
        const QString error = create ? QString() : library.errorString();
        // The library stays loaded for the rest of the run: QLibrary's
        // destructor does not unload it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, create, error] {
                if (self)
                    self->loadingFinished(create, error);
            },
            Qt::QueuedConnection);
    });
    m_loader->setParent(this);
    m_loader->start(QThread::LowPriority);
}

void ModuleSpeaker::loadingFinished(CreateSpeaker create, const QString &error)
{
    m_state = State::Done;
    if (!create) {
        const QString line
            = tr("calimbra : la voix se tait : le module %1 ne se charge pas (%2).\n").arg(m_path, error);
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    } else {
        m_speaker.reset(create(m_voice.constData()));
        if (!m_pendingPrepare.isEmpty())
            m_speaker->prepare(m_pendingPrepare);
        if (!m_pendingSay.isEmpty())
            m_speaker->say(m_pendingSay);
    }
    m_pendingPrepare.clear();
    m_pendingSay.clear();
    Q_EMIT loadingDone();
}

void ModuleSpeaker::say(const QStringList &phrases)
{
    if (m_speaker)
        m_speaker->say(phrases);
    else if (m_state != State::Done) {
        m_pendingSay = phrases;
        load();
    }
}

void ModuleSpeaker::stop()
{
    if (m_speaker)
        m_speaker->stop();
    m_pendingSay.clear();
}

void ModuleSpeaker::prepare(const QStringList &texts)
{
    if (m_speaker)
        m_speaker->prepare(texts);
    else if (m_state != State::Done)
        m_pendingPrepare += texts;
}

} // namespace calimbra::voice
