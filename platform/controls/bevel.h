// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An etched rectangular frame: a shadow line with a highlight line one pixel right of and below it.
#pragma once

#include "platform/controls/graphic_control.h"

class Bevel : public GraphicControl {
public:
    Bevel(QWidget* parent, QRect geometry);

protected:
    void paintEvent(QPaintEvent* event) override;
};
