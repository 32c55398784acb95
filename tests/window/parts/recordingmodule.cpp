// SPDX-License-Identifier: GPL-3.0-or-later
// A voice module for the tests of the module's loader: its speakers record
// what they are asked, in one log that the test reads through a second
// entry point. The real module is tested on its own (tst_synthesis).

#include "common/recordingspeaker.h"

namespace {
SpeakerLog recorded;
}

extern "C" Q_DECL_EXPORT calimbra::voice::Speaker *calimbra_voice_create_speaker()
{
    return new RecordingSpeaker(&recorded);
}

extern "C" Q_DECL_EXPORT SpeakerLog *calimbra_test_speaker_log()
{
    return &recorded;
}
