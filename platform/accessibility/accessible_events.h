// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps accessibility clients up to date without their polling: once a handler has changed the
// controls, what each accessible object now shows is compared with what clients were last told,
// and every difference goes out as the event a client listens for.
#pragma once

class QAccessibleInterface;

// Called by a control just before it changes a caption, its visibility or its position. Does
// nothing while no accessibility client is active, so start-up without one pays nothing.
void NoteAccessibleChange();

// Follows accessibility clients coming and going; once, before the first control is made.
void WatchAccessibleClients();

// Our accessible objects are tracked while they live.
void TrackAccessible(QAccessibleInterface* object);
void UntrackAccessible(QAccessibleInterface* object);
