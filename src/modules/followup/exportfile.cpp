// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/followup/exportfile.h"

#include "core/common/errors.h"
#include "core/followup/history.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calimbra::followup {

namespace {

// A descriptor closed on every path out.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    int close()
    {
        const int result = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Every byte written (a short write is no success), then synced. 0 or the
// error number.
int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (put == 0)
            return ENOSPC;
        written += put;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// ".<name>.<random hex>": hidden, unique enough to be made exclusively.
QByteArray temporaryName(const QByteArray &name)
{
    return '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
}

} // namespace

void writeExportFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(path);
    const auto failure = [&path](int error) {
        //: A file that could not be written: its path, then the reason.
        return Failure(QCoreApplication::translate("ExportFile", "« %1 » : %2").arg(path, systemReason(error)));
    };
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : native.left(slash);
    const QByteArray name = native.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        throw failure(EISDIR);

    const Descriptor folder(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        throw failure(errno);
    struct stat former;
    const bool replacing = ::fstatat(folder.get(), name.constData(), &former, 0) == 0;
    if (replacing && S_ISDIR(former.st_mode))
        throw failure(EISDIR);
    if (replacing && ::faccessat(folder.get(), name.constData(), W_OK, AT_EACCESS) != 0)
        throw failure(errno);

    // The unnamed file first; a file system without them gets a hidden one.
    Descriptor file(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    QByteArray tempName;
    if (file.get() < 0) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT)
            throw failure(errno);
        for (int attempt = 0; file.get() < 0; ++attempt) {
            tempName = temporaryName(name);
            file.reset(::openat(folder.get(), tempName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
            if (file.get() < 0 && (errno != EEXIST || attempt == 100))
                throw failure(errno);
        }
    }
    bool named = !tempName.isEmpty();
    const auto fail = [&](int error) {
        file.close();
        if (named)
            ::unlinkat(folder.get(), tempName.constData(), 0);
        return failure(error);
    };

    if (replacing && S_ISREG(former.st_mode) && ::fchmod(file.get(), former.st_mode & 07777) != 0)
        throw fail(errno);
    if (const int error = writeAll(file.get(), bytes))
        throw fail(error);

    if (!named) {
        // The unnamed file gets its name through /proc: a new file at once
        // under its own name; a replacement under a hidden one, then renamed.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
        if (!replacing && ::linkat(AT_FDCWD, self.constData(), folder.get(), name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            ::fsync(folder.get());
            return;
        }
        if (!replacing && errno != EEXIST)
            throw fail(errno);
        for (int attempt = 0; !named; ++attempt) {
            tempName = temporaryName(name);
            named = ::linkat(AT_FDCWD, self.constData(), folder.get(), tempName.constData(), AT_SYMLINK_FOLLOW) == 0;
            if (!named && (errno != EEXIST || attempt == 100))
                throw fail(errno);
        }
    }
    if (file.close() != 0)
        throw fail(errno);
    if (::renameat(folder.get(), tempName.constData(), folder.get(), name.constData()) != 0)
        throw fail(errno);
    named = false;
    // A folder that cannot be synced still holds the new file.
    ::fsync(folder.get());
}

} // namespace calimbra::followup
