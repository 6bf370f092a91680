// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// An up-down spinner: two arrows that step a position between two limits, without wrapping.
#pragma once

#include "platform/controls/control.h"

#include <QTimer>
#include <functional>

enum class SpinArrow { Up, Down };

class UpDown : public Control<QWidget> {
public:
    // The up arrow steps the position one step toward `max`, the down arrow toward `min`; with
    // min 200 and max 1 the up arrow lowers the number. Holding an arrow repeats the step.
    UpDown(QWidget* parent, QRect geometry, int min, int max, int position);

    // Runs after a press (or its repeat) has changed the position; a press at a limit runs nothing.
    void SetOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }

    int Position() const { return m_position; }
    // Sets the position from code; raises no event.
    void SetPosition(int position);
    // The limits as given: the down arrow steps toward `Min`, the up arrow toward `Max`.
    int Min() const { return m_min; }
    int Max() const { return m_max; }

    // Steps once, as one press and release on `arrow` does.
    void StepArrow(SpinArrow arrow);

    // Its position between its limits; a client's press raises or lowers it by one step, as the
    // arrow toward the higher or the lower limit does.
    std::optional<PresentedRange> Range() const override;
    bool PressNow(Press press) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    enum class Arrow { None, Up, Down };
    void Step();

    int m_min;
    int m_max;
    int m_position;
    Arrow m_pressed = Arrow::None;
    QTimer m_repeat;
    std::function<void()> m_onClick;
};
