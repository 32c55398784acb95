// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/followup/desk.h"

#include "core/followup/history.h"
#include "core/players/playerfile.h"
#include "core/players/playerlock.h"
#include "core/players/playerstore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calimbra::followup {

namespace {

// The texts of this file, in the language shown (translation context "Desk");
// the journal's lines stay French, as every file of the save folder.
struct DeskText
{
    // The struct holds nothing else; it exists only to give DeskText::tr its translation context.
    Q_DECLARE_TR_FUNCTIONS(Desk)
};

// Takes a copy and adds '/' only when it is missing, so "eleves" and "eleves/" both become
// "eleves/".
QByteArray withSlash(QByteArray folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}

// Turns file-name bytes into text the way Qt decodes local file names, for messages only.
QString shown(const QByteArray &fileName)
{
    return QFile::decodeName(fileName);
}

DeskResult busy(const QByteArray &fileName)
{
    return {DeskOutcome::Busy,
            DeskText::tr("Une partie de %1 est en train d'être enregistrée : rien n'a été changé. "
                           "Réessayez dans un instant.")
                .arg(shown(fileName))};
}

DeskResult gone(const QByteArray &fileName)
{
    return {DeskOutcome::Gone,
            DeskText::tr("La fiche de %1 n'est plus dans le dossier (renommée ou archivée sur un autre "
                           "ordinateur ?) : rien n'a été changé.")
                .arg(shown(fileName))};
}

// Joins the failed action and its reason, then adds the sentence saying nothing changed.
DeskResult failed(const QString &what, const QString &why)
{
    return {DeskOutcome::Failed, DeskText::tr("%1 : %2. Rien n'a été changé.").arg(what, why)};
}

// The entry at folder/name as lstat sees it: 0, or the error number.
int entryState(const QByteArray &path, struct stat *info)
{
    // lstat reports a symbolic link as itself, not its target, so the S_ISREG checks below refuse
    // a link.
    return ::lstat(path.constData(), info) == 0 ? 0 : errno;
}

// Moves `from` to `to` (both full paths on one file system), never
// replacing an entry at `to`: 0 or the error number (EEXIST when `to` is
// taken). Where the file system has no such rename (some network shares),
// a hard link then the removal of the old name does the same.
int moveNoReplace(const QByteArray &from, const QByteArray &to)
{
    // RENAME_NOREPLACE makes the rename fail with EEXIST when the target exists, instead of
    // overwriting it.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only these errors mean the call or flag is unsupported; any other error is returned as it
    // is.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    // link also fails with EEXIST on an existing target, so the fallback keeps the no-replace
    // rule.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    if (::unlink(from.constData()) != 0) {
        // errno is saved before the second unlink can change it. Removing the new name leaves the
        // file under its old name only.
        const int error = errno;
        ::unlink(to.constData());
        return error;
    }
    return 0;
}

// Syncs a folder's entries (a rename survives a power cut); a folder that
// cannot be synced still holds them.
void syncFolder(const QByteArray &path)
{
    // A folder that cannot be opened is skipped without an error.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A field of the journal: control bytes and "\" escaped.
QByteArray journalField(const QByteArray &bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        // Compared as unsigned, so UTF-8 bytes from 0x80 up pass unchanged. A tab becomes "\x09"
        // and a newline "\x0a", so no field can split the tab-separated line. A backslash is
        // doubled.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '\\')
            out += c == '\\' ? QByteArray("\\\\") : "\\x" + QByteArray::number(u, 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out;
}

// "marie@salle-3": who acts, from which computer.
QByteArray who()
{
    QByteArray user;
    // The name comes from the account of the effective user, with USER as the fallback.
    if (const passwd *pw = ::getpwuid(::geteuid()))
        user = pw->pw_name;
    if (user.isEmpty())
        user = qgetenv("USER");
    // The buffer starts zeroed and one byte is held back, so a cut-off host name still ends with
    // NUL.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return user + '@' + QByteArray(host);
}

} // namespace

bool logAction(const QByteArray &folder, const QString &action, const QByteArray &fileName, const QString &detail)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Converting to an explicit offset makes the ISO text carry the local UTC offset. The line
    // holds five escaped fields: time, who, action, file, detail.
    const QByteArray line = journalField(now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate).toUtf8()) + '\t'
        + journalField(who()) + '\t' + journalField(action.toUtf8()) + '\t' + journalField(fileName) + '\t'
        + journalField(detail.toUtf8()) + '\n';
    const QByteArray saves = withSlash(folder) + saveFolderName;
    ::mkdir(saves.constData(), 0777);
    const QByteArray path = saves + '/' + journalName;
    // O_APPEND writes at the current end of the journal. O_NOFOLLOW refuses a symbolic link as the
    // journal. The mode is then reduced by the umask.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    // One write, so that lines of several computers never interleave.
    const bool whole = ::write(fd, line.constData(), size_t(line.size())) == line.size();
    const bool synced = ::fsync(fd) == 0;
    // close is evaluated first, so the descriptor is closed even when the write or fsync failed.
    // True only when all three succeeded; a short write counts as a failure.
    return ::close(fd) == 0 && whole && synced;
}

DeskResult setPlayerLevel(const QByteArray &folder, const QByteArray &fileName, int level,
                          std::chrono::milliseconds wait)
{
    // A level below 1 is refused before any lock or file is touched.
    if (level < 1)
        return {DeskOutcome::Invalid, DeskText::tr("Le niveau doit être un nombre entier de 1 ou plus.")};
    int before = 0;
    bool known = false;
    Rewrite done = Rewrite::LeftAlone;
    try {
        done = rewritePlayerFile(
            folder, fileName,
            [&](const std::optional<QByteArray> &current) -> std::optional<QByteArray> {
                // With no file there is nothing to rewrite, so the callback returns no contents.
                if (!current)
                    return std::nullopt;
                const QList<QByteArray> lines = splitLineBytes(*current);
                try {
                    // The second line is read as the old level. A missing or unreadable line
                    // leaves known false, and the new level is still written.
                    before = parseLevel(QString::fromUtf8(lines.value(1)));
                    known = true;
                } catch (const Failure &) {
                }
                return savedPlayerFile(level, lines, QStringList());
            },
            wait);
    } catch (const Failure &failure) {
        // A Failure from the rewrite becomes a Failed result instead of ending the handler.
        return failed(DeskText::tr("Le niveau de %1 n'a pas pu être changé").arg(shown(fileName)), failure.text());
    }
    if (done == Rewrite::Busy)
        return busy(fileName);
    if (done == Rewrite::LeftAlone)
        return gone(fileName);
    // Old level 3 and new level 5 give "3 -> 5"; an unreadable old level gives "? -> 5".
    const QString change = known ? QStringLiteral("%1 -> %2").arg(before).arg(level) : QStringLiteral("? -> %1").arg(level);
    // The journal is written only after a completed change; its result is ignored.
    logAction(folder, QStringLiteral("niveau"), fileName, change);
    return {DeskOutcome::Done, DeskText::tr("%1 joue maintenant au niveau %2.").arg(shown(fileName)).arg(level)};
}

QString nameRefusal(const QByteArray &folder, const QString &name)
{
    // The length is measured in encoded bytes, because the path limit counts bytes, not
    // characters.
    const QByteArray bytes = QFile::encodeName(name);
    // A name of spaces only is refused like an empty one.
    if (name.trimmed().isEmpty())
        return DeskText::tr("Le nouveau nom est vide.");
    if (name == u"." || name == u".." || name.contains(u'/') || name.contains(QChar(0)))
        return DeskText::tr("Un nom ne peut pas contenir « / » ni être « . » ou « .. ».");
    if (name.startsWith(u'.'))
        return DeskText::tr("Un nom ne peut pas commencer par un point : la fiche serait cachée.");
    if (withSlash(folder).size() + bytes.size() > maxPlayerPathBytes)
        return DeskText::tr("Ce nom est trop long pour le dossier des élèves.");
    return QString();
}

DeskResult renamePlayer(const QByteArray &folder, const QByteArray &fileName, const QString &newName,
                        std::chrono::milliseconds wait)
{
    if (const QString refusal = nameRefusal(folder, newName); !refusal.isEmpty())
        return {DeskOutcome::Invalid, refusal};
    const QByteArray newFile = QFile::encodeName(newName);
    // Compared as encoded bytes, the same form as the file names.
    if (newFile == fileName)
        return {DeskOutcome::Invalid, DeskText::tr("C'est déjà son nom.")};
    const QString what = DeskText::tr("La fiche de %1 n'a pas pu être renommée").arg(shown(fileName));
    try {
        // Both names' locks, always in the same order: two desks renaming
        // crosswise never wait for each other.
        const QByteArray first = std::min(fileName, newFile), second = std::max(fileName, newFile);
        const std::optional<PlayerLock> a = PlayerLock::take(folder, first, wait);
        if (!a)
            return busy(first == fileName ? fileName : newFile);
        const std::optional<PlayerLock> b = PlayerLock::take(folder, second, wait);
        if (!b)
            return busy(second == fileName ? fileName : newFile);
        const QByteArray from = withSlash(folder) + fileName, to = withSlash(folder) + newFile;
        struct stat info;
        // A missing file gives Gone; any other lstat error gives Failed with the system's reason.
        if (const int error = entryState(from, &info))
            return error == ENOENT ? gone(fileName) : failed(what, systemReason(error));
        if (!S_ISREG(info.st_mode))
            return failed(what, DeskText::tr("ce n'est pas un fichier ordinaire"));
        // On EEXIST the file keeps its old name and the result is Taken.
        if (const int error = moveNoReplace(from, to)) {
            if (error == EEXIST)
                return {DeskOutcome::Taken,
                        DeskText::tr("Le nom « %1 » est déjà pris dans le dossier des élèves : rien n'a été changé.")
                            .arg(newName)};
            return failed(what, systemReason(error));
        }
        // Syncs the folder so that the rename survives a power cut.
        syncFolder(withSlash(folder));
    } catch (const Failure &failure) {
        return failed(what, failure.text());
    }
    logAction(folder, QStringLiteral("renommé"), fileName, QStringLiteral("-> %1").arg(newName));
    return {DeskOutcome::Done, DeskText::tr("%1 s'appelle maintenant %2.").arg(shown(fileName), newName)};
}

QString schoolYearName(const QDate &day)
{
    // The school year starts in September. A day in October of year Y gives "Y-(Y+1)"; a day in
    // March of year Y gives "(Y-1)-Y".
    const int start = day.month() >= 9 ? day.year() : day.year() - 1;
    return QStringLiteral("%1-%2").arg(start).arg(start + 1);
}

QByteArray archiveFolder(const QByteArray &folder, const QString &archive)
{
    // Ends with '/', so appending a file name gives that file's path in the archive.
    return withSlash(folder) + archiveFolderName + '/' + QFile::encodeName(archive) + '/';
}

QStringList archiveNames(const QByteArray &folder)
{
    QStringList names;
    // Keeps the subfolders not starting with '.'. The descending text sort puts "2024-2025" before
    // "2023-2024".
    for (const FolderEntry &entry : folderEntries(withSlash(folder) + archiveFolderName))
        if (entry.folder && !entry.name.startsWith('.'))
            names << QFile::decodeName(entry.name);
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

DeskResult archivePlayer(const QByteArray &folder, const QByteArray &fileName, const QString &archive,
                         std::chrono::milliseconds wait)
{
    const QString what = DeskText::tr("La fiche de %1 n'a pas pu être archivée").arg(shown(fileName));
    if (archive.trimmed().isEmpty() || archive == u"." || archive == u".." || archive.contains(u'/')
        || archive.startsWith(u'.'))
        return {DeskOutcome::Invalid, DeskText::tr("Le nom de l'archive ne peut pas être vide, commencer par un "
                                                     "point ni contenir « / ».")};
    try {
        // Only the player's own lock is taken; the archive name is not locked.
        const std::optional<PlayerLock> lock = PlayerLock::take(folder, fileName, wait);
        if (!lock)
            return busy(fileName);
        const QByteArray from = withSlash(folder) + fileName;
        struct stat info;
        if (const int error = entryState(from, &info))
            return error == ENOENT ? gone(fileName) : failed(what, systemReason(error));
        if (!S_ISREG(info.st_mode))
            return failed(what, DeskText::tr("ce n'est pas un fichier ordinaire"));
        const QByteArray into = archiveFolder(folder, archive);
        // If the archive folder cannot be made, nothing is moved.
        if (!makeFolder(into))
            return failed(what, DeskText::tr("le dossier « %1 » ne peut pas être créé").arg(QFile::decodeName(into)));
        // The archive folder lies inside the players' folder, which meets moveNoReplace's
        // same-file-system rule. EEXIST means the archive already holds a file of that name.
        if (const int error = moveNoReplace(from, into + fileName)) {
            if (error == EEXIST)
                return {DeskOutcome::Taken,
                        DeskText::tr("L'archive « %1 » a déjà une fiche nommée %2 : rien n'a été changé.")
                            .arg(archive, shown(fileName))};
            return failed(what, systemReason(error));
        }
        // Both folders are synced: the one that gained the entry and the one that lost it.
        syncFolder(into);
        syncFolder(withSlash(folder));
    } catch (const Failure &failure) {
        return failed(what, failure.text());
    }
    // The detail reads "-> <archive folder>/<archive>". It is written only after the move
    // succeeded.
    logAction(folder, QStringLiteral("archivé"), fileName, QStringLiteral("-> %1/%2").arg(QLatin1String(archiveFolderName), archive));
    return {DeskOutcome::Done, DeskText::tr("La fiche de %1 est rangée dans l'archive « %2 ».").arg(shown(fileName), archive)};
}

} // namespace calimbra::followup
