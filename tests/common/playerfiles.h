// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Real files in the test's home folder, written and read back byte for byte.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "core/players/paths.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace playerfiles {

// An empty data folder, everything the program made under the home folder
// gone (the rounds it kept on this computer included).
inline void freshDataFolder()
{
    QDir(calimbra::homeFolder() + QStringLiteral("Apps_Varnel")).removeRecursively();
    QDir(QFile::decodeName(calimbra::userDataFolder())).removeRecursively();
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

// Every entry of a folder but "." and "..", hidden ones included, by name;
// see entries() for the save folder.
inline QStringList allEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// True for what the save folder of a data folder at rest holds: the
// players' record-lock files in "locks" and the empty "held" folder of their
// lock files, each made once and kept.
inline bool saveFolderAtRest(const QStringList &inside, const QStringList &held)
{
    for (const QString &name : inside)
        if (name != QStringLiteral("locks") && name != QStringLiteral("held"))
            return false;
    return held.isEmpty();
}

// allEntries, but for the save folder of a data folder at rest: once made
// it stays, and it is left out while it holds nothing else. A temporary
// file or a lock file left in it shows it.
inline QStringList entries(const QString &folder)
{
    QStringList found = allEntries(folder);
    const QString saves = QStringLiteral(".calimbra-save");
    if (found.contains(saves)) {
        const QString inside = folder + QLatin1Char('/') + saves;
        if (saveFolderAtRest(allEntries(inside), allEntries(inside + QStringLiteral("/held"))))
            found.removeOne(saves);
    }
    return found;
}

// The same by a path of any bytes, straight to the system.
inline void writeNative(const QByteArray &path, const QByteArray &bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY2(fd >= 0, path.constData());
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    QCOMPARE(::close(fd), 0);
}

inline QByteArray readNative(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    QByteArray bytes;
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

// Every entry of a folder but "." and "..", by its bytes, sorted.
inline QList<QByteArray> allNativeEntries(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.append(entry->d_name);
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// allNativeEntries, with the save folder at rest left out as entries() does.
inline QList<QByteArray> nativeEntries(const QByteArray &folder)
{
    QList<QByteArray> names = allNativeEntries(folder);
    const QByteArray saves = ".calimbra-save";
    if (names.contains(saves)) {
        QStringList inside;
        for (const QByteArray &name : allNativeEntries(folder + '/' + saves))
            inside << QString::fromLatin1(name);
        if (saveFolderAtRest(inside, allNativeEntries(folder + '/' + saves + "/held").isEmpty() ? QStringList()
                                                                                              : QStringList{"x"}))
            names.removeOne(saves);
    }
    return names;
}

// Makes the folder and its missing parents, by a path of any bytes.
inline void makeNativeFolders(const QByteArray &path)
{
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.left(slash).constData(), 0755);
    ::mkdir(path.constData(), 0755);
}

// Removes the path and everything below it, whatever the bytes of the names.
inline void removeNative(const QByteArray &path)
{
    ::nftw(path.constData(), [](const char *p, const struct stat *, int, FTW *) { return ::remove(p); }, 16,
           FTW_DEPTH | FTW_PHYS);
}

// The text the error dialog shows when the system refuses a file.
inline QString systemText(const QString &path, int error)
{
    return path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

} // namespace playerfiles
