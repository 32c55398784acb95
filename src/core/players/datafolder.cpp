// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/datafolder.h"

#include "core/players/paths.h"
#include "core/players/playerstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace calimbra {

namespace {

QByteArray absoluteFrom(const QByteArray &base, const QByteArray &path)
{
    if (path.startsWith('/'))
        return path;
    return base.endsWith('/') ? base + path : base + '/' + path;
}

QByteArray currentFolder()
{
    QByteArray buffer(4096, Qt::Uninitialized);
    while (!::getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE)
            return QByteArrayLiteral("/");
        buffer.resize(buffer.size() * 2);
    }
    return QByteArray(buffer.constData());
}

std::optional<QByteArray> folderIn(const QSettings &settings)
{
    const QByteArray value = losslessBytes(settings.value(dataFolderKey).toString());
    if (value.isEmpty())
        return std::nullopt;
    return absoluteFrom(nativeHomeFolder(), value);
}

QByteArray withSlash(QByteArray path)
{
    if (!path.endsWith('/'))
        path += '/';
    return path;
}

// The usual reasons in French whatever the system's language; any other in
// the system's own words.
QString systemText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("le disque ou le partage est en lecture seule");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EEXIST:
        return QStringLiteral("un fichier porte déjà ce nom");
    case ENOENT:
        return QStringLiteral("un élément du chemin n'existe pas");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("il n'y a plus de place");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option, const QSettings &user,
                                  const QSettings &system)
{
    if (option && !option->isEmpty())
        return {withSlash(absoluteFrom(currentFolder(), *option)), DataFolderChoice::Option};
    if (const auto folder = folderIn(user))
        return {withSlash(*folder), DataFolderChoice::UserSettings};
    if (const auto folder = folderIn(system))
        return {withSlash(*folder), DataFolderChoice::SystemSettings};
    return {defaultDataFolder(), DataFolderChoice::Default};
}

DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option)
{
    const QString organisation = QCoreApplication::organizationName();
    const QString application = QCoreApplication::applicationName();
    QSettings user(QSettings::UserScope, organisation, application);
    user.setFallbacksEnabled(false);
    QSettings system(QSettings::SystemScope, organisation, application);
    system.setFallbacksEnabled(false);
    return chooseDataFolder(option, user, system);
}

QString prepareDataFolder(const QByteArray &folder)
{
    const QString shown = QFile::decodeName(folder);
    const QString consequence = QStringLiteral(
        "\n\rCalimbra démarre quand même, mais personne ne pourra s'inscrire ni enregistrer ses résultats.");
    if (!makeFolder(folder)) {
        const int error = errno;
        return QStringLiteral("Le dossier des élèves « %1 » ne peut pas être créé : %2.").arg(shown, systemText(error))
            + consequence;
    }
    if (const int error = writeProbe(folder))
        return QStringLiteral("On ne peut pas écrire dans le dossier des élèves « %1 » : %2.").arg(shown, systemText(error))
            + consequence;
    return QString();
}

} // namespace calimbra
