// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Stacking in creation order, with windowed controls above the pictures and labels of their parent.
#pragma once

class QWidget;

enum class ControlKind { Graphic, Windowed };

// Called by every control's constructor: a new graphic control goes above the earlier graphic
// controls of its parent but below every windowed one; a new windowed control goes on top.
void StackNewControl(QWidget* control, ControlKind kind);
