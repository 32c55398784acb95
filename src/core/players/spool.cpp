// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/spool.h"

#include "core/players/paths.h"
#include "core/players/playerstore.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calimbra {

namespace {

// The entries' names: "<ms since 1970, 16 digits>-<random>.round", so that
// the order of their names is the order they were kept in; a claimed entry
// is "claimed-<boot>-<pid>-" + its name.
constexpr char entrySuffix[] = ".round";
// Its length without the terminating zero (sizeof minus one, 8) is where the boot tag starts in
// unclaimedName and claimAbandoned.
constexpr char claimedPrefix[] = "claimed-";

// A claim of a program of another boot (the home folder shared by several
// computers) is taken for abandoned after this long.
constexpr qint64 abandonedClaimSeconds = 600;

// The folder given to setSpoolFolder lives in this function-local static. Empty means the user's
// spool.
QByteArray &chosenSpool()
{
    static QByteArray folder;
    return folder;
}

QByteArray userSpool()
{
    return userDataFolder() + "spool/";
}

// The boot id with its dashes removed, cut to 12 characters and read once per process. An
// unreadable or empty file gives "noboot". A tag without dashes keeps the dash-splitting of claim
// names working.
QByteArray bootTag()
{
    static const QByteArray tag = [] {
        QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
        QByteArray id = file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
        id.replace('-', "");
        return id.isEmpty() ? QByteArray("noboot") : id.left(12);
    }();
    return tag;
}

// E.g. with pid 4242: "claimed-<tag>-4242-". The entry's own name follows, so the claim name
// records the boot, the pid and the original name.
QByteArray claimPrefix()
{
    return claimedPrefix + bootTag() + '-' + QByteArray::number(::getpid()) + '-';
}

QByteArray randomHex()
{
    // 64 random bits as hex, left-padded to 16 digits so that every name has the same length.
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

QByteArray contentOf(const SpooledRounds &rounds)
{
    // Every field but level is written as hex, so spaces and newlines in paths, names or lines
    // cannot break the one-key-per-line format.
    QByteArray content = "calimbra-spool 1\nfolder " + rounds.folder.toHex() + "\nfile " + rounds.fileName.toHex()
        + "\nname " + rounds.joueur.toUtf8().toHex() + "\nlevel " + QByteArray::number(rounds.levelChange) + '\n';
    for (const QString &line : rounds.lines)
        content += "line " + line.toUtf8().toHex() + '\n';
    return content;
}

// Unknown keys are skipped and a repeated key overwrites the value, except "line", which appends
// in order.
std::optional<SpooledRounds> roundsIn(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    // An empty file, or one with any other first line, is not an entry.
    if (lines.value(0) != "calimbra-spool 1")
        return std::nullopt;
    SpooledRounds rounds;
    bool level = false;
    for (const QByteArray &line : lines.mid(1)) {
        // A line without a space becomes a key with an empty value. The empty piece after the
        // final newline matches no key.
        const qsizetype blank = line.indexOf(' ');
        const QByteArray key = line.left(blank);
        const QByteArray value = blank < 0 ? QByteArray() : line.mid(blank + 1);
        if (key == "folder")
            rounds.folder = QByteArray::fromHex(value);
        else if (key == "file")
            rounds.fileName = QByteArray::fromHex(value);
        else if (key == "name")
            rounds.joueur = QString::fromUtf8(QByteArray::fromHex(value));
        else if (key == "level")
            rounds.levelChange = value.toLongLong(&level);
        else if (key == "line")
            rounds.lines.append(QString::fromUtf8(QByteArray::fromHex(value)));
    }
    // Folder, file and a level that parses are required. The name and the lines may be empty.
    if (rounds.folder.isEmpty() || rounds.fileName.isEmpty() || !level)
        return std::nullopt;
    return rounds;
}

// "a" becomes "a/", and "a/" stays as it is, so folders compare by bytes whichever way they were
// given.
QByteArray withSlash(QByteArray folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// The name of the entry before its claim, for a claimed one.
QByteArray unclaimedName(const QByteArray &name)
{
    // E.g. "claimed-abc-42-0001-ff.round": the first dash after the prefix ends the boot tag and
    // the second ends the pid, which leaves "0001-ff.round". Fewer than two dashes give an empty
    // name.
    if (!name.startsWith(claimedPrefix))
        return name;
    // claimed-<boot>-<pid>-<entry>
    qsizetype at = qsizetype(sizeof claimedPrefix) - 1;
    for (int dash = 0; dash < 2; ++dash) {
        at = name.indexOf('-', at);
        if (at < 0)
            return {};
        ++at;
    }
    return name.mid(at);
}

// True when the claim of this entry's name is left by a program that no
// longer runs (or that may be taken as gone).
bool claimAbandoned(int spool, const QByteArray &name)
{
    // The parts are [boot, pid, milliseconds, random.round]. Fewer than three parts count as still
    // claimed.
    const QList<QByteArray> parts = name.mid(qsizetype(sizeof claimedPrefix) - 1).split('-');
    if (parts.size() < 3)
        return false;
    // On the same boot, the claim is abandoned only when kill with signal 0 fails with ESRCH. This
    // process's own pid, and EPERM from another user's process, count as running.
    if (parts[0] == bootTag()) {
        const pid_t pid = pid_t(parts[1].toLongLong());
        return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
    }
    // A claim from another boot has a pid that means nothing here, so it is judged by the entry's
    // status change time being more than 600 s old.
    struct stat info;
    return ::fstatat(spool, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
        && QDateTime::currentSecsSinceEpoch() - info.st_ctim.tv_sec > abandonedClaimSeconds;
}

std::optional<SpooledRounds> readEntry(int spool, const QByteArray &name)
{
    // O_NOFOLLOW refuses a link and O_NONBLOCK keeps the open from blocking on a FIFO. The type is
    // checked after the read, from the status readOpenFile fills in.
    const int fd = ::openat(spool, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    int error = 0;
    const std::optional<QByteArray> content = readOpenFile(fd, &info, &error);
    ::close(fd);
    // Anything that is not a regular file, or fails to read, gives nullopt, and the callers skip
    // it.
    if (!content || !S_ISREG(info.st_mode))
        return std::nullopt;
    return roundsIn(*content);
}

// Every entry name of the spool folder (claimed ones included), sorted by
// the name of the entry before its claim.
QList<QByteArray> entryNames(int spool)
{
    QList<QByteArray> names;
    // closedir closes the descriptor given to fdopendir, so a duplicate is listed and the caller's
    // spool descriptor stays open.
    const int listed = ::dup(spool);
    if (listed < 0)
        return names;
    DIR *dir = ::fdopendir(listed);
    if (!dir) {
        ::close(listed);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Hidden names and names without ".round" are skipped, so a ".writing-" file of a
        // spoolRounds still under way is never read.
        if (name.endsWith(entrySuffix) && !name.startsWith('.'))
            names.append(name);
    }
    ::closedir(dir);
    // An unclaimed name starts with a 16-digit zero-padded millisecond count, so byte order is the
    // order of keeping, for free and claimed entries alike.
    std::sort(names.begin(), names.end(), [](const QByteArray &a, const QByteArray &b) {
        return unclaimedName(a) < unclaimedName(b);
    });
    return names;
}

// Every spool operation goes through the *at calls relative to this descriptor, which the caller
// closes.
int openSpool()
{
    return ::open(spoolFolder().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

QByteArray spoolFolder()
{
    return chosenSpool().isEmpty() ? userSpool() : chosenSpool();
}

// The folder is stored with one trailing slash. Empty clears it.
void setSpoolFolder(const QByteArray &folder)
{
    chosenSpool() = folder.isEmpty() ? QByteArray() : withSlash(folder);
}

// The content goes to a hidden ".writing-<hex>" file created with O_EXCL. It is synced, closed and
// renamed to its ".round" name, then the folder is synced, so the entry appears whole or not at
// all.
int spoolRounds(const SpooledRounds &rounds)
{
    const QByteArray folder = spoolFolder();
    // makeFolder can fail without setting errno. ENOTDIR then keeps the result from being 0.
    if (!makeFolder(folder))
        return errno ? errno : ENOTDIR;
    ::chmod(folder.constData(), 0700);
    const int spool = openSpool();
    if (spool < 0)
        return errno;
    SpooledRounds whole = rounds;
    // The folder is written with its slash so that it equals claimSpooled's withSlash(folder) byte
    // for byte.
    whole.folder = withSlash(whole.folder);
    const QByteArray content = contentOf(whole);
    // A 13-digit millisecond count gains three leading zeros, e.g. "0001234567890123-<16
    // hex>.round".
    const QByteArray name = QByteArray::number(QDateTime::currentMSecsSinceEpoch()).rightJustified(16, '0') + '-'
        + randomHex() + entrySuffix;
    const QByteArray writing = ".writing-" + randomHex();
    int error = 0;
    const int fd = ::openat(spool, writing.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
    } else {
        error = writeAll(fd, content);
        if (error == 0 && ::fsync(fd) != 0)
            error = errno;
        // The first error wins: a close error counts only when nothing failed before it.
        if (::close(fd) != 0 && error == 0)
            error = errno;
        if (error == 0 && ::renameat(spool, writing.constData(), spool, name.constData()) != 0)
            error = errno;
        // On failure the temporary file is unlinked, so nothing is left. Otherwise the folder sync
        // makes the rename durable, and a failure of that sync is ignored.
        if (error != 0)
            ::unlinkat(spool, writing.constData(), 0);
        else
            ::fsync(spool);
    }
    ::close(spool);
    return error;
}

// Walks the entries in the order they were kept. It skips claims whose program still runs, reads
// each entry, and renames the matching ones to this program's claim name.
QList<ClaimedRounds> claimSpooled(const QByteArray &folder, const std::optional<QByteArray> &fileName)
{
    QList<ClaimedRounds> claimed;
    const int spool = openSpool();
    if (spool < 0)
        return claimed;
    const QByteArray wanted = withSlash(folder);
    const QByteArray mine = claimPrefix();
    for (const QByteArray &name : entryNames(spool)) {
        // An abandoned claim is read and re-claimed like a free entry.
        if (name.startsWith(claimedPrefix) && !claimAbandoned(spool, name))
            continue;
        const std::optional<SpooledRounds> rounds = readEntry(spool, name);
        // The folder compares by exact bytes after withSlash. The file filter applies only when
        // fileName is given.
        if (!rounds || rounds->folder != wanted || (fileName && rounds->fileName != *fileName))
            continue;
        // The claim keeps the entry's name as it was before any claim, so releaseClaimed can
        // restore it and the order by kept time holds.
        const QByteArray claim = mine + unclaimedName(name);
        // Of two programs claiming one entry, one rename finds it gone.
        if (::renameat(spool, name.constData(), spool, claim.constData()) != 0)
            continue;
        // The entry returned is the claim name, the one dropClaimed and releaseClaimed expect.
        claimed.append({claim, *rounds});
    }
    ::close(spool);
    return claimed;
}

// Unlinks the claimed entry and syncs the folder. Failures are ignored.
void dropClaimed(const QByteArray &entry)
{
    const int spool = openSpool();
    if (spool < 0)
        return;
    ::unlinkat(spool, entry.constData(), 0);
    ::fsync(spool);
    ::close(spool);
}

void releaseClaimed(const QByteArray &entry)
{
    const int spool = openSpool();
    if (spool < 0)
        return;
    // When the name cannot be parsed, free is empty and the entry keeps its claim name.
    const QByteArray free = unclaimedName(entry);
    if (!free.isEmpty())
        ::renameat(spool, entry.constData(), spool, free.constData());
    ::close(spool);
}

// Claimed entries count too, since entryNames lists them. Unreadable entries do not. The walk
// stops at the first match.
bool spoolHolds(const QByteArray &folder, const QByteArray &fileName)
{
    const int spool = openSpool();
    if (spool < 0)
        return false;
    const QByteArray wanted = withSlash(folder);
    bool holds = false;
    for (const QByteArray &name : entryNames(spool)) {
        const std::optional<SpooledRounds> rounds = readEntry(spool, name);
        if (rounds && rounds->folder == wanted && rounds->fileName == fileName) {
            holds = true;
            break;
        }
    }
    ::close(spool);
    return holds;
}

} // namespace calimbra
