// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The system colours the controls are drawn in, fixed so that every machine shows the same.
#pragma once

#include <QColor>

inline const QColor kButtonFace(240, 240, 240);
inline const QColor kButtonShadow(160, 160, 160);
inline const QColor kButtonHighlight(255, 255, 255);
inline const QColor kWindowText(0, 0, 0);
inline const QColor kWindowColour(255, 255, 255);
