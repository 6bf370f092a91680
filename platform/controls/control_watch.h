// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one watcher of the controls' changes, set by whoever keeps clients up to date with them
// (accessibility). The controls tell it through the calls below and never learn what it is; with
// no watcher set, telling costs nothing.
#pragma once

class QWidget;

class ControlWatch {
public:
    // Just before a control changes what it shows: a caption, its visibility, its position or
    // value, or a box that holds the mouse opens or closes.
    virtual void Changing() = 0;
    // A control is being destroyed.
    virtual void Gone(const QWidget* control) = 0;

protected:
    ~ControlWatch() = default;
};

// Puts `watch` (one that lives as long as the program) in place of the watcher in force.
void SetControlWatch(ControlWatch* watch);

// Called by the controls.
void TellControlChanging();
void TellControlGone(const QWidget* control);
