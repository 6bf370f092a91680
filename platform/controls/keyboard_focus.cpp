// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Moves the focus to the window where the toolkit would pass it on to another control, and
// drops keys aimed at controls the user cannot see.
#include "platform/controls/keyboard_focus.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool IsKeyEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

KeyboardFocus::KeyboardFocus(QWidget* window) : QObject(window), m_window(window)
{
    // Hides and key events of every control go past this filter; the window starts with the
    // focus on itself, so that its first activation gives it to no control.
    qApp->installEventFilter(this);
    m_window->setFocus(Qt::OtherFocusReason);
}

QWidget* KeyboardFocus::FocusOfWindow() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == m_window ? focus : m_window->focusWidget();
}

void KeyboardFocus::GiveFocusToWindow() { m_window->setFocus(Qt::OtherFocusReason); }

bool KeyboardFocus::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool key = IsKeyEvent(type);
    if ((!key && type != QEvent::Hide && type != QEvent::WindowActivate) || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != m_window)
        return false;
    if (key)
        return widget != m_window && (!widget->isVisible() || !widget->isEnabled());
    if (type == QEvent::WindowActivate) {
        // Sent before the toolkit picks the control that gets the focus back: where the last one
        // is gone, the window keeps it instead of the first control of the tab order.
        QWidget* focus = m_window->focusWidget();
        if (widget == m_window && (!focus || !focus->isVisible() || !focus->isEnabled()))
            GiveFocusToWindow();
        return false;
    }
    // A hide: sent before the toolkit would pass the focus on to the next control of the tab order.
    QWidget* focus = FocusOfWindow();
    if (widget != m_window && focus && focus != m_window && (focus == widget || widget->isAncestorOf(focus)))
        GiveFocusToWindow();
    return false;
}
