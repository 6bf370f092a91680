// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks go through the handler wrapper like every other event.
#include "platform/controls/timer.h"

#include "platform/controls/error_handler.h"

Timer::Timer(QObject* owner, int intervalMilliseconds, std::function<void()> onTimer)
    : QObject(owner), m_onTimer(std::move(onTimer))
{
    m_timer.setInterval(intervalMilliseconds);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { RunHandler(m_onTimer); });
}

void Timer::SetEnabled(bool enabled)
{
    if (enabled == m_timer.isActive())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}
