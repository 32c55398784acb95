#include "players/paths.h"

#include <QFile>

#include <sys/stat.h>

namespace calimbra {

namespace {

QString withFinalSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString readHomeFolder()
{
    for (const char *variable : {"HOME", "TEMP", "TMP"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return withFinalSlash(value);
    }
    return QStringLiteral("/tmp/");
}

} // namespace

QString homeFolder()
{
    static const QString home = readHomeFolder();
    return home;
}

QString dataFolder()
{
    return homeFolder() + dossier;
}

QString playerFilePath(const QString &name)
{
    return dataFolder() + name;
}

bool playerFileExists(const QString &name)
{
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(QLatin1Char('/'))
        || name.contains(QChar::Null))
        return false;
    // lstat, not stat: a link is an entry of the folder even when it leads
    // nowhere, and a new player must never be written through it.
    struct stat info;
    return ::lstat(QFile::encodeName(playerFilePath(name)).constData(), &info) == 0;
}

} // namespace calimbra
