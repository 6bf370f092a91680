// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What each tracked object last showed, and the sweep that turns differences into events. The
// sweep runs from the event loop once the handler that changed the controls has finished, so a
// handler that hides and shows a control again reports only the outcome.
#include "platform/accessibility/accessible_events.h"

#include "platform/accessibility/accessible_face.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// What one object showed when it was last read.
struct Shown {
    bool visible = false;
    bool disabled = false;
    QString name;
    QString description;
    QString text;
    QVariant value;
    std::vector<QAccessible::Id> children;
};

Shown Read(QAccessibleInterface* object)
{
    Shown shown;
    const QAccessible::State state = object->state();
    shown.visible = !state.invisible;
    shown.disabled = state.disabled;
    shown.name = object->text(QAccessible::Name);
    shown.description = object->text(QAccessible::Description);
    if (QAccessibleTextInterface* text = object->textInterface())
        shown.text = text->text(0, text->characterCount());
    if (QAccessibleValueInterface* value = object->valueInterface())
        shown.value = value->currentValue();
    for (int k = 0, count = object->childCount(); k < count; ++k)
        if (QAccessibleInterface* child = object->child(k))
            shown.children.push_back(QAccessible::uniqueId(child));
    return shown;
}

bool Contains(const std::vector<QAccessible::Id>& ids, QAccessible::Id id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Send(QAccessibleInterface* object, QAccessible::Event type)
{
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

// Children that left or joined the object, then what changed on the object itself.
void Report(QAccessibleInterface* object, const Shown& before, const Shown& now)
{
    for (QAccessible::Id id : before.children)
        if (!Contains(now.children, id))
            if (QAccessibleInterface* gone = QAccessible::accessibleInterface(id))
                Send(gone, QAccessible::ObjectDestroyed);
    for (QAccessible::Id id : now.children)
        if (!Contains(before.children, id))
            if (QAccessibleInterface* joined = QAccessible::accessibleInterface(id))
                Send(joined, QAccessible::ObjectCreated);
    // A name goes out also while its object is hidden: a part can label its whole, and a client
    // that keeps names would otherwise go on saying the old one.
    if (now.name != before.name)
        Send(object, QAccessible::NameChanged);
    if (!now.visible)
        return;
    if (now.description != before.description)
        Send(object, QAccessible::DescriptionChanged);
    if (now.text != before.text) {
        QAccessibleTextUpdateEvent event(object, 0, before.text, now.text);
        QAccessible::updateAccessibility(&event);
    }
    if (now.disabled != before.disabled) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(object, changed);
        QAccessible::updateAccessibility(&event);
    }
    if (now.value != before.value) {
        QAccessibleValueChangeEvent event(object, now.value);
        QAccessible::updateAccessibility(&event);
    }
}

// A client that comes (or comes back) reads everything afresh.
class ActivationWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override;
};

struct Tracker {
    // What clients were last told of each object; none when they have not been told anything yet.
    std::unordered_map<QAccessibleInterface*, std::optional<Shown>> told;
    bool sweepPending = false;
    ActivationWatch watch;
};

Tracker& Tracked()
{
    static Tracker tracker;
    return tracker;
}

// Clients learn which window is active only as it becomes active. The connection to the clients
// comes up from the event loop, so a window manager can activate the window first; that
// activation reached no client, and a screen reader that was waiting for the window would stay
// silent. The active window is told once more when the connection is up.
void TellActiveWindow()
{
    QWidget* window = QApplication::activeWindow();
    if (!window || !QAccessible::isActive())
        return;
    if (QAccessibleInterface* object = QAccessible::queryAccessibleInterface(window)) {
        QAccessible::State changed;
        changed.active = true;
        QAccessibleStateChangeEvent event(object, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ActivationWatch::accessibilityActiveChanged(bool active)
{
    for (auto& entry : Tracked().told)
        entry.second.reset();
    if (!active)
        return;
    CompleteAccessibleFaces();
    // Qt tells its observers before it has made what sends the events: from the event loop.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &TellActiveWindow, Qt::QueuedConnection);
}

std::vector<QAccessibleInterface*> TrackedObjects()
{
    std::vector<QAccessibleInterface*> objects;
    for (const auto& entry : Tracked().told)
        objects.push_back(entry.first);
    return objects;
}

// Reading an object can create further objects (its children), so entries are looked up afresh.
void Sweep()
{
    Tracker& tracker = Tracked();
    tracker.sweepPending = false;
    if (!QAccessible::isActive())
        return;
    for (QAccessibleInterface* object : TrackedObjects()) {
        const auto entry = tracker.told.find(object);
        if (entry == tracker.told.end() || !object->isValid())
            continue;
        const std::optional<Shown> before = std::move(entry->second);
        Shown now = Read(object);
        if (before)
            Report(object, *before, now);
        if (const auto again = tracker.told.find(object); again != tracker.told.end())
            again->second = std::move(now);
    }
}

} // namespace

void NoteAccessibleChange()
{
    if (!QAccessible::isActive())
        return;
    CompleteAccessibleFaces();
    Tracker& tracker = Tracked();
    if (tracker.sweepPending)
        return;
    // Objects not yet reported on start from what clients could read until this change.
    for (QAccessibleInterface* object : TrackedObjects()) {
        const auto entry = tracker.told.find(object);
        if (entry != tracker.told.end() && !entry->second && object->isValid()) {
            Shown before = Read(object);
            if (const auto again = tracker.told.find(object); again != tracker.told.end())
                again->second = std::move(before);
        }
    }
    tracker.sweepPending = true;
    QMetaObject::invokeMethod(QCoreApplication::instance(), &Sweep, Qt::QueuedConnection);
}

void WatchAccessibleClients() { QAccessible::installActivationObserver(&Tracked().watch); }

void TrackAccessible(QAccessibleInterface* object) { Tracked().told.emplace(object, std::nullopt); }

void UntrackAccessible(QAccessibleInterface* object) { Tracked().told.erase(object); }
