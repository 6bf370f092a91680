// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The duties every control shares: stacking, telling the watcher, and showing.
#include "platform/controls/control.h"

#include "platform/controls/control_watch.h"

void BeginControl(QWidget* control, ControlKind kind) { StackNewControl(control, kind); }

void EndControl(const QWidget* control) { TellControlGone(control); }

void ShowControl(QWidget* control, bool shown)
{
    if (control->isHidden() == shown) {
        TellControlChanging();
        control->setVisible(shown);
    }
}
