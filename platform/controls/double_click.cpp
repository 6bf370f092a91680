// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Pairs left presses into double clicks across all graphic controls, as the system pairs them:
// a second press that follows the first within the double-click time and distance.
#include "platform/controls/double_click.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace {

struct LastPress {
    bool awaitingSecond = false;
    quint64 timestamp = 0;
    QPointF position;
};

LastPress g_last;

bool Close(const QPointF& a, const QPointF& b)
{
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return qAbs(a.x() - b.x()) <= distance && qAbs(a.y() - b.y()) <= distance;
}

} // namespace

PressKind ClassifyLeftPress(const QMouseEvent& press)
{
    const QPointF position = press.globalPosition();
    const quint64 timestamp = press.timestamp();
    const quint64 interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool second = g_last.awaitingSecond && timestamp >= g_last.timestamp &&
                        timestamp - g_last.timestamp < interval && Close(position, g_last.position);
    g_last = {!second, timestamp, position};
    return second ? PressKind::Second : PressKind::First;
}

void NoteDoubleClick(const QMouseEvent& event) { g_last = {false, event.timestamp(), event.globalPosition()}; }
