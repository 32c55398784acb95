// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/voice/speaker.h"

#include <QList>
#include <QStringList>

// Records what the window asks to be said, for the window tests: the real
// speaker (the voice module) is tested on its own in tst_synthesis.
struct SpeakerLog
{
    QList<QStringList> said;
    QStringList prepared;
    int stops = 0;
    QStringList voices;   // the eSpeak NG voice of each speaker made by the module
};

class RecordingSpeaker : public calimbra::voice::Speaker
{
public:
    explicit RecordingSpeaker(SpeakerLog *log) : m_log(log) {}
    void say(const QStringList &phrases) override { m_log->said << phrases; }
    void stop() override { ++m_log->stops; }
    void prepare(const QStringList &texts) override { m_log->prepared += texts; }

private:
    SpeakerLog *m_log;
};
