// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The news listener and the means by which news is said. Qt from 6.8 sends an announcement, which
// screen readers speak as it comes. Before 6.8 there is none: a notification object, outside the
// window's children so that no review finds it, shows with the message, and screen readers speak
// a notification as it shows.
#include "platform/accessibility/accessible_news.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <utility>

namespace {

NewsListener& Listener()
{
    static NewsListener listener;
    return listener;
}

// The default: once the handler that made the news has finished and its changes have gone out
// (the sweep of accessible_events.cpp, queued at its first change, runs first), as a sighted
// player sees the board change before taking it in.
void SayAfterChanges(QWidget* window, const QString& words)
{
    if (!QAccessible::isActive())
        return;
    QMetaObject::invokeMethod(
        window, [window = QPointer<QWidget>(window), words] {
            if (window)
                Announce(window, words);
        },
        Qt::QueuedConnection);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// The message of the notification, and whether it is shown.
class Notice : public QObject {
public:
    explicit Notice(QWidget* window) : QObject(window) {}
    QWidget* Window() const { return static_cast<QWidget*>(parent()); }
    QString message;
    bool shown = false;
};

class NoticeObject : public QAccessibleObject {
public:
    explicit NoticeObject(Notice* notice) : QAccessibleObject(notice) {}

    QWindow* window() const override { return Of()->Window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Of()->Window()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text kind) const override { return kind == QAccessible::Name ? Of()->message : QString(); }
    QRect rect() const override { return {}; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Of()->shown;
        state.offscreen = true; // nothing of it is drawn
        return state;
    }

private:
    Notice* Of() const { return static_cast<Notice*>(object()); }
};

// Screen readers drop an event that a later one of the same kind from the same object follows
// closely (a hit, then the word guessed 100 ms later), so messages in a row come from notices
// that take turns.
Notice* NextNotice(QWidget* window)
{
    static std::array<QPointer<Notice>, 4> notices;
    static size_t next = 0;
    QPointer<Notice>& notice = notices[next];
    next = (next + 1) % notices.size();
    if (!notice || notice->Window() != window) {
        notice = new Notice(window);
        QAccessible::registerAccessibleInterface(new NoticeObject(notice));
    }
    return notice;
}

void Send(Notice* notice, QAccessible::Event type)
{
    QAccessibleEvent event(notice, type);
    QAccessible::updateAccessibility(&event);
}
#endif

} // namespace

NewsListener InstallNewsListener(NewsListener listener) { return std::exchange(Listener(), std::move(listener)); }

bool NewsHeard() { return Listener() || QAccessible::isActive(); }

void TellNews(QWidget* window, const QString& words)
{
    if (words.isEmpty())
        return;
    if (Listener())
        Listener()(window, words);
    else
        SayAfterChanges(window, words);
}

void Announce(QWidget* window, const QString& message)
{
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, message);
    QAccessible::updateAccessibility(&event);
#else
    // Hidden first, so that every message shows anew, also one that repeats an earlier one.
    Notice* notice = NextNotice(window);
    if (notice->shown) {
        notice->shown = false;
        Send(notice, QAccessible::ObjectHide);
    }
    notice->message = message;
    notice->shown = true;
    Send(notice, QAccessible::ObjectShow);
#endif
}
