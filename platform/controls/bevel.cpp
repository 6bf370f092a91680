// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the etched frame in the system's button shadow and highlight colours.
#include "platform/controls/bevel.h"

#include "platform/controls/system_colours.h"

#include <QPainter>

Bevel::Bevel(QWidget* parent, QRect geometry) : GraphicControl(parent, AccessibleRole::Decoration) { setGeometry(geometry); }

// Two one-pixel rectangles, the highlight one pixel right of and below the shadow. Unscaled, each
// is four filled lines, the same pixels as the outline and far faster to draw; a scaled screen
// draws the pen's outline, which lies where the lines would not.
void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect frame(0, 0, width() - 2, height() - 2);
    const auto outline = [&](QRect rect, QColor colour) {
        if (devicePixelRatioF() != 1) {
            painter.setPen(colour);
            painter.drawRect(rect);
            return;
        }
        const int left = rect.left();
        const int top = rect.top();
        const int right = left + rect.width();
        const int bottom = top + rect.height();
        painter.fillRect(left, top, right - left + 1, 1, colour);
        painter.fillRect(left, bottom, right - left + 1, 1, colour);
        painter.fillRect(left, top, 1, bottom - top + 1, colour);
        painter.fillRect(right, top, 1, bottom - top + 1, colour);
    };
    outline(frame.translated(1, 1), kButtonHighlight);
    outline(frame, kButtonShadow);
}
