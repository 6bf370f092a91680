// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A timer whose ticks run its handler; enabling a running timer does not restart it.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
public:
    // `owner` (the window) owns the timer, as it owns its other controls.
    Timer(QObject* owner, int intervalMilliseconds, std::function<void()> onTimer);

    void SetEnabled(bool enabled);
    bool Enabled() const { return m_timer.isActive(); }

private:
    QTimer m_timer;
    std::function<void()> m_onTimer;
};
