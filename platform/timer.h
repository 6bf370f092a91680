// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A timer whose ticks run its handler; enabling a running timer does not restart it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class Timer {
public:
    Timer(int intervalMilliseconds, std::function<void()> onTimer);

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimer;
};
