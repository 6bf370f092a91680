// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the activation handler once per run, whatever activations follow.
#include "platform/controls/activation.h"

#include "platform/controls/error_handler.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

FirstActivation::FirstActivation(QWidget* window, std::function<void()> handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    window->installEventFilter(this);
}

void FirstActivation::RequestActivation(int fallbackMilliseconds)
{
    m_window->raise();
    m_window->activateWindow();
    // A window that is already active gets no further WindowActivate event, so the filter alone
    // would miss this case.
    if (m_window->isActiveWindow())
        RunOnce();
    QPointer<FirstActivation> self(this);
    // Not stopped when activation comes first: after an activation at 200 ms it still fires at
    // 1500, and RunOnce returns at once.
    QTimer::singleShot(fallbackMilliseconds, this, [self] {
        if (self)
            self->RunOnce();
    });
}

bool FirstActivation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        RunOnce();
    // The event is only observed; true would keep it from the window.
    return false;
}

void FirstActivation::RunOnce()
{
    if (m_hasRun)
        return;
    // Set before the handler runs, because a message box opened there spins an event loop in which
    // the fallback timer can re-enter RunOnce.
    m_hasRun = true;
    m_window->removeEventFilter(this);
    RunHandler(m_handler);
}
