// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard focus as the system keeps it: it never stays on a hidden or disabled control.
#pragma once

#include <QObject>

class QWidget;

// Watches one window. A control that is hidden (itself or with the panel that holds it) while it
// holds the focus hands it to the window itself, so that keys reach nothing;
// no key event ever reaches a hidden or disabled control; and when the window becomes active
// again, the focus goes back to the control that last held it only if it is still visible,
// otherwise it stays on the window (it never jumps to the first control of the tab order).
class KeyboardFocus : public QObject {
public:
    explicit KeyboardFocus(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's focus, or the control that gets it back when the window is active again.
    QWidget* FocusOfWindow() const;
    void GiveFocusToWindow();

    QWidget* m_window;
};
