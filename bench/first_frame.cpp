// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a window as the program does and exits once its first frame is painted, printing the
// wall-clock time of that moment: the game's window, or an empty Qt window of the same size, with
// or without as many plain child widgets as the game's window has.
// It ends there without shutting down, so instruction counts and peak memory are those up to the
// first frame: an empty Qt window reads the system's font configuration only when it shuts down.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#ifdef VENDRIMO_GAME_WINDOW
#include "main_window/artwork.h"
#include "main_window/main_window.h"
#endif

namespace {

timespec g_start;

// With VENDRIMO_BENCH_PHASES set, prints the time and peak memory reached at each start-up phase.
void Phase(const char* name)
{
    if (qEnvironmentVariableIsEmpty("VENDRIMO_BENCH_PHASES"))
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double ms = double(now.tv_sec - g_start.tv_sec) * 1e3 + double(now.tv_nsec - g_start.tv_nsec) / 1e6;
    long peakKib = 0;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "VmHWM: %ld", &peakKib) == 1)
                break;
        std::fclose(status);
    }
    std::fprintf(stderr, "%-10s %7.2f ms  peak %6ld KiB\n", name, ms, peakKib);
}

// Waits for the first paint of the window, then lets the frame be flushed and reports.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                Phase("painted");
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[])
{
    clock_gettime(CLOCK_MONOTONIC, &g_start);
    QApplication application(argc, argv);
    Phase("app");
    FirstPaint firstPaint;
#ifdef VENDRIMO_GAME_WINDOW
    RegisterBundledFonts();
    Phase("fonts");
    TForm1 form;
    Phase("window");
    form.installEventFilter(&firstPaint);
    form.ShowCentred();
#else
    QWidget form;
    form.setWindowTitle("Vendrimo");
    form.setFixedSize(1015, 711);
#ifdef VENDRIMO_PLAIN_CHILDREN
    // The floor for a window whose every control is a widget: as many plain, shown children as
    // the game's window makes, laid out in rows, with nothing to draw.
    for (int k = 0; k < VENDRIMO_PLAIN_CHILDREN; ++k)
        (new QWidget(&form))->setGeometry(k % 26 * 38, k / 26 * 30, 30, 25);
#endif
    form.installEventFilter(&firstPaint);
    form.show();
#endif
    Phase("shown");
    return application.exec();
}
