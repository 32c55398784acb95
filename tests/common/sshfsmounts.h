// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One folder of this computer served by an sshd of the test's own (on
// 127.0.0.1, a free port, a throw-away host key and client key in a
// temporary folder) and mounted twice with sshfs, as two computers of a
// classroom would mount one share: each mount keeps its own caches and its
// own record locks. Nothing of the system's ssh configuration is read or
// changed. Everything is undone when the object goes: both mounts, then the
// sshd started here, by its process id.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sshfsmounts {

class TwoMounts
{
public:
    // extraOptions go to both sshfs commands (say "cache_timeout=4").
    explicit TwoMounts(const QStringList &extraOptions = {})
    {
        if (!m_base.isValid()) {
            m_why = QStringLiteral("no temporary folder");
            return;
        }
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            m_why = QStringLiteral("/dev/fuse cannot be opened here (%1)").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        const QString sshd = QStringLiteral("/usr/sbin/sshd");
        const QString sshfs = QStandardPaths::findExecutable(QStringLiteral("sshfs"));
        const QString keygen = QStandardPaths::findExecutable(QStringLiteral("ssh-keygen"));
        if (!QFile::exists(sshd) || sshfs.isEmpty() || keygen.isEmpty()) {
            m_why = QStringLiteral("sshd, sshfs or ssh-keygen is not installed (packages openssh-server, sshfs)");
            return;
        }
        const QString base = m_base.path();
        for (const QString &folder : {QStringLiteral("/served"), QStringLiteral("/a"), QStringLiteral("/b")})
            QDir().mkpath(base + folder);
        for (const QString &key : {QStringLiteral("/hostkey"), QStringLiteral("/clientkey")}) {
            if (QProcess::execute(keygen, {QStringLiteral("-q"), QStringLiteral("-t"), QStringLiteral("ed25519"),
                                           QStringLiteral("-N"), QString(), QStringLiteral("-f"), base + key})
                != 0) {
                m_why = QStringLiteral("ssh-keygen failed");
                return;
            }
        }
        QFile::copy(base + QStringLiteral("/clientkey.pub"), base + QStringLiteral("/authorized_keys"));
        const int port = freePort();
        if (port <= 0) {
            m_why = QStringLiteral("no free port on 127.0.0.1");
            return;
        }
        QFile config(base + QStringLiteral("/sshd_config"));
        if (!config.open(QIODevice::WriteOnly)) {
            m_why = QStringLiteral("the sshd configuration cannot be written");
            return;
        }
        config.write(QStringLiteral("ListenAddress 127.0.0.1\n"
                                    "Port %1\n"
                                    "HostKey %2/hostkey\n"
                                    "AuthorizedKeysFile %2/authorized_keys\n"
                                    "PasswordAuthentication no\n"
                                    "KbdInteractiveAuthentication no\n"
                                    "UsePAM no\n"
                                    "StrictModes no\n"
                                    "PermitRootLogin prohibit-password\n"
                                    "PidFile none\n"
                                    "Subsystem sftp internal-sftp\n")
                         .arg(port)
                         .arg(base)
                         .toUtf8());
        config.close();
        // sshd, run as root, insists on its privilege separation folder,
        // which the system's own service would make at boot.
        if (::geteuid() == 0 && ::access("/run/sshd", F_OK) != 0)
            ::mkdir("/run/sshd", 0755);

        // sshd and both sshfs run in the foreground as this process's
        // children, told to end with it: a test stopped by its watchdog
        // leaves no server and no mount behind.
        const QByteArray configPath = QFile::encodeName(config.fileName());
        const QByteArray logPath = QFile::encodeName(base + QStringLiteral("/sshd.log"));
        m_sshd = spawn({"/usr/sbin/sshd", "-D", "-f", configPath, "-E", logPath});
        if (m_sshd < 0 || !waitForPort(port)) {
            m_why = QStringLiteral("the test's own sshd did not start: ") + log();
            return;
        }
        const QByteArray login = (::geteuid() == 0 ? QByteArray("root") : qgetenv("USER")) + "@127.0.0.1:"
            + QFile::encodeName(base) + "/served";
        QList<QByteArray> options = {"-f", "-p", QByteArray::number(port),
                                     "-o", "IdentityFile=" + QFile::encodeName(base) + "/clientkey",
                                     "-o", "StrictHostKeyChecking=no",
                                     "-o", "UserKnownHostsFile=/dev/null",
                                     "-o", "BatchMode=yes",
                                     "-o", "LogLevel=ERROR"};
        for (const QString &option : extraOptions)
            options << "-o" << option.toUtf8();
        for (const QString &mount : {QStringLiteral("/a"), QStringLiteral("/b")}) {
            const QByteArray point = QFile::encodeName(base + mount);
            const pid_t sshfsPid = spawn(QList<QByteArray>{QFile::encodeName(sshfs), login, point} + options);
            if (sshfsPid < 0) {
                m_why = QStringLiteral("sshfs could not be started");
                return;
            }
            m_sshfs << sshfsPid;
            if (!waitForMount(point, sshfsPid)) {
                m_why = QStringLiteral("sshfs could not mount the share: ") + log();
                return;
            }
            m_mounted << base + mount;
        }
        m_ready = true;
    }

    ~TwoMounts()
    {
        for (const QString &mount : std::as_const(m_mounted))
            QProcess::execute(QStringLiteral("fusermount3"), {QStringLiteral("-u"), QStringLiteral("-z"), mount});
        for (const pid_t pid : std::as_const(m_sshfs)) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
        if (m_sshd > 0) {
            ::kill(m_sshd, SIGTERM);
            ::waitpid(m_sshd, nullptr, 0);
        }
    }

    TwoMounts(const TwoMounts &) = delete;
    TwoMounts &operator=(const TwoMounts &) = delete;

    bool ready() const { return m_ready; }
    // Why the share could not be made, for QSKIP.
    QString why() const { return m_why; }
    // The folder as the server holds it, and its two mounts, "computer A"
    // and "computer B"; none ends with "/".
    QString served() const { return m_base.path() + QStringLiteral("/served"); }
    QString mountA() const { return m_base.path() + QStringLiteral("/a"); }
    QString mountB() const { return m_base.path() + QStringLiteral("/b"); }

private:
    // Starts the program in a child that ends when this process ends, its
    // output in the temporary folder's log.
    pid_t spawn(const QList<QByteArray> &arguments)
    {
        const QByteArray logPath = QFile::encodeName(m_base.path() + QStringLiteral("/children.log"));
        std::vector<char *> argv;
        for (const QByteArray &argument : arguments)
            argv.push_back(const_cast<char *>(argument.constData()));
        argv.push_back(nullptr);
        const pid_t parent = ::getpid();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent)
                ::_exit(126);
            const int log = ::open(logPath.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (log >= 0) {
                ::dup2(log, 1);
                ::dup2(log, 2);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    // True once the folder is a mount of its own, within 30 s, while the
    // sshfs serving it runs.
    static bool waitForMount(const QByteArray &point, pid_t sshfsPid)
    {
        struct stat parent;
        const QByteArray above = point + "/..";
        if (::stat(above.constData(), &parent) != 0)
            return false;
        for (int attempt = 0; attempt < 600; ++attempt) {
            struct stat info;
            if (::stat(point.constData(), &info) == 0 && info.st_dev != parent.st_dev)
                return true;
            if (::waitpid(sshfsPid, nullptr, WNOHANG) == sshfsPid)
                return false;
            QThread::msleep(50);
        }
        return false;
    }

    static int freePort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = -1;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        ::close(fd);
        return port;
    }

    // True once something accepts connections on the port, within 10 s,
    // while the sshd started here still runs.
    bool waitForPort(int port)
    {
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (::waitpid(m_sshd, nullptr, WNOHANG) == m_sshd) {
                m_sshd = -1;
                return false;
            }
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address = {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(quint16(port));
            const bool up = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
            ::close(fd);
            if (up)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QString log() const
    {
        QString text;
        for (const QString &name : {QStringLiteral("/sshd.log"), QStringLiteral("/children.log")}) {
            QFile file(m_base.path() + name);
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromLocal8Bit(file.readAll()).trimmed() + QLatin1Char(' ');
        }
        return text.trimmed();
    }

    QTemporaryDir m_base{QDir::tempPath() + QStringLiteral("/calimbra-sshfs-XXXXXX")};
    pid_t m_sshd = -1;
    QList<pid_t> m_sshfs;
    QStringList m_mounted;
    bool m_ready = false;
    QString m_why;
};

} // namespace sshfsmounts
