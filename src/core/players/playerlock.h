// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

// Saves of one player's file from several programs at once (two computers
// on one shared data folder, or two copies of the program on one computer)
// take turns through two locks of that player, taken in this order:
// - a record lock (fcntl F_OFD_SETLKW) on the player's file in "locks",
//   which Linux honours on local disks, NFSv4 and SMB3 mounts, and which the
//   system releases when its holder dies, however it dies;
// - a lock file in "held", made with O_CREAT | O_EXCL (one atomic step on
//   the server of every share, sshfs included, whose record locks stay on
//   each computer) and holding who made it, so that one left behind by a
//   program that died is recognised and removed.
namespace calimbra {

// How long a save waits for another program's save of the same player.
// A save holds the lock for the time it takes to read and write one file.
inline constexpr std::chrono::milliseconds lockWait{5000};

// A lock file left by a program of another computer (or of this one before
// it restarted) is taken for abandoned once it is this old, by the share's
// own clock: a save holds it for well under a second.
inline constexpr std::chrono::seconds abandonedLockAge{30};

// The folders, inside the save folder of the data folder, that hold one
// record-lock file and one lock file per player, each named exactly as the
// player's file: on a file system that ignores case, "Lea" and "lea" share
// one lock as they share one file.
inline constexpr char lockFolderName[] = "locks";
inline constexpr char heldFolderName[] = "held";

class PlayerLock
{
public:
    // Preconditions: folder is the data folder (it may end with "/"), name a
    // player file name (no "/", not "", "." or "..").
    // Takes the player's two locks, making the save folder, the lock folders
    // and the record-lock file when missing (each with the rights of the
    // data folder, so whoever may save there may lock there). Waits at most
    // `wait` in all for other holders; nullopt when one still holds a lock
    // then (nothing of this attempt is left behind). A lock file whose
    // maker is known to be gone (same boot of this computer, process no
    // longer running) is removed at once, any other one once it is
    // abandonedLockAge old. Throws Failure("<player file path>: <system
    // text>") when a lock file cannot be made or read, or the file system
    // refuses locks.
    static std::optional<PlayerLock> take(const QByteArray &folder, const QByteArray &name,
                                          std::chrono::milliseconds wait = lockWait);

    PlayerLock(PlayerLock &&other) noexcept;
    PlayerLock &operator=(PlayerLock &&) = delete;
    PlayerLock(const PlayerLock &) = delete;
    ~PlayerLock();   // removes the lock file if it is still this one's, releases the record lock

    // True while the lock file is still the one this lock made: another
    // program may have removed it as abandoned (a save that took far longer
    // than abandonedLockAge). Read again from the share each time.
    bool stillHeld() const;

private:
    PlayerLock(int recordFd, int heldFolderFd, QByteArray name, QByteArray content);
    int m_recordFd = -1;
    int m_heldFolderFd = -1;
    QByteArray m_name;
    QByteArray m_content;   // what this lock wrote in its lock file
};

} // namespace calimbra
