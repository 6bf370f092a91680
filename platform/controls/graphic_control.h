// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The common base of pictures, labels and the frame: drawn on the parent's surface, and taking
// every mouse event that lands in its rectangle, see-through pixels included.
#pragma once

#include "platform/controls/control.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

using ClickHandler = std::function<void()>;
using MouseDownHandler = std::function<void(Qt::MouseButton button, QPoint position)>;

class GraphicControl : public Control<QWidget> {
public:
    // `role`: what a screen reader meets it as until its window describes it.
    GraphicControl(QWidget* parent, AccessibleRole role);

    // Runs at the release of the left button on this control, pressed here, pointer still inside;
    // never for the second press of a double click.
    void SetOnClick(ClickHandler handler) { m_onClick = std::move(handler); }

    // Runs at the press of any button, the second press of a double click included.
    void SetOnMouseDown(MouseDownHandler handler) { m_onMouseDown = std::move(handler); }

    // Moving it to where it is changes nothing.
    void SetPosition(int left, int top);

    // A click pressed by a client runs the click's handler.
    bool PressNow(Press press) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void RunMouseDown(const QMouseEvent& event);

    ClickHandler m_onClick;
    MouseDownHandler m_onMouseDown;
    Qt::MouseButtons m_down;   // the buttons that went down on this control and are still down
    bool m_clickArmed = false; // the left button's press may become a click
};

// Draws `pixels`, made for the device pixels of the painter's screen, one to one onto them, from
// the device pixel nearest to the painter's origin. Where the origin lies between two device
// pixels (a control at an odd place on a screen of 125 %), stretching the pixels over the
// fraction would drop or repeat a row or a column somewhere, and each Qt version drops another.
// `at` and `source` (all of `pixels` if empty) in device pixels.
void DrawDevicePixels(QPainter& painter, const QImage& pixels, QPoint at = QPoint(), QRect source = QRect());

// The device pixel nearest to the painter's origin, where DrawDevicePixels puts pixel (0, 0).
QPoint DeviceOrigin(const QPainter& painter);
