// SPDX-License-Identifier: GPL-3.0-or-later
// say_to_wav FILE TEXT: writes TEXT, spoken by the program's own synthesiser
// (French voice, the program's rate and pitch), to FILE as a WAV file. For
// listening to the voice, or measuring it with `sox --i FILE` and
// `sox FILE -n stat`.

#include "modules/voice/synthesiser.h"
#include "modules/voice/wav.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE TEXT\n", argv[0]);
        return 2;
    }
    calimbra::voice::Synthesiser synthesiser;
    if (!synthesiser.ready()) {
        std::fprintf(stderr, "%s\n", qPrintable(synthesiser.error()));
        return 1;
    }
    const QByteArray pcm = synthesiser.synthesise(QString::fromLocal8Bit(argv[2]));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (pcm.isEmpty() || !file.open(QIODevice::WriteOnly)
        || file.write(calimbra::voice::wavFile(pcm, synthesiser.sampleRate())) < 0 || !file.flush()) {
        std::fprintf(stderr, "%s: nothing written\n", argv[1]);
        return 1;
    }
    return 0;
}
