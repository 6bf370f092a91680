// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Several controls that an accessibility client meets as one object, such as the stage pictures
// of a drawing that grows: present as long as its parent is, whichever of its parts are shown.
#pragma once

#include "platform/accessibility/accessible_face.h"

#include <QObject>
#include <vector>

class QAccessibleInterface;

class AccessibleGroup : public QObject {
public:
    // The group's parts are merged into it with MergeAccessible; it takes their place among the
    // parent's accessible objects, where the first of them lies.
    AccessibleGroup(QWidget* parent, AccessibleRole role, LiveText name, LiveText description);

    QWidget* ParentWidget() const;
    AccessibleRole Role() const { return m_role; }
    QString Name() const { return m_name ? m_name() : QString(); }
    QString Description() const { return m_description ? m_description() : QString(); }
    // The controls merged into the group, in creation order.
    std::vector<const QWidget*> Parts() const;

private:
    AccessibleRole m_role;
    LiveText m_name;
    LiveText m_description;
};

// The accessible object of `group`, made by the factory.
QAccessibleInterface* NewAccessibleGroupObject(AccessibleGroup* group);
