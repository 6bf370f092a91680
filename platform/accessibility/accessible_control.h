// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessible objects of the platform's controls, as accessibility clients read them: each
// control by its face (role, name, text, state), buttons with a press action and the spinner with
// its value and steps. The views of the edit fields and the list are met as Qt's line edit (with
// the field's text object, accessible_field.h) and Qt's list.
#pragma once

#include "platform/accessibility/accessible_face.h"

#include <QAccessible>

// Installs the factory that makes the controls' accessible objects and becomes the controls'
// watcher (control_watch.h), which keeps clients up to date and forgets the faces of controls
// that go; once, before the window's controls are made. Calling it again does nothing.
void InstallAccessibility();

// Drops the accessible object Qt made for `control` before it had a face (Qt 6.8 makes one for a
// window at its first change of title), so that the next query makes the platform's own.
void RenewAccessible(QWidget* control);

// The Qt role of a face's role.
QAccessible::Role QtRole(AccessibleRole role);
