// Start-up time and peak memory of two programs, run in turn several times.
//
//   bench_startup RUNS PROGRAM BASELINE
//
// Each run forks and executes the program with the environment it was given
// (CALIMBRA_BENCH_FIRST_FRAME must be set, and a display): the time is taken
// on CLOCK_MONOTONIC just before the fork and compared with the
// "first-frame" time the program prints once its first frame is painted; the
// peak resident memory is the child's ru_maxrss from wait4. One run of each
// warms the caches and is not counted; then the two alternate, so both see
// the same machine. Prints the medians and their ratios as BENCH lines.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Run
{
    double ms = 0;
    long maxrssKb = 0;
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
    return {(frame - start) * 1000.0, usage.ru_maxrss};
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM BASELINE\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const char *program = argv[2];
    const char *baseline = argv[3];

    runOnce(program);
    runOnce(baseline);
    std::vector<double> programMs, baselineMs;
    std::vector<long> programKb, baselineKb;
    for (int i = 0; i < runs; ++i) {
        const Run b = runOnce(baseline);
        const Run p = runOnce(program);
        baselineMs.push_back(b.ms);
        baselineKb.push_back(b.maxrssKb);
        programMs.push_back(p.ms);
        programKb.push_back(p.maxrssKb);
        std::fprintf(stderr, "  run %2d: program %7.1f ms %7ld KB   baseline %7.1f ms %7ld KB\n",
                     i + 1, p.ms, p.maxrssKb, b.ms, b.maxrssKb);
    }
    const double pMs = median(programMs), bMs = median(baselineMs);
    const long pKb = median(programKb), bKb = median(baselineKb);
    std::printf("BENCH startup_ms %.1f\n", pMs);
    std::printf("BENCH startup_baseline_ms %.1f\n", bMs);
    std::printf("BENCH startup_ratio %.2f\n", pMs / bMs);
    std::printf("BENCH rss_kb %ld\n", pKb);
    std::printf("BENCH rss_baseline_kb %ld\n", bKb);
    std::printf("BENCH rss_ratio %.2f\n", double(pKb) / double(bKb));
    return 0;
}
