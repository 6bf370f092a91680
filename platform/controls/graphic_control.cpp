// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Press, release and double-click rules of the graphic controls.
#include "platform/controls/graphic_control.h"

#include "platform/controls/double_click.h"
#include "platform/controls/error_handler.h"
#include "platform/pictures/device_pixels.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

GraphicControl::GraphicControl(QWidget* parent, AccessibleRole role)
    : Control(parent, ControlKind::Graphic, role, TextDrawing::ByControl)
{
}

void GraphicControl::SetPosition(int left, int top)
{
    if (pos() != QPoint(left, top))
        move(left, top);
}

bool GraphicControl::PressNow(Press press)
{
    if (press != Press::Click)
        return false;
    RunHandler(m_onClick);
    return true;
}

void GraphicControl::RunMouseDown(const QMouseEvent& event)
{
    // Only buttons still held count, should a release have gone elsewhere (a message box).
    m_down = (m_down & event.buttons()) | event.button();
    if (m_onMouseDown)
        RunHandler([&] { m_onMouseDown(event.button(), event.position().toPoint()); });
}

void GraphicControl::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_clickArmed = ClassifyLeftPress(*event) == PressKind::First;
    RunMouseDown(*event);
}

void GraphicControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    m_down &= event->buttons();
    if (event->button() != Qt::LeftButton || !m_clickArmed)
        return;
    m_clickArmed = false;
    if (rect().contains(event->position().toPoint()) && m_onClick)
        RunHandler(m_onClick);
}

// The second press of a double click, of any button: a mouse-down, and for the left button
// never a click.
void GraphicControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton) {
        m_clickArmed = false;
        NoteDoubleClick(*event);
    }
    if (m_down & event->button())
        return; // this control had the press itself, and its mouse-down has run
    RunMouseDown(*event);
}

void GraphicControl::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

QPoint DeviceOrigin(const QPainter& painter)
{
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    return {int(std::floor(origin.x() + 0.5)), int(std::floor(origin.y() + 0.5))};
}

void DrawDevicePixels(QPainter& painter, const QImage& pixels, QPoint at, QRect source)
{
    if (painter.deviceTransform().type() <= QTransform::TxScale &&
        CopyOntoDevice(painter, pixels, DeviceOrigin(painter) + at, source))
        return;
    // Drawn with a transform that only moves, the pixels are copied or blended as they are.
    const QTransform beyondWorld = painter.worldTransform().inverted() * painter.deviceTransform(); // the screen's scale and offset
    const QPoint origin = DeviceOrigin(painter);
    const QTransform world = painter.worldTransform(); // all the drawing changes: no whole save and restore
    painter.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * beyondWorld.inverted());
    painter.drawImage(QPointF(at), pixels, source.isEmpty() ? QRectF(pixels.rect()) : QRectF(source));
    painter.setWorldTransform(world);
}
