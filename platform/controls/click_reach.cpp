// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hit-testing a control's area through its window, the centre first, then a grid over the rest.
#include "platform/controls/click_reach.h"

#include <QApplication>
#include <QWidget>
#include <vector>

namespace {

// Grid spacing in pixels: finer than any sliver of a control that another one leaves uncovered.
constexpr int kStep = 3;

// first, first + kStep, ... up to and including last
std::vector<int> Samples(int first, int last)
{
    std::vector<int> samples;
    for (int at = first; at < last; at += kStep)
        samples.push_back(at);
    samples.push_back(last);
    return samples;
}

} // namespace

bool ClickCanReach(const QWidget* control, const QWidget* alsoCounts)
{
    const QWidget* window = control->window();
    if (!control->isVisible() || !control->isEnabled() || !window->isEnabled())
        return false;
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != window)
        return false;
    const auto reaches = [&](QPoint point) {
        const QWidget* hit = window->childAt(control->mapTo(window, point));
        return hit && (hit == control || hit == alsoCounts);
    };
    const QRect area = control->rect();
    if (reaches(area.center()))
        return true;
    const std::vector<int> columns = Samples(area.left(), area.right());
    for (int y : Samples(area.top(), area.bottom()))
        for (int x : columns)
            if (reaches({x, y}))
                return true;
    return false;
}
