// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The duties every control shares: stacking, the accessible object, and showing.
#include "platform/control.h"

#include "platform/accessible_control.h"
#include "platform/accessible_events.h"

void BeginControl(QWidget* control, ControlKind kind)
{
    StackNewControl(control, kind);
    InstallAccessibleFactory();
}

void EndControl(const QWidget* control) { ForgetAccessibleFace(control); }

void ShowControl(QWidget* control, bool shown)
{
    if (control->isHidden() == shown) {
        NoteAccessibleChange();
        control->setVisible(shown);
    }
}
