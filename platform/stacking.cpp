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
    // The windowed siblings lie on top, so they are the last widgets among the parent's children;
    // walking down from the top finds the lowest of them without asking every graphic control.
    const QObjectList& siblings = parent->children();
    QWidget* lowestWindowed = nullptr;
    for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
        auto* widget = qobject_cast<QWidget*>(siblings.at(i));
        if (!widget || widget == control)
            continue;
        if (!widget->property(kWindowed).toBool())
            break;
        lowestWindowed = widget;
    }
    if (lowestWindowed)
        control->stackUnder(lowestWindowed);
}
