// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target of the player file: any bytes on disk go through the reader, the
// line splitter and the level parser as a load does, then through the save's
// rewrite. Each step is checked against a rule computed here independently,
// on the raw bytes:
//  - the reader returns the file's bytes, unchanged;
//  - the lines are the bytes, less one leading UTF-8 byte-order mark, cut at
//    LF, CR LF and lone CR, kept byte for byte; the lines shown are each line
//    decoded on its own (an invalid UTF-8 sequence never swallows a line end,
//    a later U+FEFF is kept as text);
//  - the level is read exactly when line 2 is an optional sign and decimal
//    digits whose value fits in 32 bits, and it is that value; otherwise the
//    error text quotes the line (its start only, when it is long);
//  - what the player record loads and then saves is, byte for byte,
//    "Ton niveau :", the level, the raw lines from the third on and the
//    result line in UTF-8, each followed by LF; its level line reads back as
//    the same level, and the record then holds what reading the saved file
//    gives.
// A broken rule aborts, which libFuzzer reports with the input that broke it.

#include "core/common/errors.h"
#include "core/players/player.h"
#include "core/players/playerfile.h"
#include "core/players/playerstore.h"

#include <QDate>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace calimbra;

namespace {

std::string g_folder;   // a private temporary folder, removed at exit
QString g_path;         // the one file every input is written to, inside it

void removeFolder()
{
    ::unlink((g_folder + "/input").c_str());
    ::rmdir(g_folder.c_str());
}

[[noreturn]] void broken(const char *rule)
{
    std::fprintf(stderr, "fuzz_playerfile: broken rule: %s\n", rule);
    std::abort();
}

void require(bool holds, const char *rule)
{
    if (!holds)
        broken(rule);
}

// The bytes cut at LF, CR LF and lone CR, after one leading byte-order mark;
// a last line without an end counts.
std::vector<std::string_view> rawLines(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.push_back(bytes.substr(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// The level a line holds: "+" or "-" at most once in front, then at least
// one ASCII digit and nothing else, with a value in INT_MIN..INT_MAX.
std::optional<int> expectedLevel(std::string_view line)
{
    std::size_t i = 0;
    bool negative = false;
    if (!line.empty() && (line[0] == '+' || line[0] == '-')) {
        negative = line[0] == '-';
        i = 1;
    }
    if (i == line.size())
        return std::nullopt;
    long long magnitude = 0;
    for (; i < line.size(); ++i) {
        if (line[i] < '0' || line[i] > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (line[i] - '0');
        if (magnitude > 1LL << 31)   // past any 32-bit value: stop before 64 bits overflow
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return int(value);
}

// UTF-8 to text, invalid sequences as U+FFFD, a byte-order mark kept as text.
QString decoded(std::string_view line)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(line.data(), qsizetype(line.size())));
}

void writeInput(const uint8_t *data, size_t size)
{
    const int fd = ::open(g_path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    require(fd >= 0, "the input file can be created");
    size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        require(put > 0, "the input file can be written");
        done += size_t(put);
    }
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *tmp = std::getenv("TMPDIR");
    g_folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/calimbra-fuzz-XXXXXX";
    require(::mkdtemp(g_folder.data()) != nullptr, "a temporary folder can be made");
    g_path = QString::fromLocal8Bit(g_folder.c_str()) + QStringLiteral("/input");
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    // The reader gives the bytes back, whatever they are.
    writeInput(data, size);
    const QByteArray read = readPlayerFile(g_path);
    require(std::string_view(read.constData(), size_t(read.size())) == bytes, "the reader returns the file's bytes");

    // The lines are those cut from the bytes, kept as they are, and each
    // decoded on its own for showing.
    const QList<QByteArray> lineBytes = splitLineBytes(read);
    const QStringList lines = splitLines(read);
    const std::vector<std::string_view> raw = rawLines(bytes);
    require(size_t(lineBytes.size()) == raw.size() && size_t(lines.size()) == raw.size(), "one line per line end");
    for (size_t i = 0; i < raw.size(); ++i) {
        const QByteArray &kept = lineBytes[qsizetype(i)];
        require(std::string_view(kept.constData(), size_t(kept.size())) == raw[i], "each line is its own bytes");
        require(lines[qsizetype(i)] == decoded(raw[i]), "each line shown is its own bytes, decoded");
    }

    // The level: read exactly when line 2 is a valid 32-bit whole number.
    const std::optional<int> expected = raw.size() >= 2 ? expectedLevel(raw[1]) : std::nullopt;
    const QString levelLine = lines.value(1);
    std::optional<int> level;
    try {
        level = parseLevel(levelLine);
    } catch (const Failure &failure) {
        QString quoted = levelLine.left(quotedLineLength);
        if (quoted.size() < levelLine.size()) {
            if (quoted.back().isHighSurrogate())
                quoted.chop(1);
            quoted += u'…';
        }
        require(failure.text() == QLatin1Char('"') + quoted + QStringLiteral("\" is an invalid integer"),
                "a refused level line is quoted in the error, cut after quotedLineLength characters");
    }
    require(level.has_value() == expected.has_value(), "the level is read exactly when line 2 is a 32-bit number");
    if (!level)
        return 0;
    require(*level == *expected, "the level read is line 2's value");

    // Loaded, then saved: the kept lines go back byte for byte, and only the
    // program's own lines are encoded.
    Player player;
    player.choose(QStringLiteral("fuzz"));
    player.load(read);
    require(player.lineBytes == lineBytes && player.lines == lines, "the record holds the lines read");
    const QString result = resultLine(QDate(2013, 6, 5), *level, 0, 6, 12);
    std::string wanted = "Ton niveau :\n" + std::to_string(*level) + '\n';
    for (size_t i = 2; i < raw.size(); ++i)
        (wanted += raw[i]) += '\n';
    wanted += result.toUtf8().toStdString() + '\n';
    const QByteArray saved = player.savedFile(result);
    require(std::string_view(saved.constData(), size_t(saved.size())) == wanted,
            "a saved file is the kept lines' bytes between the program's own lines");
    require(parseLevel(splitLines(saved).value(1)) == *level, "the saved level reads back as the same level");
    player.saved(result);
    require(player.lineBytes == splitLineBytes(saved) && player.lines == splitLines(saved),
            "after a save the record holds what reading the file gives");
    return 0;
}
