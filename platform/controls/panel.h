// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A raised panel: a windowed control in the system face colour with a one-pixel raised edge.
#pragma once

#include "platform/controls/control.h"
#include "platform/controls/surface.h"

class Panel : public Control<QWidget>, public Surface {
public:
    Panel(QWidget* parent, QRect geometry);

    QColor SurfaceColour() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
