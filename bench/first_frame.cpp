// Starts a window as the program does and exits once its first frame is painted, printing the
// wall-clock time of that moment: the game's window, or an empty Qt window of the same size.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <memory>

#ifdef VENDRIMO_GAME_WINDOW
#include "main_window/artwork.h"
#include "main_window/main_window.h"
#endif

namespace {

// Waits for the first paint of the window, then lets the frame be flushed and reports.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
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
    QApplication application(argc, argv);
    FirstPaint firstPaint;
#ifdef VENDRIMO_GAME_WINDOW
    RegisterBundledFonts();
    TForm1 form;
    form.installEventFilter(&firstPaint);
    form.ShowCentred();
#else
    QWidget form;
    form.setWindowTitle("Vendrimo");
    form.setFixedSize(1015, 711);
    form.installEventFilter(&firstPaint);
    form.show();
#endif
    return application.exec();
}
