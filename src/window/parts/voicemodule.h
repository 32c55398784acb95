// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/voice/speaker.h"

#include <QObject>
#include <QString>

#include <memory>

class QThread;

namespace calimbra::voice {

// The voice module's file: calimbra-voice.so beside the program (a build
// folder), else in the library folder installed with it (lib/…/calimbra).
QString voiceModulePath();

// A speaker that speaks with the eSpeak NG voice named (voice: "fr", "en"…)
// and loads the voice module (path) on a thread of its own when
// load() is called or when it is first needed, and then speaks through the
// module's speaker. Until the module is there it keeps only the last
// utterance asked for, and the texts to prepare, and hands them over once it
// is. A module that cannot be loaded leaves it silent: the reason goes once
// to standard error, and nothing else happens.
class ModuleSpeaker : public QObject, public Speaker
{
    Q_OBJECT
public:
    explicit ModuleSpeaker(const QString &path, const char *voice = "fr", QObject *parent = nullptr);
    ~ModuleSpeaker() override;

    void load();
    void say(const QStringList &phrases) override;
    void stop() override;
    void prepare(const QStringList &texts) override;

    // The module's speaker is there and in use.
    bool loaded() const { return m_speaker != nullptr; }

Q_SIGNALS:
    // The loading is over, whether the module was loaded or not.
    void loadingDone();

private:
    enum class State { NotLoaded, Loading, Done };
    void loadingFinished(CreateSpeaker create, const QString &error);

    QString m_path;
    QByteArray m_voice;
    QThread *m_loader = nullptr;   // a child: deleted with the speaker, once finished
    State m_state = State::NotLoaded;
    std::unique_ptr<Speaker> m_speaker;
    QStringList m_pendingSay;
    QStringList m_pendingPrepare;
};

} // namespace calimbra::voice
