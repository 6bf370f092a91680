// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the raised panel; presses on it stop here.
#include "platform/controls/panel.h"

#include "platform/controls/system_colours.h"

#include <QMouseEvent>
#include <QPainter>

Panel::Panel(QWidget* parent, QRect geometry) : Control(parent, ControlKind::Windowed, AccessibleRole::Group, TextDrawing::ByControl)
{
    setGeometry(geometry);
    // Qt no longer erases the background before a paint, so paintEvent has to cover the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent); // its face covers it
}

// Opaque labels without a colour of their own fill with this too, so they blend into the face.
QColor Panel::SurfaceColour() const { return kButtonFace; }

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), SurfaceColour());
    // Lines include their end points: a panel 100 wide has its right edge at x = 99.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(kButtonHighlight);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // Drawn after the highlight, so the shadow takes the top-right and bottom-left corners that
    // both edges share.
    painter.setPen(kButtonShadow);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, 0, right, bottom);
}

// An ignored mouse event would go on to the parent widget.
void Panel::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Panel::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Panel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
