// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of a program against baselines, run in
// rounds several times.
//
//   bench_startup [-p PREFIX] RUNS PROGRAM NAME=BASELINE...
//
// Each run forks and executes a program with the environment it was given
// (CALIMBRA_BENCH_FIRST_FRAME must be set, and a display): the time is taken
// on CLOCK_MONOTONIC just before the fork and compared with the
// "first-frame" time the program prints once its first frame is painted; the
// peak resident memory is the child's ru_maxrss from wait4. One run of each
// warms the caches and is not counted. Then every round runs the program and
// each baseline once, the program first in even rounds and last in odd ones,
// so that neither side always meets the caches (or a burst of load) first.
// A round gives one ratio per baseline; the figure is the median of those
// ratios, printed with their minimum and maximum and the 95 % confidence
// interval of the median (the order statistics that hold the true median
// with 95 % probability, whatever the ratios' distribution: its width says
// how far a second run may land):
//
//   BENCH NAME_ratio <median> min <min> max <max> ci95 <low>..<high>   start-up time
//   BENCH NAME_cpu_ratio ...        CPU time to the first frame (user + system)
//   BENCH rss_ratio / rss_NAME_ratio ...                               peak memory
//
// (the first baseline's peak-memory ratio is "rss_ratio"; a baseline named
// "startup" gives "startup_ratio"). The CPU time is the part of the start-up
// that a busy machine does not stretch: under load, the time to the first
// frame also counts the waits for a processor. With -p, every name is
// prefixed with PREFIX ("slow_startup_ratio").

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Run
{
    double ms = 0;
    double cpuMs = 0;
    double maxrssKb = 0;
};

double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

Run runOnce(const char *program)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const double start = now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program, program, static_cast<char *>(nullptr));
        std::perror(program);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            text.append(buffer, size_t(got));
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);

    const std::size_t at = text.find("first-frame ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s gave no first frame (status %d)\n", program, status);
        std::exit(1);
    }
    const double frame = std::strtod(text.c_str() + at + std::strlen("first-frame "), nullptr);
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return {(frame - start) * 1000.0, ms(usage.ru_utime) + ms(usage.ru_stime), double(usage.ru_maxrss)};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The ranks (from 0) of the sorted sample that bound a 95 % confidence
// interval of the median: n/2 -+ 1.96 sqrt(n)/2, the normal approximation of
// the binomial; the whole range for fewer than 6 values.
std::pair<std::size_t, std::size_t> medianInterval(std::size_t n)
{
    if (n < 6)
        return {0, n - 1};
    const double half = 0.98 * std::sqrt(double(n));
    const auto low = std::size_t(std::max(0.0, std::floor(double(n) / 2 - half)));
    const auto high = std::min(n - 1, std::size_t(std::ceil(double(n) / 2 + half)));
    return {low, high};
}

std::string prefix;

void ratioLine(const std::string &name, std::vector<double> ratios)
{
    std::sort(ratios.begin(), ratios.end());
    const auto [low, high] = medianInterval(ratios.size());
    std::printf("BENCH %s%s %.2f min %.2f max %.2f ci95 %.2f..%.2f\n", prefix.c_str(), name.c_str(),
                median(ratios), ratios.front(), ratios.back(), ratios[low], ratios[high]);
}

void figure(const std::string &name, const char *format, double value)
{
    std::printf(("BENCH %s%s " + std::string(format) + "\n").c_str(), prefix.c_str(), name.c_str(), value);
}

struct Baseline
{
    std::string name;
    const char *program;
    std::vector<double> ms, kb, timeRatios, cpuRatios, memoryRatios;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2 && std::strcmp(argv[1], "-p") == 0) {
        prefix = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s [-p PREFIX] RUNS PROGRAM NAME=BASELINE...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char *program = argv[2];
    std::vector<Baseline> baselines;
    for (int i = 3; i < argc; ++i) {
        const char *eq = std::strchr(argv[i], '=');
        if (!eq) {
            std::fprintf(stderr, "a baseline is NAME=PROGRAM: %s\n", argv[i]);
            return 2;
        }
        baselines.push_back({std::string(argv[i], std::size_t(eq - argv[i])), eq + 1, {}, {}, {}, {}, {}});
    }

    runOnce(program);
    for (const Baseline &b : baselines)
        runOnce(b.program);
    std::vector<double> programMs, programCpuMs, programKb;
    for (int i = 0; i < runs; ++i) {
        const bool programFirst = i % 2 == 0;
        Run p;
        if (programFirst)
            p = runOnce(program);
        std::vector<Run> got(baselines.size());
        for (std::size_t k = 0; k < baselines.size(); ++k)
            got[k] = runOnce(baselines[k].program);
        if (!programFirst)
            p = runOnce(program);
        programMs.push_back(p.ms);
        programCpuMs.push_back(p.cpuMs);
        programKb.push_back(p.maxrssKb);
        std::fprintf(stderr, "  round %2d (%s first): program %7.1f ms (CPU %6.1f) %6.0f KB", i + 1,
                     programFirst ? "program" : "baselines", p.ms, p.cpuMs, p.maxrssKb);
        for (std::size_t k = 0; k < baselines.size(); ++k) {
            Baseline &b = baselines[k];
            b.ms.push_back(got[k].ms);
            b.kb.push_back(got[k].maxrssKb);
            b.timeRatios.push_back(p.ms / got[k].ms);
            b.cpuRatios.push_back(p.cpuMs / got[k].cpuMs);
            b.memoryRatios.push_back(p.maxrssKb / got[k].maxrssKb);
            std::fprintf(stderr, "   %s %7.1f ms (CPU %6.1f) %6.0f KB", b.name.c_str(), got[k].ms, got[k].cpuMs,
                         got[k].maxrssKb);
        }
        std::fprintf(stderr, "\n");
    }
    figure("startup_ms", "%.1f", median(programMs));
    figure("startup_cpu_ms", "%.1f", median(programCpuMs));
    figure("rss_kb", "%.0f", median(programKb));
    for (std::size_t k = 0; k < baselines.size(); ++k) {
        const Baseline &b = baselines[k];
        figure(b.name + "_baseline_ms", "%.1f", median(b.ms));
        ratioLine(b.name + "_ratio", b.timeRatios);
        ratioLine(b.name + "_cpu_ratio", b.cpuRatios);
        const std::string rss = k == 0 ? std::string("rss") : "rss_" + b.name;
        figure(rss + "_baseline_kb", "%.0f", median(b.kb));
        ratioLine(rss + "_ratio", b.memoryRatios);
    }
    return 0;
}
