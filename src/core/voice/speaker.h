// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace calimbra::voice {

// Something that speaks to the child, in one language. Every call returns at once,
// whatever it costs to make the sound: a speaker never slows the caller.
// Called from the thread that made it only.
class Speaker
{
public:
    virtual ~Speaker() = default;

    // Says the phrases one after the other with a short pause between them.
    // What is being said stops first: a new utterance never waits behind a
    // stale one.
    virtual void say(const QStringList &phrases) = 0;
    // Stops what is being said, if anything.
    virtual void stop() = 0;
    // Texts likely to be said later: a speaker may make them ready ahead so
    // that saying them costs no synthesis then.
    virtual void prepare(const QStringList &texts) = 0;
};

// The entry point of the voice module (calimbra-voice.so): a new speaker
// that speaks with the eSpeak NG voice named (LanguageRow::voice: "fr",
// "en"…) and synthesises and plays the sound on threads of its own. A
// speaker that cannot sound (no sound device, no such voice, no speech data)
// stays silent and says why once on standard error.
using CreateSpeaker = Speaker *(*)(const char *voice);
inline constexpr char createSpeakerSymbol[] = "calimbra_voice_create_speaker";

} // namespace calimbra::voice
