#pragma once

// Real files in the test's home folder, written and read back byte for byte.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "players/paths.h"

#include <cstring>

namespace playerfiles {

// An empty data folder, everything the program made under the home folder gone.
inline void freshDataFolder()
{
    QDir(calimbra::homeFolder() + QStringLiteral("Apps_Varnel")).removeRecursively();
    QVERIFY(QDir().mkpath(calimbra::dataFolder()));
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every entry of a folder but "." and "..", hidden ones included, by name.
inline QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The text the error dialog shows when the system refuses a file.
inline QString systemText(const QString &path, int error)
{
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace playerfiles
