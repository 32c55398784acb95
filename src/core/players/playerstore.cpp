// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/playerstore.h"

#include "core/common/errors.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The texts of this file, in the language shown (translation context "PlayerStore").
struct PlayerStoreText
{
    Q_DECLARE_TR_FUNCTIONS(PlayerStore)
};
} // namespace

namespace calimbra {

FileFailure::FileFailure(const QByteArray &path, int error)
    : FileFailure(path, error,
                  QFile::decodeName(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)))
{
}

FileFailure::FileFailure(const QByteArray &path, int error, const QString &text)
    : Failure(text), m_path(path), m_error(error)
{
}

namespace {

FileFailure systemFailure(const QByteArray &path, int error)
{
    return FileFailure(path, error);
}

// A link names the entry and says why it is left alone; nothing of what it
// leads to is read.
FileFailure linkFailure(const QByteArray &path)
{
    return FileFailure(path, linkRefused,
                       PlayerStoreText::tr("« %1 » est un lien vers un autre fichier, pas une fiche d'élève : "
                                      "Calimbra ne suit pas les liens du dossier des élèves.")
                           .arg(QFile::decodeName(path)));
}

// A folder gets the system's own text; anything else that is not a regular
// file (FIFO, device, socket) has no system text of its own.
void refuseUnlessRegular(const QByteArray &path, const struct stat &info)
{
    if (S_ISREG(info.st_mode))
        return;
    if (S_ISLNK(info.st_mode))
        throw linkFailure(path);
    if (S_ISDIR(info.st_mode))
        throw systemFailure(path, EISDIR);
    throw FileFailure(path, EINVAL, QFile::decodeName(path) + PlayerStoreText::tr(": ce n'est pas un fichier ordinaire"));
}

// Closes a descriptor when the scope ends, whatever the way out.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Closes now and reports the outcome (a delayed write error may show
    // up only here).
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

bool isFolder(const QByteArray &path)
{
    struct stat info;
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// This computer's name as it goes into a temporary file's name: the
// system's host name, "/" and any byte below 0x21 replaced by "_".
QByteArray hostTag()
{
    static const QByteArray tag = [] {
        char name[256] = {};
        if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
            return QByteArrayLiteral("localhost");
        QByteArray bytes(name);
        for (char &c : bytes)
            if (c == '/' || uchar(c) < 0x21)
                c = '_';
        return bytes;
    }();
    return tag;
}

// "save-<host>-<pid>-<random hex>": the host name comes first, so the name
// never begins with a digit (older versions took any "<pid>-..." name for
// one of their own temporary files).
QByteArray temporaryName()
{
    return "save-" + hostTag() + '-' + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate(), 16);
}

// The host and the process of a temporary file's name; false for any other
// name. Read from the end, as a host name may hold "-".
bool parseTemporaryName(QByteArrayView name, QByteArrayView *host, pid_t *pid)
{
    if (!name.startsWith("save-"))
        return false;
    name = name.sliced(5);
    const qsizetype lastDash = name.lastIndexOf('-');
    if (lastDash <= 0 || lastDash + 1 == name.size())
        return false;
    for (const char c : name.sliced(lastDash + 1))
        if (!std::isxdigit(uchar(c)))
            return false;
    const QByteArrayView front = name.first(lastDash);
    const qsizetype pidDash = front.lastIndexOf('-');
    if (pidDash <= 0 || pidDash + 1 == front.size() || front.size() - pidDash > 11)
        return false;
    long value = 0;
    for (const char c : front.sliced(pidDash + 1)) {
        if (!std::isdigit(uchar(c)))
            return false;
        value = value * 10 + (c - '0');
    }
    if (value <= 0 || value > std::numeric_limits<pid_t>::max())
        return false;
    *host = front.first(pidDash);
    *pid = pid_t(value);
    return true;
}

// Removes, from the save folder, the temporary files of this computer's
// saves whose process no longer runs: a save killed before its rename leaves
// its file behind. The file of a process still running (or of another
// user's, whose state cannot be seen) is a save under way and stays; the
// file of another computer is never touched, as its processes cannot be
// seen from here.
void removeStaleSaves(int saveFolder)
{
    const QByteArray myHost = hostTag();
    removeLeftovers(saveFolder, [&myHost](const char *name) {
        QByteArrayView host;
        pid_t pid = 0;
        return parseTemporaryName(name, &host, &pid) && host == myHost && ::kill(pid, 0) != 0 && errno == ESRCH;
    });
}

// Opens the save folder inside the folder, making it when missing with the
// folder's own mode: whoever may save in the folder may save through it.
int openSaveFolder(int folder, mode_t folderMode)
{
    if (::mkdirat(folder, saveFolderName, 0700) == 0) {
        const int saves = ::openat(folder, saveFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (saves >= 0)
            ::fchmod(saves, folderMode & 07777);
        return saves;
    }
    // sshfs gives EPERM for a folder another computer has just made.
    if (errno != EEXIST && errno != EPERM && errno != EACCES)
        return -1;
    return ::openat(folder, saveFolderName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

bool makeFolder(const QByteArray &nativePath)
{
    QByteArray path = nativePath;
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    if (path.isEmpty())
        return false;
    if (::mkdir(path.constData(), 0777) == 0)
        return true;
    const int refusal = errno;
    // sshfs gives EPERM for a folder that exists.
    if (refusal == EEXIST || ((refusal == EPERM || refusal == EACCES) && isFolder(path)))
        return isFolder(path);
    errno = refusal;
    if (refusal != ENOENT)
        return false;
    // A parent is missing: the path up to the last "/" is that parent as the
    // system reads it, whatever ".." or links the path holds.
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0 || !makeFolder(path.left(slash)))
        return false;
    return ::mkdir(path.constData(), 0777) == 0 || (errno == EEXIST && isFolder(path));
}

QList<FolderEntry> folderEntries(const QByteArray &nativeFolder)
{
    QList<FolderEntry> entries;
    DIR *dir = ::opendir(nativeFolder.constData());
    if (!dir)
        return entries;
    while (const dirent *entry = ::readdir(dir)) {
        bool folder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info;
            folder = ::fstatat(::dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        entries.append({QByteArray(entry->d_name), folder});
    }
    ::closedir(dir);
    return entries;
}

std::optional<QByteArray> readOpenFile(int fd, struct stat *info, int *error)
{
    *error = 0;
    if (::fstat(fd, info) != 0) {
        *error = errno;
        return std::nullopt;
    }
    // The file system's own size and times, not a mount's cached ones.
    struct statx fresh;
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE | STATX_MTIME, &fresh) == 0) {
        info->st_size = off_t(fresh.stx_size);
        info->st_mtim.tv_sec = fresh.stx_mtime.tv_sec;
        info->st_mtim.tv_nsec = long(fresh.stx_mtime.tv_nsec);
    } else if (errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) {
        *error = errno;
        return std::nullopt;
    }
    if (!S_ISREG(info->st_mode))
        return QByteArray();

    // Read to the end, whatever the size said: the file may have grown.
    QByteArray bytes(std::max<qsizetype>(qsizetype(info->st_size) + 1, 4096), Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::pread(fd, bytes.data() + used, size_t(bytes.size() - used), off_t(used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            return std::nullopt;
        }
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return bytes;
}

void removeLeftovers(int folder, const std::function<bool(const char *name)> &leftOver)
{
    const int listed = ::dup(folder);
    if (listed < 0)
        return;
    DIR *dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return;
    }
    while (const dirent *entry = ::readdir(dir))
        if (leftOver(entry->d_name))
            ::unlinkat(folder, entry->d_name, 0);
    ::closedir(dir);
}

int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        if (put == 0)
            return ENOSPC;
        written += put;
    }
    return 0;
}

QByteArray readPlayerFile(const QByteArray &path)
{
    struct stat info;
    if (::lstat(path.constData(), &info) != 0)
        throw systemFailure(path, errno);
    refuseUnlessRegular(path, info);

    // O_NOFOLLOW: a link put in the entry's place since is not followed either.
    Descriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        throw errno == ELOOP ? linkFailure(path) : systemFailure(path, errno);
    int error = 0;
    std::optional<QByteArray> bytes = readOpenFile(file.get(), &info, &error);
    if (!bytes)
        throw systemFailure(path, error);
    refuseUnlessRegular(path, info);
    return *bytes;
}

namespace {

// writeFileSafely, asking stillMine (when given) just before the rename:
// false there leaves the former file as it is, removes the temporary file
// and returns false.
bool writeChecked(const QByteArray &path, const QByteArray &bytes, const std::function<bool()> &stillMine)
{
    // The folder and the name split at the last "/", as bytes: the system
    // alone resolves the folder's path.
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const QByteArray name = path.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        throw systemFailure(path, EISDIR);

    const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        throw systemFailure(path, errno);
    struct stat folderInfo;
    if (::fstat(folder.get(), &folderInfo) != 0)
        throw systemFailure(path, errno);

    // The file replaced, if any: one the user may not write is refused as
    // it stands; its owner, group and mode go to the new one.
    struct stat former;
    const bool replacing = ::fstatat(folder.get(), name.constData(), &former, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISREG(former.st_mode);
    if (replacing && ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0)
        throw systemFailure(path, errno);

    // A fresh name in the save folder, created exclusively; 0666 lets the
    // umask decide the permissions of a new player's file.
    Descriptor saves(openSaveFolder(folder.get(), folderInfo.st_mode));
    Descriptor temp;
    QByteArray tempName;
    bool tempMade = false;
    const auto fail = [&](int error) {
        if (temp.get() >= 0)
            temp.close();
        if (tempMade)
            ::unlinkat(saves.get(), tempName.constData(), 0);
        return systemFailure(path, error);
    };
    if (saves.get() < 0)
        throw fail(errno);
    removeStaleSaves(saves.get());
    for (int attempt = 0; !tempMade; ++attempt) {
        if (attempt == 100)
            throw fail(EEXIST);
        tempName = temporaryName();
        temp.reset(::openat(saves.get(), tempName.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        tempMade = temp.get() >= 0;
        if (!tempMade && errno != EEXIST)
            throw fail(errno);
    }

    if (replacing) {
        struct stat mine;
        if (::fstat(temp.get(), &mine) != 0)
            throw fail(errno);
        if ((mine.st_uid != former.st_uid || mine.st_gid != former.st_gid)
            && ::fchown(temp.get(), former.st_uid, former.st_gid) != 0)
            throw fail(errno);
        if (::fchmod(temp.get(), former.st_mode & 07777) != 0)
            throw fail(errno);
    }

    if (const int error = writeAll(temp.get(), bytes); error != 0)
        throw fail(error);
    if (::fsync(temp.get()) != 0)
        throw fail(errno);
    if (temp.close() != 0)
        throw fail(errno);
    if (stillMine && !stillMine()) {
        ::unlinkat(saves.get(), tempName.constData(), 0);
        return false;
    }
    if (::renameat(saves.get(), tempName.constData(), folder.get(), name.constData()) != 0)
        throw fail(errno);

    // The new name is in place; syncing its folder makes it survive a power
    // cut. A folder that cannot be synced still holds the new file, so this
    // step reports nothing.
    ::fsync(folder.get());
    return true;
}

} // namespace

void writeFileSafely(const QByteArray &path, const QByteArray &bytes)
{
    writeChecked(path, bytes, {});
}

Rewrite rewritePlayerFile(const QByteArray &folder, const QByteArray &name, const Rewriter &build,
                          std::chrono::milliseconds wait)
{
    const std::optional<PlayerLock> lock = PlayerLock::take(folder, name, wait);
    if (!lock)
        return Rewrite::Busy;
    const QByteArray path = (folder.endsWith('/') ? folder : folder + '/') + name;
    std::optional<QByteArray> current;
    struct stat info;
    if (::lstat(path.constData(), &info) == 0) {
        refuseUnlessRegular(path, info);
        // Opened on the share itself: a mount that still believes a removed
        // file is there finds it missing here.
        const Descriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC));
        if (file.get() >= 0) {
            int error = 0;
            current = readOpenFile(file.get(), &info, &error);
            if (!current)
                throw systemFailure(path, error);
            refuseUnlessRegular(path, info);
        } else if (errno == ELOOP) {
            throw linkFailure(path);
        } else if (errno != ENOENT) {
            throw systemFailure(path, errno);
        }
    } else if (errno != ENOENT) {
        throw systemFailure(path, errno);
    }
    const std::optional<QByteArray> next = build(current);
    if (!next)
        return Rewrite::LeftAlone;
    return writeChecked(path, *next, [&lock] { return lock->stillHeld(); }) ? Rewrite::Written : Rewrite::Busy;
}

int writeProbe(const QByteArray &folderPath)
{
    const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info;
    if (folder.get() < 0 || ::fstat(folder.get(), &info) != 0)
        return errno;
    const Descriptor saves(openSaveFolder(folder.get(), info.st_mode));
    if (saves.get() < 0)
        return errno;
    const QByteArray name = temporaryName();
    Descriptor probe(::openat(saves.get(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0600));
    if (probe.get() < 0)
        return errno;
    probe.reset();
    ::unlinkat(saves.get(), name.constData(), 0);
    return 0;
}

} // namespace calimbra
