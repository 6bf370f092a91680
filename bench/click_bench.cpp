// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A key's click in the game's window, in process: from the press, sent to the window as the system
// sends it, to the repainted frame (the handler, the slot and key updates, the painting and the
// flush to the screen). Each click guesses a key still open in a game under way; a new game is
// started, untimed, when none is left. Reports the median and the 99th percentile.
// Run under Xvfb, at a scale given as the first argument (1 by default):
//   xvfb-run -a build/bench/click_bench --scale=2 --benchmark_min_time=2
#include "platform/controls/font_setup.h"
#include "main_window/artwork.h"
#include "main_window/control_rows.h"
#include "main_window/main_window.h"
#include "platform/controls/label.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Notes every paint in the application.
class PaintSeen : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
    bool seen = false;
};

TForm1* g_form = nullptr;
PaintSeen* g_paints = nullptr;

QPoint MiddleOf(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }

void Click(QPoint at)
{
    QTest::mousePress(g_form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(g_form->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// Handles events until a paint has been seen and everything it led to is done (the frame flushed).
void UntilRepainted()
{
    while (!g_paints->seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    g_paints->seen = false;
}

bool Open(int key)
{
    return g_form->State().WrongCount < 13 && (g_form->Parts().*kKeys[std::size_t(key)].caption)->Shown();
}

void KeyClick(benchmark::State& state)
{
    std::vector<double> samples;
    int key = kKeyCount;
    for (auto _ : state) {
        if (key == kKeyCount || !Open(key)) {
            state.PauseTiming();
            Click(MiddleOf(g_form->Parts().Label39)); // "OPNIEUW"
            UntilRepainted();
            key = 0;
            state.ResumeTiming();
        }
        const QPoint at = MiddleOf(g_form->Parts().*kKeys[std::size_t(key)].tile);
        const auto start = std::chrono::steady_clock::now();
        Click(at);
        UntilRepainted();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        samples.push_back(seconds * 1e3);
        ++key;
    }
    std::sort(samples.begin(), samples.end());
    if (samples.empty())
        return;
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p99_ms"] = samples[std::min(samples.size() - 1, samples.size() * 99 / 100)];
    state.counters["max_ms"] = samples.back();
    state.counters["ratio"] = g_form->devicePixelRatioF();
}

BENCHMARK(KeyClick)->UseManualTime()->Unit(benchmark::kMillisecond);

// A play folder with the starter files, as the game is started in.
void EnterPlayFolder()
{
    std::string path = (std::filesystem::temp_directory_path() / "vendrimo-click-XXXXXX").string();
    if (!mkdtemp(path.data()))
        std::abort();
    for (const char* file : {"plaatsen.dat", "kaartnedplaatsen.bmp", "kaartnedzonderplaatsen.bmp"})
        std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/" + file, path + "/" + file);
    if (chdir(path.c_str()) != 0)
        std::abort();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strncmp(argv[1], "--scale=", 8) == 0) {
        qputenv("QT_SCALE_FACTOR", argv[1] + 8);
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    EnterPlayFolder();
    DrawAsEverySystemDoes();
    QApplication application(argc, argv);
    RegisterBundledFonts();
    TForm1 form;
    g_form = &form;
    PaintSeen paints;
    g_paints = &paints;
    application.installEventFilter(&paints);
    form.ShowCentred();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(200); // the activation that loads the place list
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::_Exit(0);
}
