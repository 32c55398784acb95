// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small data folder of real player files, and a snapshot of every entry's
// bytes, mode and times to show that nothing in it changed.

#include "core/players/paths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtTest>

#include <sys/stat.h>

namespace classfolder {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Adam (level 5, no round), Hugo (a bad level line, 2 rounds), Zoé (3
// rounds, one line hand-edited), in a fresh data folder.
inline void makeClass()
{
    const QString folder = calimbra::dataFolder();
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("Zoé"), "Ton niveau :\n3\nTes résultats :\n"
                                              "14-12-26 -> Niveau 1. Nombres 0 à 5 : 12 point(s).\n"
                                              "15-12-26 -> Niveau 2. Nombres 0 à 5 : 6 point(s).\n"
                                              "une ligne écrite à la main\n"
                                              "16-12-26 -> Niveau 2. Nombres 0 à 5 : 10 point(s).\n");
    writeFile(folder + QStringLiteral("Hugo"), "Ton niveau :\ntrois\nTes résultats :\n"
                                               "13-12-26 -> Niveau 2. Nombres 0 à 5 : 11 point(s).\n"
                                               "14-12-26 -> Niveau 3. Nombres 0 à 5 : 4 point(s).\n");
    writeFile(folder + QStringLiteral("Adam"), "Ton niveau :\n5\nTes résultats :\n");
}

// A player file of level `level` and `rounds` result lines, 5 rounds a day
// from 1 September 2026, the level played rising every 20 rounds, points
// going round 0 to 14.
inline QByteArray playerFile(int level, int rounds)
{
    QByteArray bytes = "Ton niveau :\n" + QByteArray::number(level) + "\nTes résultats :\n";
    for (int i = 0; i < rounds; ++i)
        bytes += QStringLiteral("%1 -> Niveau %2. Nombres 0 à 5 : %3 point(s).\n")
                     .arg(QDate(2026, 9, 1).addDays(i / 5).toString(QStringLiteral("d-M-yy")))
                     .arg(1 + i / 20)
                     .arg(1 + i % 15)
                     .toUtf8();
    return bytes;
}

// One line per entry of the folder (hidden ones included): name, bytes,
// mode, modification and change times to the nanosecond.
inline QStringList snapshot()
{
    QStringList state;
    const QString folder = calimbra::dataFolder();
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                             QDir::Name)) {
        struct stat st = {};
        ::lstat(QFile::encodeName(info.absoluteFilePath()).constData(), &st);
        QFile file(info.absoluteFilePath());
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("-");
        state << QStringLiteral("%1 %2 %3 %4.%5 %6.%7")
                     .arg(info.fileName(), QString::fromLatin1(bytes.toHex()))
                     .arg(st.st_mode)
                     .arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec)
                     .arg(st.st_ctim.tv_sec).arg(st.st_ctim.tv_nsec);
    }
    struct stat st = {};
    ::stat(QFile::encodeName(folder).constData(), &st);
    state << QStringLiteral("folder %1.%2").arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec);
    return state;
}

} // namespace classfolder
