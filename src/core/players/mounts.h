// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

// The system's mount tables, read to tell a class folder that does not
// exist yet from a share that is not there: a path below a mount point
// that is not mounted leads to the local disk, where nothing must be made.
// Paths are bytes, as the system gives them; the tables' octal escapes
// ("\040" for a blank) are decoded.
namespace calimbra {

// The files the rules read; tests give files of their own.
struct MountTables
{
    QByteArray fstab = "/etc/fstab";
    QByteArray mountinfo = "/proc/self/mountinfo";
};

struct Mount
{
    QByteArray point;    // where it is mounted, "/" for the root
    QByteArray type;     // "ext4", "nfs4", "fuse.sshfs"...
    QByteArray source;   // what is mounted ("server:/export", "/dev/sda1")
};

// The mounts now, in the order of the table (a mount over another comes
// after it). Empty when the table cannot be read.
QList<Mount> currentMounts(const QByteArray &mountinfo);

// The mount points the fstab lists (swap and "none" left out).
QList<QByteArray> fstabMountPoints(const QByteArray &fstab);

// The absolute path with every symbolic link of its existing part resolved,
// "." and ".." applied and repeated "/" removed, without a final "/"
// ("/" itself excepted); the part that does not exist is kept as written.
QByteArray resolvedPath(const QByteArray &path);

// True when `ancestor` is `path` or one of the folders above it; both
// resolved.
bool isWithin(const QByteArray &path, const QByteArray &ancestor);

// The mount that holds the resolved path: the last one, in table order, of
// those whose point is the path or a folder above it. The root when the
// table is empty or unreadable.
Mount mountHolding(const QByteArray &resolved, const QList<Mount> &mounts);

// The mount point, at or above the folder, that should hold it and is not
// mounted now, or empty when there is none: one the fstab lists, or the one
// that held the folder when it was last used (`remembered`, empty when
// none) while the folder's path still leads through it and it still stands
// as a folder. A folder that simply does not exist yet has none; so has
// every folder when the mount table cannot be read.
QByteArray missingMountPoint(const QByteArray &folder, const QByteArray &remembered, const MountTables &tables = {});

// True when sharing the folder between computers through this kind of file
// system is not known to keep every save: its locks and what each computer
// reads are not known to agree (FUSE file systems other than sshfs and
// local disks, and a few network file systems without shared locks).
bool sharingUnsure(const QByteArray &type);

} // namespace calimbra
