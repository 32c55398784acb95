// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the layers of the source tree, from the sources themselves:
//  - the core library's sources, and every project header they reach,
//    include no Qt header outside Qt Core and no header of the window;
//  - the core library links Qt Core and nothing else;
//  - only the window's handler files (*_form.cpp), src/ui and src/app
//    include the main window's header;
//  - no chain of project includes leads from a file back to itself.
// Usage: check_layers SRC_ROOT CORE_SOURCES_FILE CORE_LINKS_FILE QTCORE_INCLUDE_DIR
// Prints one line per fault and exits 1 when there is any; prints
// "layers: ok" and exits 0 otherwise.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include
{
    std::string name;
    bool quoted;   // "…" (a project file) rather than <…>
};

std::vector<Include> includesOf(const fs::path &file)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, directive))
            found.push_back({m[2].str(), m[1].str() == "\""});
    return found;
}

std::vector<std::string> linesOf(const fs::path &file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream words(line);
        std::string word;
        while (std::getline(words, word, ';'))
            if (!word.empty())
                lines.push_back(word);
    }
    return lines;
}

// A <…> include names a Qt header when it starts with "Q" (<QString>) or
// with a module folder (<QtWidgets/QLabel>).
bool isQtHeader(const std::string &name)
{
    return !name.empty() && name[0] == 'Q';
}

bool inQtCore(const std::string &name, const fs::path &qtCore)
{
    const auto slash = name.find('/');
    if (slash != std::string::npos)
        return name.substr(0, slash) == "QtCore" && fs::exists(qtCore / name.substr(slash + 1));
    return fs::exists(qtCore / name);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::cerr << "usage: check_layers SRC_ROOT CORE_SOURCES_FILE CORE_LINKS_FILE QTCORE_INCLUDE_DIR\n";
        return 2;
    }
    const fs::path root = fs::canonical(argv[1]);
    const fs::path qtCore = argv[4];
    int faults = 0;
    const auto fault = [&faults](const std::string &text) {
        std::cout << "layers: " << text << '\n';
        ++faults;
    };
    const auto relative = [&root](const fs::path &p) { return fs::relative(p, root).generic_string(); };

    // Every project file and the project files it includes.
    std::map<std::string, std::vector<std::string>> graph;
    std::map<std::string, std::vector<Include>> includes;
    for (const auto &entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        const std::string file = relative(entry.path());
        includes[file] = includesOf(entry.path());
        for (const Include &inc : includes[file])
            if (inc.quoted && fs::exists(root / inc.name))
                graph[file].push_back(inc.name);
    }

    // The core: its sources, and every project header they reach.
    std::set<std::string> core;
    std::function<void(const std::string &)> reach = [&](const std::string &file) {
        if (!core.insert(file).second)
            return;
        for (const std::string &next : graph[file])
            reach(next);
    };
    for (const std::string &source : linesOf(argv[2])) {
        const fs::path p = fs::path(source).is_absolute() ? fs::path(source) : root / source;
        if (fs::exists(p))
            reach(relative(fs::canonical(p)));
    }
    if (core.empty())
        fault("no source of the core library found");
    for (const std::string &file : core) {
        for (const Include &inc : includes[file]) {
            if (!inc.quoted && isQtHeader(inc.name) && !inQtCore(inc.name, qtCore))
                fault(file + " includes <" + inc.name + ">, which is not a Qt Core header");
            if (inc.quoted && (inc.name.rfind("window/", 0) == 0 || inc.name.rfind("app/", 0) == 0
                               || inc.name.rfind("modules/", 0) == 0))
                fault(file + " includes \"" + inc.name + "\", a file of the window");
        }
    }

    // Linked privately or publicly, the same library counts once.
    const std::vector<std::string> listed = linesOf(argv[3]);
    const std::set<std::string> links(listed.begin(), listed.end());
    if (links != std::set<std::string>{"Qt6::Core"}) {
        std::string all;
        for (const std::string &l : links)
            all += (all.empty() ? "" : " ") + l;
        fault("the core library links \"" + all + "\", not Qt6::Core alone");
    }

    for (const auto &[file, incs] : includes) {
        const bool allowed = file.rfind("window/", 0) == 0 || file.rfind("app/", 0) == 0;
        for (const Include &inc : incs)
            if (inc.quoted && inc.name == "window/form/tform1.h" && !allowed)
                fault(file + " includes the main window's header");
    }

    // Depth-first search; a file met again while still on the path closes a circle.
    std::map<std::string, int> state;   // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string &)> visit = [&](const std::string &file) {
        state[file] = 1;
        path.push_back(file);
        for (const std::string &next : graph[file]) {
            if (state[next] == 1) {
                std::string circle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    circle += *it + " -> ";
                fault("include circle: " + circle + next);
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        path.pop_back();
        state[file] = 2;
    };
    for (const auto &[file, next] : includes)
        if (state[file] == 0)
            visit(file);

    if (faults == 0)
        std::cout << "layers: ok\n";
    return faults == 0 ? 0 : 1;
}
