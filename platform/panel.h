// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A raised panel: a windowed control in the system face colour with a one-pixel raised edge.
#pragma once

#include "platform/control.h"

class Panel : public Control<QWidget> {
public:
    Panel(QWidget* parent, QRect geometry);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
