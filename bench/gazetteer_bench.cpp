// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// `search` and `make` over the whole gazetteer, through the tool's command line, and the reading
// of the built-in table that every run of the tool does once before either.
// Run: build-bench/bench/gazetteer_bench --benchmark_repetitions=15 --benchmark_report_aggregates_only=true
#include "tools/place_tool/built_in_data.h"
#include "tools/place_tool/gazetteer.h"
#include "tools/place_tool/list_making.h"
#include "tools/place_tool/place_tool.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

// A folder holding the starter list, for the column that says what the list holds.
const std::string& ListFolder()
{
    static const std::string folder = [] {
        std::string path = (std::filesystem::temp_directory_path() / "vendrimo-bench-XXXXXX").string();
        if (!mkdtemp(path.data()))
            std::abort();
        std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/plaatsen.dat", path + "/plaatsen.dat");
        return path;
    }();
    return folder;
}

void Run(benchmark::State& state, const std::vector<std::string>& arguments, int expected)
{
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream errors;
        if (RunPlaceTool(arguments, out, errors) != expected)
            state.SkipWithError(errors.str().c_str());
        benchmark::DoNotOptimize(out.str());
    }
}

void ReadBuiltInGazetteer(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadGazetteer(GazetteerCsvFile()));
}

// An empty text finds every place: the longest answer search gives.
void SearchEverything(benchmark::State& state)
{
    Run(state, {"search", "", "--bestand", ListFolder() + "/plaatsen.dat"}, 0);
}

void SearchNothingFound(benchmark::State& state)
{
    // Nothing matches, so every name's edit distance is worked out for the three nearest.
    Run(state, {"search", "xyzzyplaats", "--bestand", ListFolder() + "/plaatsen.dat"}, 1);
}

void MakeCountry(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeList(ListRequest{}));
}

void MakeCountryWritten(benchmark::State& state)
{
    // The whole command, which keeps the list before it and writes the new one flushed to disk.
    Run(state, {"make", "--bestand", ListFolder() + "/gemaakt.dat"}, 0);
}

} // namespace

BENCHMARK(ReadBuiltInGazetteer)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchEverything)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchNothingFound)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeCountry)->Unit(benchmark::kMillisecond);
BENCHMARK(MakeCountryWritten)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
