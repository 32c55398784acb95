// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the layers of the source tree, from the sources themselves. Every
// include is resolved as the compiler resolves it and judged by the file it
// reaches, whatever its spelling:
//  - core/ (every file there, every source of the core library, and every
//    header they reach) includes only core headers, the generated headers,
//    Qt Core and the system's headers, and names only files that exist;
//  - the core library links Qt6::Core and nothing else;
//  - window/ includes only core and window headers; modules/<m>/ only core
//    headers and its own folder; app/ anything;
//  - the main window's header, window/form/tform1.h, is included only from
//    window/form/ and app/main.cpp;
//  - no chain of project includes leads from a file back to itself.
// Usage: check_layers --src DIR --generated DIR --core-sources FILE
//                     --core-links FILE --qt-include DIR
// --qt-include is the folder that holds QtCore/, QtGui/, … Prints one line per
// fault and exits 1 when there is any; prints "layers: ok" and exits 0
// otherwise; exits 2 when its arguments are unusable.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One #include directive as written.
struct Directive
{
    std::string name;        // between the delimiters, or the macro's text
    char open = '"';         // '"', '<', or 0 for a computed include (a macro)

    std::string spelled() const
    {
        if (open == '<')
            return '<' + name + '>';
        if (open == '"')
            return '"' + name + '"';
        return name;
    }
};

// A letter, digit or underscore: a character of an identifier or a number.
bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Blank inside a line (a newline ends the line and is not blank).
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// Removes backslash-newline pairs, as the compiler does before anything else.
std::string spliced(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\') {
            std::size_t j = i + 1;
            if (j < text.size() && text[j] == '\r')
                ++j;
            if (j < text.size() && text[j] == '\n') {
                i = j;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a directive's line after `from`, without its comments, trimmed.
std::string restOfLine(const std::string &s, std::size_t from)
{
    std::string rest = s.substr(from, s.find('\n', from) - from);
    if (const auto c = rest.find("//"); c != std::string::npos)
        rest.erase(c);
    for (auto open = rest.find("/*"); open != std::string::npos; open = rest.find("/*")) {
        const auto close = rest.find("*/", open + 2);
        rest.replace(open, close == std::string::npos ? std::string::npos : close + 2 - open, " ");
    }
    const auto first = rest.find_first_not_of(" \t\r\f\v");
    if (first == std::string::npos)
        return {};
    return rest.substr(first, rest.find_last_not_of(" \t\r\f\v") + 1 - first);
}

// The #include directives the compiler would act on: those in comments, in
// string literals (raw ones too) and in `#if 0` blocks are not directives.
// Every other conditional branch counts, as any build may take it.
std::vector<Directive> directivesOf(const std::string &raw)
{
    const std::string s = spliced(raw);
    const std::size_t n = s.size();
    std::vector<Directive> found;
    int deadDepth = 0;   // > 0 inside an `#if 0` block: its nesting depth
    bool lineStart = true;
    std::size_t i = 0;

    const auto skipBlockComment = [&] {
        const auto close = s.find("*/", i + 2);
        i = close == std::string::npos ? n : close + 2;
    };
    const auto skipBlanksAndComments = [&] {
        while (i < n) {
            if (isBlank(s[i]))
                ++i;
            else if (s.compare(i, 2, "/*") == 0)
                skipBlockComment();
            else
                break;
        }
    };
    const auto directive = [&] {
        ++i;   // '#'
        skipBlanksAndComments();
        std::size_t end = i;
        while (end < n && isIdentifierChar(s[end]))
            ++end;
        const std::string word = s.substr(i, end - i);
        i = end;
        if (word == "if" || word == "ifdef" || word == "ifndef") {
            if (deadDepth > 0)
                ++deadDepth;
            else if (word == "if" && restOfLine(s, i) == "0")
                deadDepth = 1;
        } else if (word == "endif") {
            if (deadDepth > 0)
                --deadDepth;
        } else if (word == "else" || word == "elif" || word == "elifdef" || word == "elifndef") {
            if (deadDepth == 1)
                deadDepth = 0;
        } else if ((word == "include" || word == "include_next") && deadDepth == 0) {
            skipBlanksAndComments();
            if (i < n && (s[i] == '<' || s[i] == '"')) {
                const char open = s[i];
                const auto close = s.find_first_of(open == '<' ? ">\n" : "\"\n", i + 1);
                if (close != std::string::npos && s[close] != '\n') {
                    found.push_back({s.substr(i + 1, close - i - 1), open});
                    i = close + 1;
                    return;
                }
            }
            const std::string macro = restOfLine(s, i);
            found.push_back({macro.empty() ? std::string("(nothing)") : macro, 0});
        }
    };

    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (isBlank(c)) {
            ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            i = std::min(s.find('\n', i), n);
        } else if (s.compare(i, 2, "/*") == 0) {
            skipBlockComment();
        } else if (c == '#' && lineStart) {
            lineStart = false;
            directive();
        } else if (c == '"' || c == '\'') {
            // An ordinary literal ends at its closing quote or, unclosed, at the line's end.
            lineStart = false;
            ++i;
            while (i < n && s[i] != c && s[i] != '\n')
                i += s[i] == '\\' ? 2 : 1;
            if (i < n && s[i] == c)
                ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // A number, digit separators included (1'000 opens no character literal).
            lineStart = false;
            ++i;
            while (i < n && (isIdentifierChar(s[i]) || s[i] == '.' || s[i] == '\''
                             || ((s[i] == '+' || s[i] == '-') && std::strchr("eEpP", s[i - 1]))))
                ++i;
        } else if (isIdentifierChar(c)) {
            lineStart = false;
            const std::size_t start = i;
            while (i < n && isIdentifierChar(s[i]))
                ++i;
            const std::string_view word(s.data() + start, i - start);
            const bool rawPrefix = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
            if (rawPrefix && i < n && s[i] == '"') {
                // R"delim( … )delim" may hold anything, newlines and '#include' too.
                const auto paren = s.find('(', i);
                const std::string delimiter = s.substr(i + 1, paren == std::string::npos ? 0 : paren - i - 1);
                const auto close = paren == std::string::npos ? std::string::npos
                                                              : s.find(')' + delimiter + '"', paren);
                i = close == std::string::npos ? n : close + delimiter.size() + 2;
            }
        } else {
            lineStart = false;
            ++i;
        }
    }
    return found;
}

// The bytes of `file`, or nothing when it cannot be opened.
std::optional<std::string> readFile(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The entries of a CMake list written one per line (";" also separates).
std::vector<std::string> listEntries(const fs::path &file)
{
    std::vector<std::string> entries;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream parts(line);
        std::string part;
        while (std::getline(parts, part, ';')) {
            const auto first = part.find_first_not_of(" \t\r");
            if (first != std::string::npos)
                entries.push_back(part.substr(first, part.find_last_not_of(" \t\r") + 1 - first));
        }
    }
    return entries;
}

// A C or C++ source or header, by its extension.
bool isSourceFile(const fs::path &p)
{
    static const std::set<std::string> extensions{".h", ".hh", ".hpp", ".hxx", ".c", ".cc", ".cpp", ".cxx"};
    return extensions.contains(p.extension().string());
}

// `p` lies inside `folder` (both canonical).
bool isInside(const fs::path &p, const fs::path &folder)
{
    return std::mismatch(folder.begin(), folder.end(), p.begin(), p.end()).first == folder.end();
}

// The canonical path of `p` when it names an existing regular file.
std::optional<fs::path> existingFile(const fs::path &p)
{
    std::error_code error;
    if (!fs::is_regular_file(p, error))
        return std::nullopt;
    fs::path canonical = fs::canonical(p, error);
    if (error)
        return std::nullopt;
    return canonical;
}

// Where an include leads. A project file is one of src/ or of the build.
struct Target
{
    enum Kind { ProjectFile, QtHeader, SystemHeader, MocOutput, NoFile, Macro } kind = NoFile;
    fs::path file;        // ProjectFile: canonical path
    std::string module;   // QtHeader: its module's folder ("QtCore", "QtGui", …)
};

// What a project file is, by the folder it lies in.
struct Layer
{
    enum Kind { Core, Window, Module, App, Generated, NoLayer, Outside } kind = Outside;
    std::string module;   // Module: the module's folder name
};

class Checker
{
public:
    Checker(fs::path src, fs::path generated, fs::path qtRoot)
        : m_src(std::move(src)), m_generated(std::move(generated)), m_qtRoot(std::move(qtRoot))
    {
        m_qtModules.push_back("QtCore");
        std::set<std::string> others;
        for (const auto &entry : fs::directory_iterator(m_qtRoot)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_directory() && name.starts_with("Qt") && name != "QtCore")
                others.insert(name);
        }
        m_qtModules.insert(m_qtModules.end(), others.begin(), others.end());
        m_mainWindowHeader = existingFile(m_src / "window/form/tform1.h").value_or(fs::path());
        m_main = existingFile(m_src / "app/main.cpp").value_or(fs::path());
    }

    int run(const fs::path &coreSourcesList, const fs::path &coreLinksList);

private:
    void fault(const std::string &text)
    {
        std::cout << "layers: " << text << '\n';
        ++m_faults;
    }
    void includeFault(const fs::path &file, const Directive &d, const std::string &why)
    {
        if (m_reported.insert({file, d.spelled()}).second)
            fault(shown(file) + " includes " + d.spelled() + ", which " + why);
    }

    std::string shown(const fs::path &p) const;
    Layer layerOf(const fs::path &p) const;
    const std::vector<Directive> &directives(const fs::path &file);
    Target resolve(const fs::path &file, const Directive &d);
    Target resolveSearched(const std::string &name);
    Target qtOrSystem(const std::string &name);
    std::string resolvedAs(const Directive &d, const Target &t) const;
    static std::string described(const Layer &layer);

    void checkCoreLinks(const fs::path &list);
    std::vector<fs::path> coreFiles(const fs::path &list);
    void checkCore(const std::vector<fs::path> &roots);
    void checkDirections(const std::vector<fs::path> &files);
    void checkCircles(const std::vector<fs::path> &files);

    const fs::path m_src;
    const fs::path m_generated;
    const fs::path m_qtRoot;
    std::vector<fs::path> m_builtRoots;     // folders of core sources the build generates
    std::vector<std::string> m_qtModules;   // QtCore first
    fs::path m_mainWindowHeader;
    fs::path m_main;
    std::map<fs::path, std::vector<Directive>> m_directives;
    std::map<std::string, Target> m_searched;
    std::set<std::pair<fs::path, std::string>> m_reported;
    int m_faults = 0;
};

// A file as a newcomer finds it: from src/, from the generated folder, from
// the folder that holds src/, or whole.
std::string Checker::shown(const fs::path &p) const
{
    if (isInside(p, m_src))
        return p.lexically_relative(m_src).generic_string();
    if (isInside(p, m_generated))
        return "generated/" + p.lexically_relative(m_generated).generic_string();
    if (isInside(p, m_src.parent_path()))
        return p.lexically_relative(m_src.parent_path()).generic_string();
    return p.generic_string();
}

// The layer of a canonical file: generated, its top folder under src/, or outside.
Layer Checker::layerOf(const fs::path &p) const
{
    if (isInside(p, m_generated))
        return {Layer::Generated, {}};
    for (const fs::path &root : m_builtRoots)
        if (isInside(p, root))
            return {Layer::Generated, {}};
    if (!isInside(p, m_src))
        return {Layer::Outside, {}};
    const fs::path inSrc = p.lexically_relative(m_src);
    const std::vector<fs::path> parts(inSrc.begin(), inSrc.end());
    const std::string top = parts.size() > 1 ? parts[0].string() : std::string();
    if (top == "core")
        return {Layer::Core, {}};
    if (top == "window")
        return {Layer::Window, {}};
    if (top == "app")
        return {Layer::App, {}};
    if (top == "modules" && parts.size() > 2)
        return {Layer::Module, parts[1].string()};
    return {Layer::NoLayer, {}};
}

// What a file of `layer` is, in a fault's words.
std::string Checker::described(const Layer &layer)
{
    switch (layer.kind) {
    case Layer::Core:
        return "a core file";
    case Layer::Window:
        return "a window file";
    case Layer::Module:
        return "a file of the module " + layer.module;
    case Layer::App:
        return "a file of the app";
    case Layer::Generated:
        return "a generated file";
    case Layer::NoLayer:
        return "a file in no layer";
    case Layer::Outside:
        break;
    }
    return "a file outside src/";
}

// The directives of `file`, read once; a file that cannot be read is a fault,
// as its includes cannot be judged.
const std::vector<Directive> &Checker::directives(const fs::path &file)
{
    const auto known = m_directives.find(file);
    if (known != m_directives.end())
        return known->second;
    const auto text = readFile(file);
    if (!text)
        fault(shown(file) + " cannot be read: its includes cannot be checked");
    return m_directives[file] = text ? directivesOf(*text) : std::vector<Directive>{};
}

// A "…" include: the including file's folder first, then src/, then the
// generated folder, then the folders of <…> includes. A <…> include: src/,
// the generated folder, then Qt's folders.
Target Checker::resolve(const fs::path &file, const Directive &d)
{
    if (d.open == 0)
        return {Target::Macro, {}, {}};
    if (d.open == '"') {
        if (const auto found = existingFile(file.parent_path() / d.name))
            return {Target::ProjectFile, *found, {}};
        const std::string leaf = fs::path(d.name).filename().string();
        const bool mocOutput = d.name.find('/') == std::string::npos
            && (leaf.ends_with(".moc") || (leaf.starts_with("moc_") && leaf.ends_with(".cpp")));
        const Target searched = resolveSearched(d.name);
        if (searched.kind != Target::SystemHeader)
            return searched;
        // moc writes "x.moc" and "moc_x.cpp" for the file that includes them;
        // any other quoted name that no folder holds names no file.
        return {mocOutput ? Target::MocOutput : Target::NoFile, {}, {}};
    }
    return resolveSearched(d.name);
}

// A name looked for in the include folders, as <…> is; cached, as the answer
// does not depend on the including file.
Target Checker::resolveSearched(const std::string &name)
{
    const auto known = m_searched.find(name);
    if (known != m_searched.end())
        return known->second;
    Target t;
    if (const auto found = existingFile(m_src / name))
        t = {Target::ProjectFile, *found, {}};
    else if (const auto generated = existingFile(m_generated / name))
        t = {Target::ProjectFile, *generated, {}};
    else
        t = qtOrSystem(name);
    return m_searched[name] = t;
}

// A header judged by where it lives: in QtCore/ it is Qt Core's, in any other
// Qt*/ folder another module's; a name no folder holds is judged by its
// spelling ("QtGui/…" is Qt Gui's); anything else is the system's, unless it
// looks like a Qt name, which then names no file.
Target Checker::qtOrSystem(const std::string &name)
{
    const auto moduleOf = [this](const fs::path &canonical) -> std::optional<std::string> {
        if (!isInside(canonical, m_qtRoot))
            return std::nullopt;
        const fs::path inRoot = canonical.lexically_relative(m_qtRoot);
        const std::string top = inRoot.begin()->string();
        return std::next(inRoot.begin()) == inRoot.end() ? std::string("Qt") : top;
    };
    std::vector<fs::path> candidates{m_qtRoot / name};
    for (const std::string &module : m_qtModules)
        candidates.push_back(m_qtRoot / module / name);
    for (const fs::path &candidate : candidates) {
        if (const auto found = existingFile(candidate)) {
            if (const auto module = moduleOf(*found))
                return {Target::QtHeader, {}, *module};
            return {Target::SystemHeader, {}, {}};
        }
    }
    const std::string top = name.substr(0, name.find('/'));
    const bool moduleSpelling = top.size() > 2 && top.starts_with("Qt") && std::isupper(static_cast<unsigned char>(top[2]));
    if (moduleSpelling && top != name)
        return {Target::QtHeader, {}, top};
    if (name.starts_with('Q') || name.starts_with('q'))
        return {Target::NoFile, {}, {}};
    return {Target::SystemHeader, {}, {}};
}

// "is window/form/tform1.h, " when the spelling does not already say so.
std::string Checker::resolvedAs(const Directive &d, const Target &t) const
{
    const std::string where = shown(t.file);
    return d.name == where ? std::string("is ") : "is " + where + ", ";
}

// Linked privately or publicly, the same library counts once.
void Checker::checkCoreLinks(const fs::path &list)
{
    const std::vector<std::string> entries = listEntries(list);
    const std::set<std::string> links(entries.begin(), entries.end());
    if (!links.contains("Qt6::Core"))
        fault("the core library does not link Qt6::Core: it links Qt6::Core and nothing else");
    for (const std::string &link : links)
        if (link != "Qt6::Core")
            fault("the core library links " + link + ", which is not Qt Core: it links Qt6::Core and nothing else");
}

// Every file of core/, and every C/C++ source the core library builds.
std::vector<fs::path> Checker::coreFiles(const fs::path &list)
{
    std::set<fs::path> files;
    const fs::path coreFolder = m_src / "core";
    std::error_code error;
    if (fs::is_directory(coreFolder, error))
        for (const auto &entry : fs::recursive_directory_iterator(coreFolder))
            if (entry.is_regular_file() && isSourceFile(entry.path()))
                files.insert(fs::canonical(entry.path()));
    for (const std::string &entry : listEntries(list)) {
        const fs::path source = fs::path(entry).is_absolute() ? fs::path(entry) : m_src / entry;
        if (!isSourceFile(source))
            continue;
        const auto found = existingFile(source);
        if (!found) {
            // The build writes its own sources (moc's) later; a listed source of src/ must be there.
            if (isInside(source.lexically_normal(), m_src))
                fault("the core library builds " + entry + ", which is not a file");
            continue;
        }
        if (isInside(*found, m_src) && layerOf(*found).kind != Layer::Core)
            fault("the core library builds " + shown(*found)
                  + ", which lies outside core/: the core library's files live in src/core/");
        if (!isInside(*found, m_src) && !isInside(*found, m_generated))
            m_builtRoots.push_back(found->parent_path());
        files.insert(*found);
    }
    if (files.empty())
        fault("no file of the core library found in " + coreFolder.generic_string() + " nor in its list of sources");
    return {files.begin(), files.end()};
}

// The core files and the generated headers they reach: nothing but core and
// generated files, Qt Core and the system's headers, all of them found.
void Checker::checkCore(const std::vector<fs::path> &roots)
{
    static const std::string why = "the core library includes only core and generated headers, Qt Core and the "
                                   "system's headers";
    std::set<fs::path> seen;
    std::set<fs::path> pending(roots.begin(), roots.end());   // in order, for a stable report
    while (!pending.empty()) {
        const fs::path file = *pending.begin();
        pending.erase(pending.begin());
        if (!seen.insert(file).second)
            continue;
        for (const Directive &d : directives(file)) {
            const Target t = resolve(file, d);
            switch (t.kind) {
            case Target::ProjectFile: {
                const Layer layer = layerOf(t.file);
                if (layer.kind == Layer::Core || layer.kind == Layer::Generated)
                    pending.insert(t.file);
                else
                    includeFault(file, d, resolvedAs(d, t) + described(layer) + ": " + why);
                break;
            }
            case Target::QtHeader:
                if (t.module != "QtCore")
                    includeFault(file, d, (t.module.size() > 2 ? "is a Qt " + t.module.substr(2) + " header: "
                                                               : std::string("is a Qt header outside Qt Core: "))
                                              + why);
                break;
            case Target::NoFile:
                includeFault(file, d, "names no file found next to it, in src/, in the generated folder or in "
                                      "Qt's folders: a core file includes only what it can name");
                break;
            case Target::Macro:
                includeFault(file, d, "is a macro: a core file names what it includes, so that it can be checked");
                break;
            case Target::SystemHeader:
            case Target::MocOutput:
                break;
            }
        }
    }
}

// window/ sits on core/, a module on core/ and its own folder; app/ on
// anything. Only window/form/ and app/main.cpp include the main window's header.
void Checker::checkDirections(const std::vector<fs::path> &files)
{
    for (const fs::path &file : files) {
        const Layer from = layerOf(file);
        if (from.kind == Layer::NoLayer) {
            fault(shown(file) + " lies in no layer: every file of src/ belongs in core/, window/, modules/<name>/ "
                                "or app/");
            continue;
        }
        if (from.kind == Layer::Core)
            continue;
        for (const Directive &d : directives(file)) {
            const Target t = resolve(file, d);
            if (t.kind != Target::ProjectFile)
                continue;
            const Layer to = layerOf(t.file);
            if (from.kind == Layer::Window
                && (to.kind == Layer::App || to.kind == Layer::Module || to.kind == Layer::NoLayer)) {
                includeFault(file, d, resolvedAs(d, t) + described(to)
                                          + ": the window includes only core and window headers");
                continue;
            }
            if (from.kind == Layer::Module
                && (to.kind == Layer::Window || to.kind == Layer::App || to.kind == Layer::NoLayer
                    || (to.kind == Layer::Module && to.module != from.module))) {
                includeFault(file, d, resolvedAs(d, t) + described(to) + ": the module " + from.module
                                          + " includes only core headers and its own folder");
                continue;
            }
            const bool mayIncludeMainWindow = file == m_main
                || isInside(file.parent_path(), m_src / "window/form");
            if (t.file == m_mainWindowHeader && !mayIncludeMainWindow)
                includeFault(file, d, resolvedAs(d, t) + "the main window's header: only window/form/ and "
                                          "app/main.cpp include it (a part takes the Game and the few widgets it "
                                          "decorates)");
        }
    }
}

// Depth-first search over project includes; an include that reaches a file
// still on the path closes a circle.
void Checker::checkCircles(const std::vector<fs::path> &files)
{
    std::map<fs::path, int> state;   // 0 unseen, 1 on the path, 2 done
    std::vector<fs::path> path;
    std::function<void(const fs::path &)> visit = [&](const fs::path &file) {
        state[file] = 1;
        path.push_back(file);
        for (const Directive &d : directives(file)) {
            const Target t = resolve(file, d);
            if (t.kind != Target::ProjectFile)
                continue;
            if (state[t.file] == 1) {
                std::string circle;
                for (auto it = std::find(path.begin(), path.end(), t.file); it != path.end(); ++it)
                    circle += shown(*it) + " -> ";
                includeFault(file, d, "closes an include circle: " + circle + shown(t.file));
            } else if (state[t.file] == 0) {
                visit(t.file);
            }
        }
        path.pop_back();
        state[file] = 2;
    };
    for (const fs::path &file : files)
        if (state[file] == 0)
            visit(file);
}

// Every check over the whole tree; 0 when no fault was found, else 1.
int Checker::run(const fs::path &coreSourcesList, const fs::path &coreLinksList)
{
    checkCoreLinks(coreLinksList);
    const std::vector<fs::path> core = coreFiles(coreSourcesList);
    checkCore(core);

    std::set<fs::path> sorted;
    for (const auto &entry : fs::recursive_directory_iterator(m_src))
        if (entry.is_regular_file() && isSourceFile(entry.path()))
            sorted.insert(fs::canonical(entry.path()));
    const std::vector<fs::path> all(sorted.begin(), sorted.end());
    checkDirections(all);
    checkCircles(all);

    if (m_faults == 0)
        std::cout << "layers: ok\n";
    return m_faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    static const char *const usage = "usage: check_layers --src DIR --generated DIR --core-sources FILE "
                                     "--core-links FILE --qt-include DIR\n";
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    const std::vector<std::string> needed{"--src", "--generated", "--core-sources", "--core-links", "--qt-include"};
    if (argc != 1 + 2 * static_cast<int>(needed.size())
        || !std::all_of(needed.begin(), needed.end(), [&](const std::string &o) { return options.contains(o); })) {
        std::cerr << usage;
        return 2;
    }
    // A folder or list that is not there would make every check pass: refuse it.
    std::error_code error;
    for (const char *folder : {"--src", "--qt-include"})
        if (!fs::is_directory(options[folder], error)) {
            std::cerr << "check_layers: " << folder << ' ' << options[folder] << " is not a folder\n";
            return 2;
        }
    if (!fs::is_directory(fs::path(options["--qt-include"]) / "QtCore", error)) {
        std::cerr << "check_layers: " << options["--qt-include"] << " holds no QtCore folder\n";
        return 2;
    }
    for (const char *list : {"--core-sources", "--core-links"})
        if (!fs::is_regular_file(options[list], error)) {
            std::cerr << "check_layers: " << list << ' ' << options[list] << " is not a file\n";
            return 2;
        }
    try {
        // The generated folder may not exist yet; it is then just empty.
        const fs::path generated = fs::weakly_canonical(options["--generated"]);
        Checker checker(fs::canonical(options["--src"]), generated, fs::canonical(options["--qt-include"]));
        return checker.run(options["--core-sources"], options["--core-links"]);
    } catch (const fs::filesystem_error &e) {
        // A folder that cannot be read hides its files: no verdict rather than a wrong one.
        std::cerr << "check_layers: " << e.what() << '\n';
        return 2;
    }
}
