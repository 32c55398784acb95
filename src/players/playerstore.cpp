#include "players/playerstore.h"

#include "game/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calimbra {

namespace {

Failure systemFailure(const QString &path, int error)
{
    return Failure(path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

// A folder gets the system's own text; anything else that is not a regular
// file (FIFO, device, socket) has no system text of its own.
void refuseUnlessRegular(const QString &path, const struct stat &info)
{
    if (S_ISREG(info.st_mode))
        return;
    if (S_ISDIR(info.st_mode))
        throw systemFailure(path, EISDIR);
    throw Failure(path + QStringLiteral(": ce n'est pas un fichier ordinaire"));
}

// Closes a descriptor when the scope ends, whatever the way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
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

// A save's temporary file: this prefix, the saving process's id, "-", a
// random hex number.
constexpr char tempPrefix[] = ".calimbra-save-";

// Removes, from folder, the temporary files of saves whose process no longer
// runs: a save killed before its rename leaves its file behind. The file of a
// process still running is its save under way and stays.
void removeStaleSaves(const QByteArray &nativeFolder)
{
    DIR *dir = ::opendir(nativeFolder.constData());
    if (!dir)
        return;
    constexpr std::size_t prefixLength = sizeof tempPrefix - 1;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (std::strncmp(name, tempPrefix, prefixLength) != 0)
            continue;
        char *end = nullptr;
        errno = 0;
        const long pid = std::strtol(name + prefixLength, &end, 10);
        if (end == name + prefixLength || *end != '-' || pid <= 0 || errno != 0)
            continue;
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        ::unlinkat(::dirfd(dir), name, 0);   // never a folder
    }
    ::closedir(dir);
}

} // namespace

QByteArray readPlayerFile(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) != 0)
        throw systemFailure(path, errno);
    refuseUnlessRegular(path, info);

    Descriptor file(::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw systemFailure(path, errno);
    if (::fstat(file.get(), &info) != 0)
        throw systemFailure(path, errno);
    refuseUnlessRegular(path, info);

    // Read to the end, whatever the size said: the file may have grown.
    QByteArray bytes(std::max<qsizetype>(qsizetype(info.st_size) + 1, 4096), Qt::Uninitialized);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(file.get(), bytes.data() + used, size_t(bytes.size() - used));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw systemFailure(path, errno);
        }
        if (got == 0)
            break;
        used += got;
    }
    bytes.truncate(used);
    return bytes;
}

void writeFileSafely(const QString &path, const QByteArray &bytes)
{
    const QString target = QDir::cleanPath(path);
    const QString folder = QFileInfo(target).absolutePath();
    const QString parent = QFileInfo(folder).absolutePath();
    const QByteArray nativeTarget = QFile::encodeName(target);

    const QByteArray nativeParent = QFile::encodeName(parent);
    removeStaleSaves(nativeParent);

    // A fresh name in the parent folder, created exclusively; 0666 lets the
    // umask decide the permissions of a new player's file.
    QByteArray nativeTemp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        nativeTemp = nativeParent + '/' + tempPrefix + QByteArray::number(::getpid())
            + '-' + QByteArray::number(QRandomGenerator::global()->generate(), 16);
        fd = ::open(nativeTemp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        throw systemFailure(path, errno);
    Descriptor temp(fd);

    const auto fail = [&](int error) {
        if (temp.get() >= 0)
            temp.close();
        ::unlink(nativeTemp.constData());
        return systemFailure(path, error);
    };

    struct stat former;
    if (::stat(nativeTarget.constData(), &former) == 0 && S_ISREG(former.st_mode)) {
        // The replaced file keeps its permissions; should that fail the
        // new one simply has the default ones, which loses no data.
        ::fchmod(temp.get(), former.st_mode & 07777);
    }

    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(temp.get(), bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw fail(errno);
        }
        if (put == 0)
            throw fail(ENOSPC);
        written += put;
    }
    if (::fsync(temp.get()) != 0)
        throw fail(errno);
    if (temp.close() != 0)
        throw fail(errno);
    if (::rename(nativeTemp.constData(), nativeTarget.constData()) != 0)
        throw fail(errno);

    // The new name is in place; syncing its folder makes it survive a power
    // cut. A folder that cannot be synced still holds the new file, so this
    // step reports nothing.
    Descriptor dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

} // namespace calimbra
