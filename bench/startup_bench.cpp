// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Time from process start to the first painted frame, and peak memory, of the game's window, of
// an empty Qt window of the same size, and of that window with as many plain child widgets as the
// game's window has, run in turns under the same X server.
// Run under Xvfb: xvfb-run -a build-bench/bench/startup_bench --benchmark_repetitions=15
//   --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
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
bool RunOnce(const char* program, double& seconds, long& peakKib, double& cpuSeconds)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        if (chdir(PlayFolder().c_str()) != 0)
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

void FirstFrame(benchmark::State& state, const char* program)
{
    long peak = 0;
    double cpu = 0;
    for (auto _ : state) {
        double seconds = 0;
        if (!RunOnce(program, seconds, peak, cpu)) {
            state.SkipWithError("the window did not start (is DISPLAY set?)");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["peak_KiB"] = double(peak);
    state.counters["cpu_ms"] = cpu * 1e3;
}

} // namespace

BENCHMARK_CAPTURE(FirstFrame, EmptyQtWindow, EMPTY_FIRST_FRAME)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, PlainWidgetsWindow, WIDGETS_FIRST_FRAME)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, GameWindow, GAME_FIRST_FRAME)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
