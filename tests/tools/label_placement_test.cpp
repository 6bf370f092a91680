// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Label placement: beside a free mark, inside the map at its edge, and led away from a crowd.
#include "tools/place_tool/label_placement.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kRadius = 2.2;
constexpr PageBox kArea = {0, 0, 200, 200};
constexpr LabelSize kSize = {12, 8};

double Distance(PagePoint a, PagePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

} // namespace

TEST(LabelPlacement, AFreeMarkHasItsLabelRightBesideIt)
{
    const PagePoint mark = {100, 100};
    const std::vector<PlacedLabel> labels = PlaceLabels({&mark, 1}, {&kSize, 1}, kArea, kRadius);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_FALSE(labels[0].leader);
    EXPECT_GT(labels[0].box.left, mark.x + kRadius);
    EXPECT_LT(labels[0].box.left, mark.x + kRadius + 2);
    EXPECT_DOUBLE_EQ(labels[0].box.right - labels[0].box.left, kSize.width);
    EXPECT_DOUBLE_EQ((labels[0].box.top + labels[0].box.bottom) / 2, mark.y);
}

TEST(LabelPlacement, LabelsStayInsideTheMapAtItsEdges)
{
    const std::vector<PagePoint> marks = {{198, 100}, {100, 1}, {2, 199}};
    const std::vector<LabelSize> sizes(marks.size(), kSize);
    for (const PlacedLabel& label : PlaceLabels(marks, sizes, kArea, kRadius)) {
        EXPECT_FALSE(label.leader);
        EXPECT_GE(label.box.left, kArea.left);
        EXPECT_GE(label.box.top, kArea.top);
        EXPECT_LE(label.box.right, kArea.right);
        EXPECT_LE(label.box.bottom, kArea.bottom);
    }
}

TEST(LabelPlacement, CrowdedMarksGetLeadersAndNoLabelHidesAnother)
{
    // Six marks on one spot, and a tight ring of eight around another.
    std::vector<PagePoint> marks(6, PagePoint{60, 60});
    for (int k = 0; k < 8; ++k)
        marks.push_back({140 + 5 * std::cos(k * 0.785398), 140 + 5 * std::sin(k * 0.785398)});
    const std::vector<LabelSize> sizes(marks.size(), kSize);
    const std::vector<PlacedLabel> labels = PlaceLabels(marks, sizes, kArea, kRadius);
    ASSERT_EQ(labels.size(), marks.size());
    int led = 0;
    for (std::size_t a = 0; a < labels.size(); ++a) {
        for (std::size_t b = a + 1; b < labels.size(); ++b)
            EXPECT_FALSE(BoxesOverlap(labels[a].box, labels[b].box)) << a << " and " << b;
        for (const PagePoint& mark : marks)
            EXPECT_GT(DistanceToBox(mark, labels[a].box), kRadius) << a;
        if (!labels[a].leader)
            continue;
        led += a < 6;
        // The leader runs from the edge of its own mark to the edge of its label.
        EXPECT_NEAR(Distance(labels[a].leaderFrom, marks[a]), kRadius, 1e-9) << a;
        EXPECT_NEAR(DistanceToBox(labels[a].leaderTo, labels[a].box), 0, 1e-9) << a;
        EXPECT_NEAR(DistanceToBox(marks[a], labels[a].box), Distance(marks[a], labels[a].leaderTo), 1e-9) << a;
    }
    EXPECT_GE(led, 5) << "all but one of the marks on the shared spot";
}
