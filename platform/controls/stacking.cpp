// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt stacks siblings in creation order; this keeps windowed controls above graphic ones.
#include "platform/controls/stacking.h"

#include "platform/controls/graphic_control.h"

#include <QWidget>

void StackNewControl(QWidget* control, ControlKind kind)
{
    if (kind == ControlKind::Windowed) {
        control->raise();
        return;
    }
    QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    // The windowed siblings (every widget that is not a graphic control) lie on top, so they are
    // the last widgets among the parent's children; walking down from the top finds the lowest of
    // them without asking every graphic control.
    const QObjectList& siblings = parent->children();
    QWidget* lowestWindowed = nullptr;
    for (qsizetype i = siblings.size() - 1; i >= 0; --i) {
        QObject* sibling = siblings.at(i);
        if (sibling == control || !sibling->isWidgetType())
            continue;
        if (dynamic_cast<GraphicControl*>(sibling))
            break;
        lowestWindowed = static_cast<QWidget*>(sibling);
    }
    if (lowestWindowed)
        control->stackUnder(lowestWindowed);
}
