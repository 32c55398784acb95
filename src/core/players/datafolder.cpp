// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/datafolder.h"

#include "core/players/paths.h"
#include "core/players/playerstore.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The texts of this file, in the language shown (translation context "DataFolder").
struct DataFolderText
{
    Q_DECLARE_TR_FUNCTIONS(DataFolder)
};
} // namespace

namespace calimbra {

namespace {

// An absolute path is returned as it is. A relative one is joined with exactly one slash: base
// "/home/a" and path "b" give "/home/a/b", as does base "/home/a/".
QByteArray absoluteFrom(const QByteArray &base, const QByteArray &path)
{
    if (path.startsWith('/'))
        return path;
    return base.endsWith('/') ? base + path : base + '/' + path;
}

QByteArray currentFolder()
{
    QByteArray buffer(4096, Qt::Uninitialized);
    // On ERANGE the buffer doubles (4096, 8192, …) until the path fits. Any other failure yields
    // "/".
    while (!::getcwd(buffer.data(), size_t(buffer.size()))) {
        if (errno != ERANGE)
            return QByteArrayLiteral("/");
        buffer.resize(buffer.size() * 2);
    }
    // Building from constData stops at getcwd's terminating NUL, which drops the unused rest of
    // the buffer.
    return QByteArray(buffer.constData());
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
        return DataFolderText::tr("accès refusé");
    case EROFS:
        return DataFolderText::tr("le disque ou le partage est en lecture seule");
    case ENOTDIR:
        return DataFolderText::tr("un élément du chemin n'est pas un dossier");
    case EEXIST:
        return DataFolderText::tr("un fichier porte déjà ce nom");
    case ENOENT:
        return DataFolderText::tr("un élément du chemin n'existe pas");
    case ENOSPC:
    case EDQUOT:
        return DataFolderText::tr("il n'y a plus de place");
    case ENOTCONN:
    case EIO:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
        return DataFolderText::tr("le partage ne répond plus");
    default:
        // Any errno not listed above is shown in the system's words, decoded with the local 8-bit
        // encoding.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// ---- Settings files ----

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Only spaces and tabs are trimmed at the start, while a carriage return is also trimmed at the
// end, so lines of a CRLF file lose their '\r'.
QByteArray trimmedBlanks(const QByteArray &bytes)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && isBlank(bytes[begin]))
        ++begin;
    while (end > begin && (isBlank(bytes[end - 1]) || bytes[end - 1] == '\r'))
        --end;
    return bytes.mid(begin, end - begin);
}

// -1 marks a character that is not a hexadecimal digit, which callers test with >= 0.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The value's bytes: "\x" escapes decoded (a lone surrogate U+DC80..U+DCFF
// being one byte), every other byte as written.
QByteArray decodedEscapes(const QByteArray &value)
{
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // An escape needs "\x" and at least one hex digit. A backslash not followed this way is
        // copied as written.
        if (value[i] == '\\' && i + 2 < value.size() && value[i + 1] == 'x' && hexDigit(value[i + 2]) >= 0) {
            uint unit = 0;
            qsizetype at = i + 2;
            // Up to four hex digits are read, as many as follow: "\x2f" gives 0x2f, and "\x41bc"
            // reads all four as 0x41bc.
            while (at < value.size() && at < i + 6 && hexDigit(value[at]) >= 0)
                unit = unit * 16 + uint(hexDigit(value[at++]));
            out += losslessBytes(QString(QChar(char16_t(unit))));
            i = at - 1;
        } else {
            out += value[i];
        }
    }
    return out;
}

QByteArray configFile(const QByteArray &folder)
{
    return withSlash(folder) + QFile::encodeName(QCoreApplication::organizationName()) + '/'
        + QFile::encodeName(QCoreApplication::applicationName()) + ".conf";
}

// The folder named in one settings file: nullopt when it names none (no
// file, no value, an empty value) or when it is refused (then `refused`
// gets a paragraph).
std::optional<QByteArray> folderIn(const QByteArray &file, QStringList *refused)
{
    const QString shownFile = QFile::decodeName(file);
    // O_CLOEXEC keeps the descriptor out of any program started later. After a successful open,
    // the descriptor is handed to QFile with AutoCloseHandle, which closes it.
    const int fd = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file, or a missing folder on its path, only means that no folder is named. Any
        // other open error is reported, because the file exists but its value cannot be used.
        if (errno != ENOENT && errno != ENOTDIR)
            refused->append(DataFolderText::tr("Le fichier de réglages « %1 » ne peut pas être lu (%2) : "
                                           "le dossier des élèves qu'il indique n'est pas utilisé.")
                                .arg(shownFile, systemText(errno)));
        return std::nullopt;
    }
    QFile settings;
    settings.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    QString refusal;
    const std::optional<QByteArray> value = settingsFolderValue(settings.readAll(), &refusal);
    // The lambda records the paragraph and returns nullopt, so each refusal below is one return.
    const auto refuse = [&](const QString &why) {
        refused->append(DataFolderText::tr("Dans le fichier de réglages « %1 », la valeur de « %2 » n'est pas utilisée : %3.")
                            .arg(shownFile, dataFolderKey, why));
        return std::nullopt;
    };
    if (!refusal.isEmpty())
        return refuse(refusal);
    if (!value || value->isEmpty())
        return std::nullopt;
    // "~" alone takes mid(1), which is empty, and "~/x" takes mid(2), "x". Each is appended to
    // nativeHomeFolder().
    if (*value == "~" || value->startsWith("~/"))
        return nativeHomeFolder() + value->mid(value->size() > 1 ? 2 : 1);
    // "~name" is refused, and the message quotes only the part before the first '/'.
    if (value->startsWith('~'))
        return refuse(DataFolderText::tr("« %1 » désigne le dossier personnel d'un autre utilisateur ; "
                                     "écrivez le chemin complet du dossier")
                          .arg(QString::fromUtf8(value->contains('/') ? value->left(value->indexOf('/')) : *value)));
    // A relative value is taken from the home folder, unlike the command-line option, which
    // chooseDataFolder takes from the current folder.
    return absoluteFrom(nativeHomeFolder(), *value);
}

// ---- The watch of the data folder ----

struct Watch
{
    bool active = false;
    QByteArray folder;      // ends with "/"
    QByteArray point;       // the mount point that must hold the folder
    MountTables tables;
    dev_t device = 0;       // the folder itself once seen on that mount: a bind mount
    ino_t inode = 0;        // shares its device with the folder below it
    bool deviceKnown = false;
};

Watch &watch()
{
    // One watch for the whole process. watchDataFolder, dataFolderGone and prepareDataFolder all
    // read and change this same object.
    static Watch current;
    return current;
}

QByteArray memoryFile()
{
    return userDataFolder() + "partages";
}

// The remembered mount points, one "<folder hex> <point hex>" line each.
QList<QPair<QByteArray, QByteArray>> rememberedPoints()
{
    QList<QPair<QByteArray, QByteArray>> points;
    QFile file(QFile::decodeName(memoryFile()));
    if (!file.open(QIODevice::ReadOnly))
        return points;
    // Each path is stored in hexadecimal, so a path holding spaces or newlines still fits on one
    // line. Lines without exactly two fields are skipped, and a missing file gives an empty list.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2)
            points.append({QByteArray::fromHex(fields[0]), QByteArray::fromHex(fields[1])});
    }
    return points;
}

} // namespace

// The last valid line for the key wins. Each matching line clears the refusal, and a refused line
// also drops what was found. Example: dossier=a followed by an unclosed quote returns nullopt with
// that refusal.
std::optional<QByteArray> settingsFolderValue(const QByteArray &fileContent, QString *refusal)
{
    refusal->clear();
    std::optional<QByteArray> found;
    // This starts true, so keys written before any section header count as [General].
    bool general = true;
    for (const QByteArray &rawLine : fileContent.split('\n')) {
        const QByteArray line = trimmedBlanks(rawLine);
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            // Only these two exact headers open the general section. Any other section hides its
            // keys until a general header comes back.
            general = line == "[General]" || line == "[general]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        // The key is compared after trimming, byte for byte, with the Latin-1 form of
        // dataFolderKey.
        if (!general || equals < 0 || trimmedBlanks(line.left(equals)) != dataFolderKey.toLatin1())
            continue;
        QByteArray value = trimmedBlanks(line.mid(equals + 1));
        refusal->clear();
        if (value.startsWith('"')) {
            QByteArray inner;
            bool closed = false;
            for (qsizetype i = 1; i < value.size(); ++i) {
                if (value[i] == '\\' && i + 1 < value.size() && (value[i + 1] == '"' || value[i + 1] == '\\')) {
                    inner += value[++i];
                } else if (value[i] == '"') {
                    // The closing quote must be the value's last character: "a"b counts as not
                    // closed.
                    closed = i + 1 == value.size();
                    break;
                } else {
                    inner += value[i];
                }
            }
            if (!closed) {
                *refusal = DataFolderText::tr("un guillemet n'y est pas fermé");
                found.reset();
                continue;
            }
            value = inner;
        }
        value = decodedEscapes(value);
        // A NUL is refused because the path is passed to the system as a C string, which would end
        // there.
        if (value.contains('\0')) {
            *refusal = DataFolderText::tr("elle contient un caractère nul");
            found.reset();
            continue;
        }
        found = value;
    }
    return refusal->isEmpty() ? found : std::nullopt;
}

DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option, const QByteArray &userFile,
                                  const QByteArray &systemFile)
{
    DataFolderChoice choice;
    // The order of precedence is: a non-empty option, the user settings file, the system settings
    // file, then the default. A refusal in the user file is still reported when the system file
    // supplies the folder.
    if (option && !option->isEmpty()) {
        choice.path = withSlash(absoluteFrom(currentFolder(), *option));
        choice.source = DataFolderChoice::Option;
        return choice;
    }
    if (const auto folder = folderIn(userFile, &choice.refused)) {
        choice.path = withSlash(*folder);
        choice.source = DataFolderChoice::UserSettings;
        return choice;
    }
    if (const auto folder = folderIn(systemFile, &choice.refused)) {
        choice.path = withSlash(*folder);
        choice.source = DataFolderChoice::SystemSettings;
        return choice;
    }
    choice.path = defaultDataFolder();
    return choice;
}

DataFolderChoice chooseDataFolder(const std::optional<QByteArray> &option)
{
    QByteArray user = qgetenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME is used only when absolute; otherwise ~/.config is used.
    if (!user.startsWith('/'))
        user = nativeHomeFolder() + ".config";
    QByteArray system = qgetenv("XDG_CONFIG_DIRS");
    // Only the first entry of XDG_CONFIG_DIRS is read: "/opt/xdg:/etc/xdg" gives "/opt/xdg". A
    // missing or relative entry falls back to /etc/xdg.
    if (const qsizetype colon = system.indexOf(':'); colon >= 0)
        system.truncate(colon);
    if (!system.startsWith('/'))
        system = "/etc/xdg";
    return chooseDataFolder(option, configFile(user), configFile(system));
}

QByteArray watchDataFolder(const QByteArray &folder, const MountTables &tables)
{
    Watch &w = watch();
    // Any earlier watch is reset first, so fields of a previous folder never carry over.
    w = Watch();
    w.active = true;
    w.folder = withSlash(folder);
    w.tables = tables;
    const QByteArray missing = missingMountPoint(folder, rememberedMountPoint(w.folder), tables);
    const QList<Mount> mounts = currentMounts(tables.mountinfo);
    if (mounts.isEmpty()) {
        // Nothing can be told without the mount table: nothing is watched.
        w.active = false;
        return missing;
    }
    // A present folder is watched on the mount that holds it now. A missing one is watched on the
    // missing mount point, so its arrival can be told apart.
    w.point = missing.isEmpty() ? mountHolding(resolvedPath(folder), mounts).point : missing;
    struct stat info;
    // The folder's identity is only stored when the folder is actually there; otherwise
    // dataFolderGone must consult the mount table.
    if (missing.isEmpty() && ::stat(folder.constData(), &info) == 0) {
        w.device = info.st_dev;
        w.inode = info.st_ino;
        w.deviceKnown = true;
    }
    return missing;
}

void stopWatchingDataFolder()
{
    watch() = Watch();
}

QByteArray watchedMountPoint()
{
    return watch().active ? watch().point : QByteArray();
}

int dataFolderGone(const QByteArray &folder)
{
    Watch &w = watch();
    // An unwatched or different folder never counts as gone.
    if (!w.active || withSlash(folder) != w.folder)
        return 0;
    struct stat info;
    const bool seen = ::stat(folder.constData(), &info) == 0;
    // Fast path: the same device and inode mean it is still the folder seen before, with no need
    // to read the mount table.
    if (seen && w.deviceKnown && info.st_dev == w.device && info.st_ino == w.inode)
        return 0;
    const QList<Mount> mounts = currentMounts(w.tables.mountinfo);
    // With no readable mount table nothing can be told, so the folder is taken as present.
    if (mounts.isEmpty())
        return 0;
    if (mountHolding(resolvedPath(folder), mounts).point != w.point)
        return ENOTCONN;
    // On its mount again (remounted, or mounted since start-up).
    if (seen) {
        w.device = info.st_dev;
        w.inode = info.st_ino;
        w.deviceKnown = true;
    }
    return 0;
}

bool makeDataFolder(const QByteArray &folder)
{
    // While the watched mount is absent, nothing is created. This keeps a folder from being made
    // on the local disk in the mount's place, and errno tells the caller why.
    if (dataFolderGone(folder) != 0) {
        errno = ENOTCONN;
        return false;
    }
    return makeFolder(folder);
}

QByteArray rememberedMountPoint(const QByteArray &folder)
{
    const QByteArray wanted = withSlash(folder);
    // An empty result means that no point is remembered for this folder.
    for (const auto &[remembered, point] : rememberedPoints())
        if (remembered == wanted)
            return point;
    return {};
}

void rememberMountPoint(const QByteArray &folder, const QByteArray &point)
{
    const QByteArray wanted = withSlash(folder);
    QByteArray content;
    bool same = false;
    // The file is rebuilt with every other folder's line kept, and the line for this folder is
    // dropped for now.
    for (const auto &[remembered, before] : rememberedPoints()) {
        if (remembered == wanted)
            same = before == point;
        else
            content += remembered.toHex() + ' ' + before.toHex() + '\n';
    }
    // Nothing is written when the point is unchanged. Nothing is written either when an empty
    // point would remove a line that does not exist.
    if (same || (point.isEmpty() && rememberedMountPoint(folder).isEmpty()))
        return;
    // An empty point leaves the folder's line out, which forgets it.
    if (!point.isEmpty())
        content += wanted.toHex() + ' ' + point.toHex() + '\n';
    if (!makeFolder(userDataFolder()))
        return;
    try {
        writeFileSafely(memoryFile(), content);
    } catch (const Failure &) {
        // Not remembered: the fstab rule still holds.
    }
}

QString unreachableText(const QByteArray &folder, const QByteArray &point)
{
    // An empty point or "/" names no share, so a general wording is used instead.
    const QString share = point.isEmpty() || point == "/"
        ? DataFolderText::tr("le partage qui le contient")
        : DataFolderText::tr("le partage « %1 » qui le contient").arg(QFile::decodeName(point));
    return DataFolderText::tr("Le dossier des élèves « %1 » ne peut pas être atteint : %2 n'est pas là (réseau "
                          "débranché, serveur arrêté, partage pas encore monté ?).")
        .arg(QFile::decodeName(withSlash(folder)), share);
}

QString prepareDataFolder(const QByteArray &folder)
{
    const QString shown = QFile::decodeName(folder);
    const QString consequence = DataFolderText::tr(
        "\n\rCalimbra démarre quand même, mais personne ne pourra s'inscrire ni enregistrer ses résultats.");
    const Watch &w = watch();
    // This check comes before makeFolder, so a folder whose share is absent is never created
    // locally in its place.
    if (w.active && w.folder == withSlash(folder) && dataFolderGone(folder) != 0)
        return unreachableText(folder, w.point)
            + DataFolderText::tr("\n\rCalimbra ne crée rien à sa place sur cet ordinateur. Personne ne pourra s'inscrire "
                             "ni enregistrer ses résultats : relancez Calimbra une fois le partage revenu.");
    if (!makeFolder(folder)) {
        const int error = errno;
        return DataFolderText::tr("Le dossier des élèves « %1 » ne peut pas être créé : %2.").arg(shown, systemText(error))
            + consequence;
    }
    // A non-zero result is an errno value, shown through systemText.
    if (const int error = writeProbe(folder))
        return DataFolderText::tr("On ne peut pas écrire dans le dossier des élèves « %1 » : %2.").arg(shown, systemText(error))
            + consequence;

    // The watch's tables are used when a watch is active; otherwise the default MountTables are
    // used.
    const Mount mount = mountHolding(resolvedPath(folder), currentMounts(w.active ? w.tables.mountinfo
                                                                                    : MountTables().mountinfo));
    // "/" is passed as empty, which removes any remembered point for a folder on the root mount.
    rememberMountPoint(folder, mount.point == "/" ? QByteArray() : mount.point);
    if (sharingUnsure(mount.type))
        return DataFolderText::tr("Attention : le dossier des élèves « %1 » est sur un partage de type « %2 ». Avec ce type "
                              "de partage, Calimbra ne peut pas garantir que deux ordinateurs qui enregistrent en même "
                              "temps la partie du même élève n'effacent pas l'un le résultat de l'autre.\n\r"
                              "Si plusieurs ordinateurs utilisent ce dossier, préférez un partage NFS, SMB ou sshfs.")
            .arg(shown, QString::fromUtf8(mount.type));
    // An empty string means the folder is ready and no warning is due.
    return QString();
}

} // namespace calimbra
