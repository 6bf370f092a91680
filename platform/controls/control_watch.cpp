// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The watcher in force, if any.
#include "platform/controls/control_watch.h"

namespace {

ControlWatch*& Watch()
{
    static ControlWatch* watch = nullptr;
    return watch;
}

} // namespace

void SetControlWatch(ControlWatch* watch) { Watch() = watch; }

void TellControlChanging()
{
    if (ControlWatch* watch = Watch())
        watch->Changing();
}

void TellControlGone(const QWidget* control)
{
    if (ControlWatch* watch = Watch())
        watch->Gone(control);
}
