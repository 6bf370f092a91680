// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a window as the program does and exits once its first frame is painted and handed to the
// window system, printing the wall-clock time of that moment: the game's window, or an empty Qt
// window of the same size, with or without as many plain child widgets as the game's window has.
// It ends there without shutting down, so instruction counts and peak memory are those up to the
// first frame: an empty Qt window reads the system's font configuration only when it shuts down.
#include "platform/controls/font_setup.h"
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

// Ends the run the moment the window's first frame has gone to the window system, printing the
// wall-clock time. Qt paints a window in one pass, the window before its children, and hands the
// frame over as the pass returns; so the frame is out at the first event after the window's first
// paint that is not a widget's paint. What the program does next (its activation, the pointer's
// cursor) comes after the frame, and a zero timer ends the run should no such event come first.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) : m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painting) {
            if (watched == m_window && event->type() == QEvent::Paint) {
                m_painting = true;
                qApp->installEventFilter(this);
                QTimer::singleShot(0, [] { Report(); });
            }
        } else if (event->type() != QEvent::Paint || !watched->isWidgetType()) {
            Report();
        }
        return false;
    }

private:
    static void Report()
    {
        Phase("painted");
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QWidget* m_window;
    bool m_painting = false;
};

} // namespace

int main(int argc, char* argv[])
{
    clock_gettime(CLOCK_MONOTONIC, &g_start);
    DrawAsEverySystemDoes();
    QApplication application(argc, argv);
    Phase("app");
#ifdef VENDRIMO_GAME_WINDOW
    RegisterBundledFonts();
    Phase("fonts");
    TForm1 form;
    Phase("window");
    FirstFrame firstFrame(&form);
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
    FirstFrame firstFrame(&form);
    form.show();
#endif
    Phase("shown");
    return application.exec();
}
