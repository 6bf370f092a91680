// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's activation event, delivered once: the first time the window becomes active.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class FirstActivation : public QObject {
public:
    // Watches `window` and runs `handler` (through the handler wrapper) at its first activation.
    FirstActivation(QWidget* window, std::function<void()> handler);

    // Asks the window system to make the shown window active. Some X desktops (no window
    // manager, or one that refuses focus to new windows) never activate a new window; after
    // `fallbackMilliseconds` the handler then runs as if it had been.
    void RequestActivation(int fallbackMilliseconds = 1500);

    bool HasRun() const { return m_hasRun; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunOnce();

    QWidget* m_window;
    std::function<void()> m_handler;
    bool m_hasRun = false;
};
