// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/playerlock.h"

#include "core/common/errors.h"
#include "core/players/playerstore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calimbra {

namespace {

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
    // sshfs gives EPERM for a folder another computer has just made.
    if (errno != EEXIST && errno != EPERM && errno != EACCES)
        return -1;
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Opens the record-lock file for writing (a write lock needs it), making it
// with the data folder's read and write rights when missing.
int openLockFile(int locks, const QByteArray &name, mode_t mode)
{
    constexpr int flags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = ::openat(locks, name.constData(), flags | O_CREAT | O_EXCL, 0600);
        if (fd >= 0) {
            ::fchmod(fd, mode & 0666);
            return fd;
        }
        // sshfs gives EPERM for a file another computer has just made.
        const int refusal = errno;
        if (refusal != EEXIST && refusal != EPERM && refusal != EACCES)
            return -1;
        fd = ::openat(locks, name.constData(), flags);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        if (refusal != EEXIST) {
            errno = refusal;
            if (attempt == 9)
                return -1;
        }
        // Removed between the two opens by hand: make it again.
    }
    return -1;
}

// 0 when the lock is taken, EAGAIN when another holder kept it until the
// deadline, any other errno on a failure.
int lockUntil(int fd, std::chrono::steady_clock::time_point deadline)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &lock) == 0)
        return 0;
    if (errno != EAGAIN && errno != EACCES)
        return errno;
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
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

// ---- The lock file ----

// What tells one running program from every other: the boot of this
// computer (a fresh random id at every boot, unlike host names, which
// cloned classroom computers often share), the process and when it
// started (a process id is used again after a while).
struct Maker
{
    QByteArray boot;
    qint64 pid = 0;
    QByteArray started;
    QByteArray token;   // one per lock taken
};

QByteArray firstLineOf(const char *path)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine().trimmed();
}

const QByteArray &bootId()
{
    static const QByteArray id = firstLineOf("/proc/sys/kernel/random/boot_id");
    return id;
}

// Field 22 of /proc/<pid>/stat, the process's start in clock ticks since
// boot; empty when the process is gone (or cannot be seen).
QByteArray startOf(qint64 pid)
{
    const QByteArray stat = firstLineOf(QByteArray("/proc/" + QByteArray::number(pid) + "/stat").constData());
    // The command name, field 2, is in parentheses and may hold blanks.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    return fields.size() > 19 ? fields[19] : QByteArray();
}

Maker me()
{
    static const QByteArray started = startOf(::getpid());
    return {bootId(), qint64(::getpid()), started,
            QByteArray::number(QRandomGenerator::system()->generate64(), 16)
                + QByteArray::number(QRandomGenerator::system()->generate64(), 16)};
}

QByteArray contentOf(const Maker &maker)
{
    return "calimbra-lock 1\nboot " + maker.boot + "\npid " + QByteArray::number(maker.pid) + "\nstarted "
        + maker.started + "\ntoken " + maker.token + '\n';
}

std::optional<Maker> makerIn(const QByteArray &content)
{
    Maker maker;
    bool numbered = false;
    for (const QByteArray &line : content.split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        const QByteArray key = line.left(blank);
        const QByteArray value = blank < 0 ? QByteArray() : line.mid(blank + 1);
        if (key == "boot")
            maker.boot = value;
        else if (key == "pid")
            maker.pid = value.toLongLong(&numbered);
        else if (key == "started")
            maker.started = value;
        else if (key == "token")
            maker.token = value;
    }
    if (maker.token.isEmpty() || maker.boot.isEmpty() || !numbered)
        return std::nullopt;
    return maker;
}

// A name of this program's own for a short-lived file beside the lock
// files: "<what>-<boot>-<pid>-<random>", so that one left by a program
// killed at that moment is recognised and removed (removeLeftovers).
QByteArray workName(const char *what)
{
    return QByteArray(what) + '-' + bootId() + '-' + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

// Removes the short-lived files that programs of this boot, no longer
// running, left beside the lock files. Lock files themselves are taken
// back by makeLockFileUntil, and other computers' files are left alone.
void removeLeftovers(int held)
{
    const QByteArray mine = '-' + bootId() + '-';
    calimbra::removeLeftovers(held, [&mine](const char *entry) {
        const QByteArray name(entry);
        if (!name.startsWith("clock-") && !name.startsWith("abandoned-") && !name.startsWith("making-"))
            return false;
        const qsizetype boot = name.indexOf(mine);
        if (boot < 0)
            return false;
        const QByteArray rest = name.mid(boot + mine.size());
        const pid_t pid = pid_t(rest.left(rest.indexOf('-')).toLongLong());
        return pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH;
    });
}

// The lock file's content as the share holds it now, nullopt when it is
// gone; errno set when it cannot be read.
std::optional<QByteArray> readLockFile(int held, const QByteArray &name, struct stat *info, int *error)
{
    *error = 0;
    const int fd = ::openat(held, name.constData(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            *error = errno;
        return std::nullopt;
    }
    std::optional<QByteArray> content = readOpenFile(fd, info, error);
    ::close(fd);
    if (!content && *error == ENOENT) {
        *error = 0;
        return std::nullopt;
    }
    return content;
}

// The share's own clock, read as the change time of a file just made in
// the folder; nullopt when none can be made.
std::optional<struct timespec> shareNow(int held)
{
    const QByteArray name = workName("clock");
    const int fd = ::openat(held, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    const bool known = ::fstat(fd, &info) == 0;
    ::close(fd);
    ::unlinkat(held, name.constData(), 0);
    if (!known)
        return std::nullopt;
    return info.st_mtim;
}

// True when the lock file's maker is known to be gone: same boot, and its
// process no longer runs (or another process has its id since). A maker
// of another boot (another computer) cannot be seen from here.
bool makerGone(const Maker &maker)
{
    if (maker.boot != bootId())
        return false;
    if (::kill(pid_t(maker.pid), 0) != 0 && errno == ESRCH)
        return true;
    const QByteArray started = startOf(maker.pid);
    return !started.isEmpty() && !maker.started.isEmpty() && started != maker.started;
}

// Removes the lock file judged abandoned, as held by `judged` (its content).
// The file is first renamed to a name of this program's own: of two
// programs removing it at once, only one gets it. When what was renamed is
// no longer the file judged (a new lock taken meanwhile), it is put back.
void removeAbandoned(int held, const QByteArray &name, const QByteArray &judged)
{
    const QByteArray aside = workName("abandoned");
    if (::renameat(held, name.constData(), held, aside.constData()) != 0)
        return;
    struct stat info;
    int error = 0;
    const std::optional<QByteArray> content = readLockFile(held, aside, &info, &error);
    // When a new lock is already there again, the one taken aside is lost
    // to its holder, whose check before replacing the file finds it gone.
    if (content && *content != judged && ::linkat(held, aside.constData(), held, name.constData(), 0) != 0) {
    }
    ::unlinkat(held, aside.constData(), 0);
}

// Writes content to the new file fd and closes it; 0 or the errno.
int writeAndClose(int fd, const QByteArray &content)
{
    int error = writeAll(fd, content);
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// The lock file under a name of this program's own, content written: a
// hard link then gives it its lock name in one step, so no program ever
// sees a lock file without its maker (one killed between making and
// writing it would leave an empty file that no one could judge).
// nullopt, errno set, when it cannot be made.
std::optional<QByteArray> makeAside(int held, const QByteArray &content, mode_t mode)
{
    const QByteArray aside = workName("making");
    const int fd = ::openat(held, aside.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                            mode & 0666);
    if (fd < 0)
        return std::nullopt;
    if (const int error = writeAndClose(fd, content); error != 0) {
        ::unlinkat(held, aside.constData(), 0);
        errno = error;
        return std::nullopt;
    }
    return aside;
}

// 0 when the lock file is made, EAGAIN when another program kept it until
// the deadline, another errno on a failure.
int makeLockFileUntil(int held, const QByteArray &name, const QByteArray &content, mode_t mode,
                      std::chrono::steady_clock::time_point deadline)
{
    auto pause = std::chrono::milliseconds(2);
    int refusedWithoutHolder = 0;   // refusals in a row with no lock file there
    std::optional<struct timespec> now;
    auto nowReadAt = std::chrono::steady_clock::time_point::min();
    std::optional<QByteArray> aside = makeAside(held, content, mode);
    if (!aside)
        return errno;
    const auto removeAside = qScopeGuard([&] {
        if (aside)
            ::unlinkat(held, aside->constData(), 0);
    });
    for (;;) {
        if (aside) {
            if (::linkat(held, aside->constData(), held, name.constData(), 0) == 0)
                return 0;
            // A file system without hard links (sshfs to a server without
            // the extension, some SMB servers): the lock file is made in
            // place, written just after.
            if (errno == ENOSYS || errno == EOPNOTSUPP || errno == EMLINK || errno == EXDEV) {
                ::unlinkat(held, aside->constData(), 0);
                aside.reset();
                continue;
            }
        } else {
            const int fd = ::openat(held, name.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode & 0666);
            if (fd >= 0) {
                const int error = writeAndClose(fd, content);
                if (error != 0)
                    ::unlinkat(held, name.constData(), 0);
                return error;
            }
        }
        // sshfs does not tell "exists" apart from other refusals: the
        // server's answer comes back as EPERM. A lock file seen there is
        // held; a refusal with none there is taken for one released just
        // before it was looked at, unless the folder cannot be written or
        // that happens again and again.
        const int refusal = errno;
        if (refusal != EEXIST && refusal != EPERM && refusal != EACCES)
            return refusal;
        if (refusal != EEXIST && ::faccessat(held, ".", W_OK, AT_EACCESS) != 0)
            return refusal;

        // Held. Reading the lock file opens it on the share, which also
        // refreshes a network mount's cached view of it: a lock file removed
        // by another computer is seen gone at the next attempt, not after
        // the mount's cache time.
        struct stat info;
        int error = 0;
        const std::optional<QByteArray> holder = readLockFile(held, name, &info, &error);
        if (error != 0)
            return error;
        if (holder) {
            const std::optional<Maker> maker = makerIn(*holder);
            bool abandoned = maker && makerGone(*maker);
            if (!abandoned) {
                // Age by the share's clock, read at most once a second.
                const auto steadyNow = std::chrono::steady_clock::now();
                if (!now || steadyNow - nowReadAt > std::chrono::seconds(1)) {
                    now = shareNow(held);
                    nowReadAt = steadyNow;
                }
                abandoned = now && now->tv_sec - info.st_mtim.tv_sec > abandonedLockAge.count();
            }
            if (abandoned) {
                removeAbandoned(held, name, *holder);
                continue;
            }
            refusedWithoutHolder = 0;
        } else if (refusal == EEXIST) {
            continue;   // gone meanwhile: try again at once
        } else if (++refusedWithoutHolder == 20) {
            return refusal;
        }

        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            return EAGAIN;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, left));
        pause = std::min(pause * 3 / 2 + std::chrono::milliseconds(QRandomGenerator::system()->bounded(3)),
                         std::chrono::milliseconds(50));
    }
}

} // namespace

std::optional<PlayerLock> PlayerLock::take(const QByteArray &folderPath, const QByteArray &name,
                                           std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const QByteArray shownPath = (folderPath.endsWith('/') ? folderPath : folderPath + '/') + name;
    const int folder = ::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw FileFailure(shownPath, errno);
    struct stat info;
    int saves = -1;
    int locks = -1;
    int held = -1;
    int fd = -1;
    int error = 0;
    if (::fstat(folder, &info) != 0)
        error = errno;
    else if ((saves = openFolderIn(folder, saveFolderName, info.st_mode)) < 0)
        error = errno;
    else if ((locks = openFolderIn(saves, lockFolderName, info.st_mode)) < 0)
        error = errno;
    else if ((held = openFolderIn(saves, heldFolderName, info.st_mode)) < 0)
        error = errno;
    else if ((fd = openLockFile(locks, name, info.st_mode)) < 0)
        error = errno;
    for (const int opened : {locks, saves, folder})
        if (opened >= 0)
            ::close(opened);
    // Closes what is open so far; the record lock goes with its descriptor.
    const auto release = [&] {
        if (fd >= 0)
            ::close(fd);
        if (held >= 0)
            ::close(held);
    };
    if (error == 0)
        error = lockUntil(fd, deadline);
    const Maker maker = me();
    if (error == 0)
        error = makeLockFileUntil(held, name, contentOf(maker), info.st_mode, deadline);
    if (error == 0) {
        removeLeftovers(held);
        return PlayerLock(fd, held, name, contentOf(maker));
    }
    release();
    if (error == EAGAIN)
        return std::nullopt;
    throw FileFailure(shownPath, error);
}

PlayerLock::PlayerLock(int recordFd, int heldFolderFd, QByteArray name, QByteArray content)
    : m_recordFd(recordFd), m_heldFolderFd(heldFolderFd), m_name(std::move(name)), m_content(std::move(content))
{
}

PlayerLock::PlayerLock(PlayerLock &&other) noexcept
    : m_recordFd(other.m_recordFd), m_heldFolderFd(other.m_heldFolderFd), m_name(std::move(other.m_name)),
      m_content(std::move(other.m_content))
{
    other.m_recordFd = -1;
    other.m_heldFolderFd = -1;
}

bool PlayerLock::stillHeld() const
{
    if (m_heldFolderFd < 0)
        return false;
    struct stat info;
    int error = 0;
    const std::optional<QByteArray> content = readLockFile(m_heldFolderFd, m_name, &info, &error);
    return content && *content == m_content;
}

PlayerLock::~PlayerLock()
{
    if (m_heldFolderFd >= 0) {
        // Another program's lock file, made after this one was removed as
        // abandoned, stays.
        if (stillHeld())
            ::unlinkat(m_heldFolderFd, m_name.constData(), 0);
        ::close(m_heldFolderFd);
    }
    // Closing the last descriptor of the open file description releases
    // the record lock.
    if (m_recordFd >= 0)
        ::close(m_recordFd);
}

} // namespace calimbra
