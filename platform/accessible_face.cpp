// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces given to controls, kept beside them until they are destroyed.
#include "platform/accessible_face.h"

#include "platform/accessible_control.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picture.h"
#include "platform/up_down.h"

#include <unordered_map>

namespace {

// Keeps one map from control to face, which setting and merging both change through Entry().
// Lookup prefers the map and otherwise falls back on a shared default chosen by the control's
// class, so a control needs an entry only when it differs from its default.
std::unordered_map<const QWidget*, AccessibleFace>& Faces()
{
    static std::unordered_map<const QWidget*, AccessibleFace> faces;
    return faces;
}

AccessibleFace WithRole(AccessibleRole role)
{
    AccessibleFace face;
    face.role = role;
    return face;
}

AccessibleFace& Entry(const QWidget* control)
{
    InstallAccessibleFactory();
    // A new entry starts from the class default, so a Label that is merely merged keeps its Text
    // role.
    const AccessibleFace* given = FaceOf(control);
    auto [entry, added] = Faces().try_emplace(control, given ? *given : AccessibleFace{});
    // Connected once per entry. Without the erasure, a later control at the same address would
    // inherit this face.
    if (added)
        QObject::connect(control, &QObject::destroyed, [control] { Faces().erase(control); });
    return entry->second;
}

} // namespace

void SetAccessibleFace(QWidget* control, AccessibleFace face)
{
    AccessibleFace& entry = Entry(control);
    // Membership outlives a change of face, so merging may come before or after; a whole set in
    // the argument is ignored.
    face.whole = entry.whole;
    entry = std::move(face);
    // Merging may insert into the map while `entry` is in use; references into an unordered_map
    // survive a rehash.
    if (entry.caption)
        MergeAccessible(entry.caption, control);
}

void MergeAccessible(const QWidget* part, QObject* whole) { Entry(part).whole = whole; }

const AccessibleFace* FaceOf(const QWidget* control)
{
    static const AccessibleFace text = WithRole(AccessibleRole::Text);
    static const AccessibleFace picture = WithRole(AccessibleRole::Picture);
    static const AccessibleFace decoration = WithRole(AccessibleRole::Decoration);
    static const AccessibleFace group = WithRole(AccessibleRole::Group);
    static const AccessibleFace spinButton = WithRole(AccessibleRole::SpinButton);
    if (const auto given = Faces().find(control); given != Faces().end())
        return &given->second;
    // The first match wins, so a derived class must be tested before its base.
    if (dynamic_cast<const Label*>(control))
        return &text;
    if (dynamic_cast<const Picture*>(control))
        return &picture;
    if (dynamic_cast<const GraphicControl*>(control))
        return &decoration;
    if (dynamic_cast<const Panel*>(control))
        return &group;
    if (dynamic_cast<const UpDown*>(control))
        return &spinButton;
    return nullptr;
}

QString AccessibleCaption(const QWidget* control, const AccessibleFace& face)
{
    if (face.caption)
        return face.caption->Caption();
    if (const auto* label = dynamic_cast<const Label*>(control))
        return label->Caption();
    return {};
}
