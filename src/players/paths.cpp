#include "players/paths.h"

#include <QFile>

#include <sys/stat.h>

namespace calimbra {

namespace {

QByteArray readHomeFolder()
{
    for (const char *variable : {"HOME", "TEMP", "TMP"}) {
        QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            if (!value.endsWith('/'))
                value += '/';
            return value;
        }
    }
    return QByteArrayLiteral("/tmp/");
}

} // namespace

QByteArray nativeHomeFolder()
{
    static const QByteArray home = readHomeFolder();
    return home;
}

QByteArray nativeDataFolder()
{
    return nativeHomeFolder() + dossier.toUtf8();
}

QByteArray nativePlayerFilePath(const QByteArray &name)
{
    return nativeDataFolder() + name;
}

bool nativePlayerFileExists(const QByteArray &name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\0'))
        return false;
    // lstat, not stat: a link is an entry of the folder even when it leads
    // nowhere, and a new player must never be written through it.
    struct stat info;
    return ::lstat(nativePlayerFilePath(name).constData(), &info) == 0;
}

QString homeFolder()
{
    return QFile::decodeName(nativeHomeFolder());
}

QString dataFolder()
{
    return QFile::decodeName(nativeDataFolder());
}

QString playerFilePath(const QString &name)
{
    return dataFolder() + name;
}

bool playerFileExists(const QString &name)
{
    return nativePlayerFileExists(QFile::encodeName(name));
}

} // namespace calimbra
