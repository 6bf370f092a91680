// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the etched frame in the system's button shadow and highlight colours.
#include "platform/bevel.h"

#include "platform/system_colours.h"

#include <QPainter>

Bevel::Bevel(QWidget* parent, QRect geometry) : GraphicControl(parent) { setGeometry(geometry); }

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame(0, 0, width() - 2, height() - 2);
    painter.setPen(kButtonHighlight);
    painter.drawRect(frame.translated(1, 1));
    painter.setPen(kButtonShadow);
    painter.drawRect(frame);
}
