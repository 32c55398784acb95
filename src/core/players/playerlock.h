// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

// Saves of one player's file from several programs at once (two computers
// on one shared data folder, or two copies of the program on one computer)
// take turns through a lock file of that player. The lock is an
// open-file-description record lock (fcntl F_OFD_SETLKW), which Linux
// honours on local disks, NFSv4 and SMB3 mounts, and which the system
// releases when its holder dies, however it dies.
namespace calimbra {

// How long a save waits for another program's save of the same player.
// A save holds the lock for the time it takes to read and write one file.
inline constexpr std::chrono::milliseconds lockWait{5000};

// The folder, inside the save folder of the data folder, that holds one lock
// file per player, named exactly as the player's file: on a file system
// that ignores case, "Lea" and "lea" share one lock as they share one file.
inline constexpr char lockFolderName[] = "locks";

class PlayerLock
{
public:
    // Preconditions: folder is the data folder (it may end with "/"), name a
    // player file name (no "/", not "", "." or ".."). Takes the player's
    // lock, making the save folder, the lock folder and the lock file when
    // missing (each with the rights of the data folder, so whoever may save
    // there may lock there). Waits at most `wait` for another holder; nullopt
    // when it still holds the lock then. Throws Failure("<player file path>:
    // <system text>") when the lock file cannot be made or opened, or the
    // file system refuses locks.
    static std::optional<PlayerLock> take(const QByteArray &folder, const QByteArray &name,
                                          std::chrono::milliseconds wait = lockWait);

    PlayerLock(PlayerLock &&other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    PlayerLock &operator=(PlayerLock &&) = delete;
    PlayerLock(const PlayerLock &) = delete;
    ~PlayerLock();   // releases the lock

private:
    explicit PlayerLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace calimbra
