// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the first painted frame, and peak memory, of the game's window, of
// an empty Qt window of the same size, and of that window with as many plain child widgets as the
// game's window has, run in turns under the same X server.
// Run under Xvfb, at the screen scales given first (1 by default), set by QT_SCALE_FACTOR:
//   xvfb-run -a build/bench/startup_bench --scales=1,1.25,1.5,2 --benchmark_repetitions=15
//   --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// bench/startup_table.sh gives the whole table (instructions, memory, time) in one command.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <cstring>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// A play folder with the starter files, as the game is started in.
const std::string& PlayFolder()
{
    static const std::string folder = [] {
        std::string path = (std::filesystem::temp_directory_path() / "vendrimo-bench-XXXXXX").string();
        if (!mkdtemp(path.data()))
            std::abort();
        for (const char* file : {"plaatsen.dat", "kaartnedplaatsen.bmp", "kaartnedzonderplaatsen.bmp"})
            std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/" + file, path + "/" + file);
        return path;
    }();
    return folder;
}

// Runs `program` once; returns seconds from fork to its first frame, its peak memory in KiB and
// the processor time it used (user and system), which a busy machine disturbs less.
bool RunOnce(const char* program, const std::string& scale, double& seconds, long& peakKib, double& cpuSeconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        if (chdir(PlayFolder().c_str()) != 0 || setenv("QT_SCALE_FACTOR", scale.c_str(), 1) != 0)
            _exit(127);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    char line[64] = {};
    const ssize_t got = read(pipeEnds[0], line, sizeof line - 1);
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    seconds = std::strtod(line, nullptr) - start;
    peakKib = usage.ru_maxrss;
    cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                 double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return true;
}

void FirstFrame(benchmark::State& state, const char* program, const std::string& scale)
{
    long peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!RunOnce(program, scale, seconds, peak, cpu)) {
            state.SkipWithError("the window did not start (is DISPLAY set?)");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_KiB"] = double(peak);
    state.counters["cpu_ms"] = cpu * 1e3;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> scales;
    if (argc > 1 && std::strncmp(argv[1], "--scales=", 9) == 0) {
        for (const char* from = argv[1] + 9; *from;) {
            const char* comma = std::strchr(from, ',');
            scales.emplace_back(from, comma ? std::size_t(comma - from) : std::strlen(from));
            from = comma ? comma + 1 : from + std::strlen(from);
        }
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    if (scales.empty())
        scales = {"1"};
    const struct {
        const char* name;
        const char* program;
    } windows[] = {{"EmptyQtWindow", EMPTY_FIRST_FRAME}, {"PlainWidgetsWindow", WIDGETS_FIRST_FRAME},
                   {"GameWindow", GAME_FIRST_FRAME}};
    for (const std::string& scale : scales)
        for (const auto& window : windows)
            benchmark::RegisterBenchmark((std::string(window.name) + "@" + scale).c_str(), FirstFrame, window.program, scale)
                ->UseManualTime()
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
