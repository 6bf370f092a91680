// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt stacks siblings in creation order; this keeps windowed controls above graphic ones.
#include "platform/stacking.h"

#include <QWidget>

namespace {
const char* const kWindowed = "vendrimoWindowed";
}

void StackNewControl(QWidget* control, ControlKind kind)
{
    if (kind == ControlKind::Windowed) {
        control->setProperty(kWindowed, true);
        control->raise();
        return;
    }
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    for (QObject* sibling : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(sibling);
        if (widget && widget != control && widget->property(kWindowed).toBool()) {
            control->stackUnder(widget); // the lowest windowed sibling
            return;
        }
    }
}
