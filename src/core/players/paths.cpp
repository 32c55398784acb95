// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/players/paths.h"

#include <QFile>

#include <sys/stat.h>

namespace calimbra {

namespace {

QByteArray readHomeFolder()
{
    // The first non-empty variable wins, kept as its bytes with only a final "/" added. For
    // example HOME="/home/ana" gives "/home/ana/".
    for (const char *variable : {"HOME", "TEMP", "TMP"}) {
        QByteArray value = qgetenv(variable);
        if (!value.isEmpty()) {
            if (!value.endsWith('/'))
                value += '/';
            return value;
        }
    }
    return QByteArrayLiteral("/tmp/");
}

} // namespace

QByteArray nativeHomeFolder()
{
    // The value is read once, so a later change to the environment has no effect on the run.
    static const QByteArray home = readHomeFolder();
    return home;
}

QByteArray defaultDataFolder()
{
    return nativeHomeFolder() + dossier.toUtf8();
}

namespace {

QByteArray &chosenDataFolder()
{
    // Empty means nothing was chosen; setDataFolder writes this value and nativeDataFolder reads
    // it.
    static QByteArray folder;
    return folder;
}

// The length of the valid UTF-8 sequence starting at bytes[i], 0 when none
// does (a stray continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF, a sequence cut short).
int utf8SequenceLength(QByteArrayView bytes, qsizetype i)
{
    // Past the end, at() gives 0, which is no continuation byte, so a sequence cut short yields 0.
    const auto at = [&](qsizetype k) { return k < bytes.size() ? uchar(bytes[k]) : 0u; };
    const auto continuation = [&](qsizetype k) { return (at(k) & 0xC0u) == 0x80u; };
    const uint lead = at(i);
    if (lead < 0x80)
        return 1;
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, so they start no sequence.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uint second = at(i + 1);
        // After 0xE0 the second byte must be at least 0xA0 to exclude overlong forms. After 0xED
        // it must be at most 0x9F, which excludes the surrogates U+D800 to U+DFFF.
        const uint low = lead == 0xE0 ? 0xA0 : 0x80;
        const uint high = lead == 0xED ? 0x9F : 0xBF;
        return second >= low && second <= high && continuation(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uint second = at(i + 1);
        // After 0xF0 the second byte must be at least 0x90 to exclude overlong forms. After 0xF4
        // it must be at most 0x8F, which caps the code point at U+10FFFF. Leads above 0xF4 fall
        // through to 0.
        const uint low = lead == 0xF0 ? 0x90 : 0x80;
        const uint high = lead == 0xF4 ? 0x8F : 0xBF;
        return second >= low && second <= high && continuation(i + 2) && continuation(i + 3) ? 4 : 0;
    }
    return 0;
}

} // namespace

QByteArray nativeDataFolder()
{
    const QByteArray &chosen = chosenDataFolder();
    return chosen.isEmpty() ? defaultDataFolder() : chosen;
}

QByteArray userDataFolder()
{
    QByteArray base = qgetenv("XDG_DATA_HOME");
    // A value that is not absolute (unset, empty or relative) is ignored, as the XDG base
    // directory rules say.
    if (!base.startsWith('/'))
        base = nativeHomeFolder() + ".local/share";
    if (!base.endsWith('/'))
        base += '/';
    return base + "Apps_Varnel/calimbra/";
}

void setDataFolder(const QByteArray &path)
{
    QByteArray folder = path;
    // An empty path stays empty, so nativeDataFolder falls back to the default.
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    chosenDataFolder() = folder;
}

QString losslessText(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    qsizetype i = 0;
    while (i < bytes.size()) {
        // run covers the longest valid UTF-8 stretch from i, which is decoded in one call. The
        // byte that stops it is always 0x80 or above, so it becomes U+DC80 to U+DCFF. For example
        // "a\xFFb" gives "a", then U+DCFF, then "b".
        qsizetype run = i;
        while (run < bytes.size()) {
            const int length = utf8SequenceLength(bytes, run);
            if (length == 0)
                break;
            run += length;
        }
        text += QString::fromUtf8(bytes.sliced(i, run - i));
        if (run < bytes.size())
            text += QChar(char16_t(0xDC00 + uchar(bytes[run++])));
        i = run;
    }
    return text;
}

QByteArray losslessBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // A lone low surrogate U+DC80..U+DCFF is one escaped byte; one that
        // follows a high surrogate is the second half of a character.
        qsizetype run = i;
        while (run < text.size()) {
            const char16_t unit = text[run].unicode();
            // A high surrogate followed by a low one is a single character and passes whole. Only
            // a lone low surrogate from U+DC80 to U+DCFF ends the run.
            if (QChar::isHighSurrogate(unit) && run + 1 < text.size() && text[run + 1].isLowSurrogate()) {
                run += 2;
                continue;
            }
            if (unit >= 0xDC80 && unit <= 0xDCFF)
                break;
            ++run;
        }
        bytes += text.sliced(i, run - i).toUtf8();
        if (run < text.size())
            bytes += char(text[run++].unicode() - 0xDC00);
        i = run;
    }
    return bytes;
}

QByteArray nativePlayerFilePath(const QByteArray &name)
{
    return nativeDataFolder() + name;
}

bool nativePlayerFileExists(const QByteArray &name)
{
    if (name.isEmpty() || name == "." || name == ".." || name.contains('/') || name.contains('\0'))
        return false;
    // lstat, not stat: a link is an entry of the folder even when it leads
    // nowhere, and a new player must never be written through it.
    struct stat info;
    return ::lstat(nativePlayerFilePath(name).constData(), &info) == 0;
}

bool dataFolderLeavesNoRoom(qsizetype maxPathBytes)
{
    // The +1 stands for the shortest possible name, one byte. For example a 10-byte folder with
    // maxPathBytes 10 gives 11 > 10, which is true.
    return nativeDataFolder().size() + 1 > maxPathBytes;
}

QString homeFolder()
{
    return QFile::decodeName(nativeHomeFolder());
}

QString dataFolder()
{
    return QFile::decodeName(nativeDataFolder());
}

QString playerFilePath(const QString &name)
{
    return dataFolder() + name;
}

bool playerFileExists(const QString &name)
{
    return nativePlayerFileExists(QFile::encodeName(name));
}

} // namespace calimbra
