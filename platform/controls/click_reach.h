// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether a click could reach a control, decided as the mouse decides it.
#pragma once

class QWidget;

// True when some point of `control` has `control` (or `alsoCounts`, a label drawn on it) topmost
// under it in its shown window, as Qt's own hit test finds the receiver of a press, and no modal
// box holds the mouse.
bool ClickCanReach(const QWidget* control, const QWidget* alsoCounts = nullptr);
