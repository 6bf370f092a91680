// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which left presses are the second press of a double click, by the system's time and distance.
#pragma once

class QMouseEvent;

enum class PressKind {
    First, // a press that may start a double click
    Second // the second press of a double click: a mouse-down, but no click
};

// Classifies one left-button press by its time and place after the previous one.
PressKind ClassifyLeftPress(const QMouseEvent& press);

// Qt paired a press into a double click: the next press starts afresh. Depending on the window
// system Qt reports such a second press as a press followed by a double-click event, or as the
// double-click event alone, to whichever control lies under the pointer by then.
void NoteDoubleClick(const QMouseEvent& event);
