// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A control that others lie on (the window, a panel), in a colour of its own that it paints
// itself. An opaque label on it takes that colour unless it is given one. The colour is not set
// in the control's palette: Qt resolves a parent's palette and font again for every child made on
// it, which made the start-up of 130 controls 0.7 million instructions dearer.
#pragma once

#include <QColor>

class Surface {
public:
    virtual QColor SurfaceColour() const = 0;

protected:
    ~Surface() = default;
};
