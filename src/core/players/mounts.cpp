// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/mounts.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace calimbra {

namespace {

// A file that cannot be opened gives empty bytes, so an unreadable table reads as having no lines
// at all.
QByteArray readSmallFile(const QByteArray &path)
{
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// "\040" and the like, as the mount tables write blanks, tabs, newlines
// and backslashes of a path.
QByteArray unescaped(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Only a backslash followed by exactly three octal digits, the first one 0 to 3 so that
        // the value fits in a byte, is decoded. For example "a\040b" becomes "a b", while "\4" or
        // a "\04" at the end is copied unchanged.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3'
            && field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            out += char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

// The path without repeated or final "/".
QByteArray tidy(const QByteArray &path)
{
    QByteArray out;
    for (const QByteArray &part : path.split('/'))
        if (!part.isEmpty())
            out += '/' + part;
    // For example "//mnt//share/" becomes "/mnt/share", and "" or "///" becomes "/".
    return out.isEmpty() ? QByteArray("/") : out;
}

} // namespace

QList<Mount> currentMounts(const QByteArray &mountinfo)
{
    QList<Mount> mounts;
    // The empty piece after the final newline has fewer than five fields and is skipped like any
    // other short line.
    for (const QByteArray &line : readSmallFile(mountinfo).split('\n')) {
        // id parent major:minor root point options [optional...] - type source super
        const QList<QByteArray> fields = line.split(' ');
        // The optional fields vary in number, so the type and source are found after the "-"
        // separator. A missing dash gives -1, and dash < 6 also rejects a line without the six
        // fixed fields before it.
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 6 || dash + 2 >= fields.size())
            continue;
        // The mount point is tidied so that it compares equal to paths from resolvedPath.
        mounts.append({tidy(unescaped(fields[4])), fields[dash + 1], unescaped(fields[dash + 2])});
    }
    return mounts;
}

QList<QByteArray> fstabMountPoints(const QByteArray &fstab)
{
    QList<QByteArray> points;
    for (QByteArray line : readSmallFile(fstab).split('\n')) {
        // simplified() turns tabs and runs of blanks into single blanks so that split gives the
        // fields. Blanks inside a path are still written as "\040" here and are decoded only after
        // the split.
        line = line.simplified();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        // A mount point that is not absolute (such as "none") and a swap entry name no folder, so
        // both are skipped.
        if (fields.size() < 3 || !fields[1].startsWith('/') || fields[2] == "swap")
            continue;
        points.append(tidy(unescaped(fields[1])));
    }
    return points;
}

QByteArray resolvedPath(const QByteArray &path)
{
    QList<QByteArray> pending = path.split('/');
    QByteArray done;   // resolved so far, without a final "/"; "" is the root
    // Once a part does not exist, lstat is no longer called, and every part after it is appended
    // as written.
    bool existing = true;
    // After 40 links have been followed, a further link is kept as a plain part instead of being
    // followed, which ends any link loop.
    int links = 0;
    while (!pending.isEmpty()) {
        const QByteArray part = pending.takeFirst();
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            // At the root, lastIndexOf gives -1 or 0, and the clamp keeps done at "" (the root).
            // For example "/a/b" followed by ".." gives "/a".
            done.truncate(std::max<qsizetype>(done.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray next = done + '/' + part;
        if (existing) {
            struct stat info;
            if (::lstat(next.constData(), &info) != 0) {
                existing = false;
            } else if (S_ISLNK(info.st_mode) && ++links <= 40) {
                QByteArray target(PATH_MAX, Qt::Uninitialized);
                // readlink does not end the target with NUL, so length is what counts. A length of
                // 0 or an error falls through, and the link is then kept as a plain part.
                const ssize_t length = ::readlink(next.constData(), target.data(), size_t(target.size()));
                if (length > 0) {
                    target.truncate(length);
                    QList<QByteArray> rest = target.split('/');
                    // An absolute target restarts from the root; a relative one is read from done,
                    // the link's folder. The target's parts go before the parts still pending, so
                    // "/home/u/cls" leading to "../shared" continues from "/home/u" with "..",
                    // then "shared".
                    if (target.startsWith('/'))
                        done.clear();
                    rest.append(pending);
                    pending = rest;
                    continue;
                }
            }
        }
        done = next;
    }
    return done.isEmpty() ? QByteArray("/") : done;
}

bool isWithin(const QByteArray &path, const QByteArray &ancestor)
{
    // Every absolute path is within the root.
    if (ancestor == "/")
        return path.startsWith('/');
    // The "/" check keeps "/mnt/share2" from counting as within "/mnt/share". at() is in range,
    // because a path that starts with the ancestor and differs from it is longer.
    return path == ancestor || (path.startsWith(ancestor) && path.at(ancestor.size()) == '/');
}

Mount mountHolding(const QByteArray &resolved, const QList<Mount> &mounts)
{
    Mount holding{"/", {}, {}};
    qsizetype longest = -1;
    for (const Mount &mount : mounts) {
        // With >=, a later mount at the same point (one stacked over another) replaces the earlier
        // one. Starting at -1 lets the first match, even "/", be taken.
        if (isWithin(resolved, mount.point) && mount.point.size() >= longest) {
            holding = mount;
            longest = mount.point.size();
        }
    }
    return holding;
}

QByteArray missingMountPoint(const QByteArray &folder, const QByteArray &remembered, const MountTables &tables)
{
    const QByteArray resolved = resolvedPath(folder);
    const QList<Mount> mounts = currentMounts(tables.mountinfo);
    const auto mounted = [&](const QByteArray &point) {
        for (const Mount &mount : mounts)
            if (mount.point == point)
                return true;
        return false;
    };
    // Without a readable mount table nothing can be told: as before.
    if (mounts.isEmpty())
        return {};
    QByteArray missing;
    // The deepest unmounted fstab point above the folder wins; the root is left out. For example,
    // with /mnt and /mnt/class unmounted, the folder /mnt/class/x gives /mnt/class.
    for (const QByteArray &point : fstabMountPoints(tables.fstab))
        if (point != "/" && isWithin(resolved, point) && !mounted(point) && point.size() > missing.size())
            missing = point;
    // The remembered one counts while the folder's path still leads through
    // it and it still stands as an empty mount point: a mount point taken
    // away, or a folder now reached another way, means the class has moved.
    const QByteArray before = tidy(remembered);
    struct stat info;
    // The remembered point is consulted only when the fstab names none. stat follows links, and
    // the point must still be a directory.
    if (missing.isEmpty() && !remembered.isEmpty() && before != "/" && isWithin(resolved, before)
        && !mounted(before) && ::stat(before.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        missing = before;
    return missing;
}

bool sharingUnsure(const QByteArray &type)
{
    // "fuse.sshfs" is tested before the general rule, which would otherwise catch it through its
    // "fuse." prefix.
    if (type == "fuse.sshfs" || type == "fuseblk")
        return false;
    if (type == "fuse" || type.startsWith("fuse."))
        return true;
    // Only exact matches count; any type not named here, unknown ones included, is taken as sure.
    for (const char *unsure : {"9p", "vboxsf", "davfs", "smbfs", "ncpfs", "coda", "afs", "vmhgfs"})
        if (type == unsure)
            return true;
    return false;
}

} // namespace calimbra
