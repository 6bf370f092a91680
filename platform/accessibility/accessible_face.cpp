// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces given to controls, kept until the controls are destroyed.
#include "platform/accessibility/accessible_face.h"

#include "platform/accessibility/accessible_control.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <unordered_map>
#include <vector>

namespace {

std::unordered_map<const QWidget*, AccessibleFace>& Faces()
{
    static std::unordered_map<const QWidget*, AccessibleFace> faces = [] {
        std::unordered_map<const QWidget*, AccessibleFace> empty;
        empty.reserve(128); // a window's worth, grown at once rather than step by step
        return empty;
    }();
    return faces;
}

AccessibleFace WithRole(AccessibleRole role)
{
    AccessibleFace face;
    face.role = role;
    return face;
}

// The face of a platform control's default role, until its window gives it one; none for a
// control that keeps Qt's object and for any other widget.
const AccessibleFace* DefaultFace(const QWidget* control)
{
    static const auto faces = [] {
        std::array<AccessibleFace, kAccessibleRoleCount> all;
        for (int role = 0; role < kAccessibleRoleCount; ++role)
            all[size_t(role)] = WithRole(AccessibleRole(role));
        return all;
    }();
    const PresentedControl* platformControl = PresentedOf(control);
    if (!platformControl)
        return nullptr;
    return &faces[size_t(platformControl->DefaultRole())];
}

// The entry of `control`, made by its kind's default if it has none yet. The platform's controls
// forget their faces as they are destroyed; a window's is dropped when it goes.
AccessibleFace& Entry(const QWidget* control)
{
    if (const auto given = Faces().find(control); given != Faces().end())
        return given->second;
    InstallAccessibility();
    if (control->isWindow())
        QObject::connect(control, &QObject::destroyed, [control] { ForgetAccessibleFace(control); });
    const AccessibleFace* platformDefault = DefaultFace(control);
    return Faces().emplace(control, platformDefault ? *platformDefault : AccessibleFace{}).first->second;
}

struct Waiting {
    QPointer<QWidget> window;
    std::function<void()> describe;
};

std::vector<Waiting>& WaitingDescriptions()
{
    static std::vector<Waiting> waiting;
    return waiting;
}

} // namespace

void DescribeWhenAsked(QWidget* window, std::function<void()> describe)
{
    SetAccessibleFace(window, WithRole(AccessibleRole::Window));
    RenewAccessible(window);
    std::vector<Waiting>& waiting = WaitingDescriptions();
    std::erase_if(waiting, [](const Waiting& entry) { return !entry.window; });
    waiting.push_back({window, std::move(describe)});
}

void CompleteAccessibleFaces()
{
    if (WaitingDescriptions().empty())
        return;
    const std::vector<Waiting> waiting = std::exchange(WaitingDescriptions(), {});
    for (const Waiting& entry : waiting)
        if (entry.window)
            entry.describe();
}

void SetAccessibleFace(QWidget* control, AccessibleFace face)
{
    AccessibleFace& entry = Entry(control);
    face.whole = entry.whole;
    entry = std::move(face);
    if (entry.caption)
        MergeAccessible(entry.caption, control);
}

void MergeAccessible(const QWidget* part, QObject* whole) { Entry(part).whole = whole; }

void ForgetAccessibleFace(const QWidget* control) { Faces().erase(control); }

bool PresentedByPlatform(const QWidget* control) { return Faces().count(control) || DefaultFace(control); }

const AccessibleFace* DescribedFace(const QWidget* control)
{
    CompleteAccessibleFaces();
    if (const auto given = Faces().find(control); given != Faces().end())
        return &given->second;
    return DefaultFace(control);
}

QString AccessibleCaption(const QWidget* control, const AccessibleFace& face)
{
    const PresentedControl* drawing = PresentedOf(face.caption ? face.caption : control);
    return drawing ? drawing->PresentedText() : QString();
}
