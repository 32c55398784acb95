// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of calimbra-voice.so, the voice module that the program
// loads after its first frame: the speech library and Qt Multimedia are
// loaded with it, never at start-up.

#include "modules/voice/audiospeaker.h"

extern "C" Q_DECL_EXPORT calimbra::voice::Speaker *calimbra_voice_create_speaker(const char *voice)
{
    return new calimbra::voice::AudioSpeaker(voice);
}
