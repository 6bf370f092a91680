// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The spinner: painting its two arrow buttons, stepping at a press, and repeating while held.
#include "platform/controls/up_down.h"

#include "platform/controls/control_watch.h"
#include "platform/controls/error_handler.h"
#include "platform/controls/system_colours.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kRepeatDelay = 400;    // milliseconds from the press to the first repeat
constexpr int kRepeatInterval = 100; // milliseconds between repeats

enum class Pointing { Up, Down };
enum class Edges { Raised, Sunken };

// One arrow button: a face with raised (or, while pressed, sunken) edges and a small triangle.
void PaintArrowButton(QPainter& painter, QRect button, Pointing pointing, Edges edges)
{
    const bool sunken = edges == Edges::Sunken;
    painter.fillRect(button, kButtonFace);
    const int left = button.left();
    const int top = button.top();
    const int right = button.right();
    const int bottom = button.bottom();
    painter.setPen(sunken ? kButtonShadow : kButtonHighlight);
    painter.drawLine(left, top, right, top);
    painter.drawLine(left, top, left, bottom);
    painter.setPen(sunken ? kButtonHighlight : kWindowText);
    painter.drawLine(left, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
    if (!sunken) {
        painter.setPen(kButtonShadow);
        painter.drawLine(left + 1, bottom - 1, right - 1, bottom - 1);
        painter.drawLine(right - 1, top + 1, right - 1, bottom - 1);
    }

    // A triangle of rows 1, 3 and 5 pixels wide, moved a pixel down and right while pressed.
    const int shift = sunken ? 1 : 0;
    const int centreX = left + button.width() / 2 - 1 + shift;
    const int middleY = top + button.height() / 2 - 1 + shift;
    for (int row = 0; row < 3; ++row) {
        const int y = pointing == Pointing::Up ? middleY - 1 + row : middleY + 1 - row;
        painter.fillRect(centreX - row, y, 2 * row + 1, 1, kWindowText);
    }
}

} // namespace

UpDown::UpDown(QWidget* parent, QRect geometry, int min, int max, int position)
    : Control(parent, ControlKind::Windowed, AccessibleRole::SpinButton, TextDrawing::ByControl), m_min(min), m_max(max), m_position(position)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setInterval(kRepeatDelay);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        // A release that never arrived (the control was hidden, or a message box took the
        // mouse) ends the repeat here instead of stepping on without end.
        if (!isVisible() || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            m_repeat.stop();
            m_pressed = Arrow::None;
            update();
            return;
        }
        m_repeat.setInterval(kRepeatInterval);
        Step();
    });
}

void UpDown::SetPosition(int position)
{
    const int bounded = qBound(qMin(m_min, m_max), position, qMax(m_min, m_max));
    if (bounded == m_position)
        return;
    TellControlChanging();
    m_position = bounded;
}

void UpDown::Step()
{
    if (m_pressed != Arrow::None)
        StepArrow(m_pressed == Arrow::Up ? SpinArrow::Up : SpinArrow::Down);
}

void UpDown::StepArrow(SpinArrow arrow)
{
    const int target = arrow == SpinArrow::Up ? m_max : m_min;
    if (m_position == target)
        return;
    TellControlChanging();
    m_position += target > m_position ? 1 : -1;
    RunHandler(m_onClick);
}

std::optional<PresentedRange> UpDown::Range() const
{
    return PresentedRange{m_position, qMin(m_min, m_max), qMax(m_min, m_max)};
}

// The up arrow steps toward Max, however the limits are ordered.
bool UpDown::PressNow(Press press)
{
    if (press == Press::Click)
        return false;
    const bool upRaises = m_max > m_min;
    StepArrow((press == Press::Raise) == upRaises ? SpinArrow::Up : SpinArrow::Down);
    return true;
}

void UpDown::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = event->position().y() < height() / 2 ? Arrow::Up : Arrow::Down;
    update();
    m_repeat.start(kRepeatDelay);
    Step();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_repeat.stop();
    m_pressed = Arrow::None;
    update();
}

// Qt hands widgets the second press of a double click as this event instead of a press.
void UpDown::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void UpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    PaintArrowButton(painter, QRect(0, 0, width(), half), Pointing::Up,
                     m_pressed == Arrow::Up ? Edges::Sunken : Edges::Raised);
    PaintArrowButton(painter, QRect(0, half, width(), height() - half), Pointing::Down,
                     m_pressed == Arrow::Down ? Edges::Sunken : Edges::Raised);
}
