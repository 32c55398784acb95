// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/playerlock.h"

#include "core/common/errors.h"
#include "core/players/playerstore.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calimbra {

namespace {

Failure lockFailure(const QByteArray &path, int error)
{
    return Failure(QFile::decodeName(path) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}

// The signal of the timer that ends a wait for the lock. Its handler does
// nothing: its only effect is to interrupt the blocked fcntl (the handler
// is installed without SA_RESTART).
int wakeSignal()
{
    return SIGRTMAX - 3;
}

void ignoreWake(int) {}

void installWakeHandler()
{
    static const bool installed = [] {
        struct sigaction action = {};
        action.sa_handler = ignoreWake;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        return ::sigaction(wakeSignal(), &action, nullptr) == 0;
    }();
    (void)installed;
}

// Opens (making it when missing) the folder `name` inside `parent`, with the
// given mode when it is made.
int openFolderIn(int parent, const char *name, mode_t mode)
{
    if (::mkdirat(parent, name, 0700) == 0) {
        const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            ::fchmod(fd, mode & 07777);
        return fd;
    }
    if (errno != EEXIST)
        return -1;
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Opens the lock file for writing (a write lock needs it), making it with
// the data folder's read and write rights when missing.
int openLockFile(int locks, const QByteArray &name, mode_t mode)
{
    constexpr int flags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = ::openat(locks, name.constData(), flags | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            ::fchmod(fd, mode & 0666);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
        fd = ::openat(locks, name.constData(), flags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        // Removed between the two opens by hand: make it again.
    }
    return -1;
}

// 0 when the lock is taken, EAGAIN when another holder kept it for `wait`,
// any other errno on a failure.
int lockWithin(int fd, std::chrono::milliseconds wait)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return 0;
    if (errno != EAGAIN && errno != EACCES)
        return errno;
    if (wait.count() <= 0)
        return EAGAIN;

    // Waiting in the kernel's queue (F_OFD_SETLKW) rather than polling: a
    // waiter is woken when the lock is released, so a program saving in a
    // tight loop cannot starve another one. A timer of this thread
    // interrupts the wait at the deadline, and every 10 ms after it, in
    // case its first signal came before the fcntl began to wait.
    installWakeHandler();
    sigset_t wake;
    sigemptyset(&wake);
    sigaddset(&wake, wakeSignal());
    sigset_t former;
    ::pthread_sigmask(SIG_UNBLOCK, &wake, &former);

    struct sigevent event = {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = wakeSignal();
    event._sigev_un._tid = ::gettid();
    timer_t timer;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
        const int error = errno;
        ::pthread_sigmask(SIG_SETMASK, &former, nullptr);
        return error;
    }
    struct itimerspec when = {};
    when.it_value.tv_sec = time_t(wait.count() / 1000);
    when.it_value.tv_nsec = long(wait.count() % 1000) * 1000000L;
    when.it_interval.tv_nsec = 10 * 1000000L;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    ::timer_settime(timer, 0, &when, nullptr);

    int result = 0;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLKW, &lock) == 0)
            break;
        if (errno != EINTR) {
            result = errno;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            result = EAGAIN;
            break;
        }
    }
    // A signal raised since is delivered as this call returns; its handler
    // does nothing.
    ::timer_delete(timer);
    ::pthread_sigmask(SIG_SETMASK, &former, nullptr);
    return result;
}

} // namespace

std::optional<PlayerLock> PlayerLock::take(const QByteArray &folderPath, const QByteArray &name,
                                           std::chrono::milliseconds wait)
{
    const QByteArray shownPath = (folderPath.endsWith('/') ? folderPath : folderPath + '/') + name;
    const int folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw lockFailure(shownPath, errno);
    struct stat info;
    int saves = -1;
    int locks = -1;
    int fd = -1;
    int error = 0;
    if (::fstat(folder, &info) != 0)
        error = errno;
    else if ((saves = openFolderIn(folder, saveFolderName, info.st_mode)) < 0)
        error = errno;
    else if ((locks = openFolderIn(saves, lockFolderName, info.st_mode)) < 0)
        error = errno;
    else if ((fd = openLockFile(locks, name, info.st_mode)) < 0)
        error = errno;
    for (const int opened : {locks, saves, folder})
        if (opened >= 0)
            ::close(opened);
    if (error != 0)
        throw lockFailure(shownPath, error);

    error = lockWithin(fd, wait);
    if (error == 0)
        return PlayerLock(fd);
    ::close(fd);
    if (error == EAGAIN)
        return std::nullopt;
    throw lockFailure(shownPath, error);
}

PlayerLock::~PlayerLock()
{
    // Closing the last descriptor of the open file description releases
    // the lock.
    if (m_fd >= 0)
        ::close(m_fd);
}

} // namespace calimbra
