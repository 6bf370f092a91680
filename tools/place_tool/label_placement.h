// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Places the number labels of the map's marks so that none hides another label or a mark.
#pragma once

#include "tools/place_tool/worksheet_geometry.h"

#include <span>
#include <vector>

struct PageBox {
    double left;
    double top;
    double right;
    double bottom;
};

struct LabelSize {
    double width;
    double height;
};

struct PlacedLabel {
    PageBox box;
    bool leader = false;  // set when the label stands away from its mark, joined by a line
    PagePoint leaderFrom{}; // on the mark's edge
    PagePoint leaderTo{};   // on the label's edge
};

// A label for each mark (same order): round marks of `markRadius` at `marks`, labels of
// `sizes`, all inside `area`. Greedy and deterministic: the most crowded marks first, each label
// at the first free spot of a fixed sequence, beside its mark and then further out with a leader.
// A spot is free when its label and leader keep clear of every mark, label and leader placed.
// Where no spot is free, the one that covers least is taken.
std::vector<PlacedLabel> PlaceLabels(std::span<const PagePoint> marks, std::span<const LabelSize> sizes,
                                     const PageBox& area, double markRadius);

// True when two boxes share more than an edge.
bool BoxesOverlap(const PageBox& a, const PageBox& b);

// The shortest distance from a point to a box; 0 inside it.
double DistanceToBox(PagePoint point, const PageBox& box);
