// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The group and its accessible object, which covers the area of all its parts.
#include "platform/accessibility/accessible_group.h"

#include "platform/accessibility/accessible_control.h"
#include "platform/accessibility/accessible_events.h"

#include <QAccessibleObject>
#include <QWidget>

// Presents several widgets of one parent to accessibility clients as a single object. The group is
// a QObject child of that parent and keeps no list of its parts: they are found afresh, as the
// parent's child widgets whose face names this group as its whole. The accessible object keeps no
// copies either and asks the group at each query, so name, label and area follow later changes.
AccessibleGroup::AccessibleGroup(QWidget* parent, AccessibleRole role, LiveText name, LiveText description)
    : QObject(parent), m_role(role), m_name(std::move(name)), m_description(std::move(description))
{
    InstallAccessibility();
}

QWidget* AccessibleGroup::ParentWidget() const { return static_cast<QWidget*>(parent()); }

std::vector<const QWidget*> AccessibleGroup::Parts() const
{
    std::vector<const QWidget*> parts;
    // Only direct children are searched, so a part nested deeper is not found. The group itself is
    // among these children, and the widget test passes over it.
    for (const QObject* child : ParentWidget()->children())
        if (child->isWidgetType()) {
            const auto* widget = static_cast<const QWidget*>(child);
            if (const AccessibleFace* face = DescribedFace(widget); face && face->whole == this)
                parts.push_back(widget);
        }
    return parts;
}

namespace {

class GroupObject : public QAccessibleObject {
public:
    explicit GroupObject(AccessibleGroup* group) : QAccessibleObject(group) { TrackAccessible(this); }
    ~GroupObject() override { UntrackAccessible(this); }  // made only when a client asks for it

    QWindow* window() const override { return Parent()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Parent()); }
    // The group is a leaf: its parts are not offered as children, in step with the count of 0 and
    // index of -1 below.
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QtRole(Group()->Role()); }

    // Labelled by its first part that has a name of its own: a part that labels its whole.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        if (!(match & QAccessible::Label))
            return {};
        for (const QWidget* part : Group()->Parts())
            if (const AccessibleFace* face = DescribedFace(part); face && face->name)
                if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(part)))
                    return {{label, QAccessible::Label}};
        return {};
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return Group()->Name();
        if (kind == QAccessible::Description)
            return Group()->Description();
        return {};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Parent()->isVisible();
        state.offscreen = state.invisible;
        return state;
    }

    // The area of all its parts, shown or not: the group stays where its parts are drawn.
    QRect rect() const override
    {
        if (!Parent()->isVisible())
            return {};
        // A null rectangle adds nothing to a union, so the parent's origin is not drawn in. Parts
        // at (10,10) and (40,10), each 20 by 20, give (10,10) sized 50 by 20; with the parent at
        // (100,200) on screen, the result starts at (110,210).
        QRect area;
        for (const QWidget* part : Group()->Parts())
            area |= part->geometry();
        return area.translated(Parent()->mapToGlobal(QPoint(0, 0)));
    }

private:
    // The cast holds because the constructor accepts nothing but an AccessibleGroup.
    AccessibleGroup* Group() const { return static_cast<AccessibleGroup*>(object()); }
    QWidget* Parent() const { return Group()->ParentWidget(); }
};

} // namespace

QAccessibleInterface* NewAccessibleGroupObject(AccessibleGroup* group) { return new GroupObject(group); }
