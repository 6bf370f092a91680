// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Greedy label placement: a fixed sequence of spots around each mark, the first free one wins.
#include "tools/place_tool/label_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

constexpr double kClearance = 1.2; // points between a label and another label or a leader
constexpr double kOtherMarkClearance = 2.0; // points between a label and a mark not its own, so
                                            // that each number is plainly nearest its own mark
constexpr double kBesideGap = 0.9; // points between a mark and a label right beside it
constexpr double kOwnMarkClearance = 0.5; // less than the gap beside it
constexpr double kCrowdRadius = 24.0; // marks closer than this to a mark crowd it

// Distances of the spots away from the mark, nearest first, and their directions per distance.
constexpr double kLeaderDistances[] = {7, 10, 14, 19, 25, 32, 40, 49, 59, 70, 82, 96, 112};
constexpr int kDirections = 24;

// The weights of what a spot covers or crosses, for choosing among spots none of which is free.
constexpr int kOffTheMap = 100000;
constexpr int kOverLabel = 1000;
constexpr int kOverMark = 300;
constexpr int kOverLeader = 30;
constexpr int kLeaderOverMark = 3;
constexpr int kLeaderOverLeader = 1;

struct Segment {
    PagePoint from;
    PagePoint to;
};

PageBox Grown(const PageBox& box, double by)
{
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

double Distance(PagePoint a, PagePoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

double DistanceToSegment(PagePoint point, const Segment& segment)
{
    const double dx = segment.to.x - segment.from.x;
    const double dy = segment.to.y - segment.from.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0
                                  : std::clamp(((point.x - segment.from.x) * dx + (point.y - segment.from.y) * dy) / length2,
                                               0.0, 1.0);
    return Distance(point, {segment.from.x + t * dx, segment.from.y + t * dy});
}

// Liang-Barsky: whether any part of the segment lies inside the box.
bool SegmentMeetsBox(const Segment& segment, const PageBox& box)
{
    const double dx = segment.to.x - segment.from.x;
    const double dy = segment.to.y - segment.from.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {segment.from.x - box.left, box.right - segment.from.x, segment.from.y - box.top,
                        box.bottom - segment.from.y};
    double enter = 0;
    double leave = 1;
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    return enter < leave;
}

double Cross(PagePoint o, PagePoint a, PagePoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool SegmentsCross(const Segment& a, const Segment& b)
{
    return Cross(a.from, a.to, b.from) * Cross(a.from, a.to, b.to) < 0 &&
           Cross(b.from, b.to, a.from) * Cross(b.from, b.to, a.to) < 0;
}

PagePoint NearestInBox(PagePoint point, const PageBox& box)
{
    return {std::clamp(point.x, box.left, box.right), std::clamp(point.y, box.top, box.bottom)};
}

// The spots a mark's label may take, in the order they are tried; those with a leader start in
// the direction `away` (radians, clockwise from the right) and turn from it step by step.
std::vector<PlacedLabel> Spots(PagePoint mark, LabelSize size, double radius, double away)
{
    const double w = size.width;
    const double h = size.height;
    const double side = radius + kBesideGap;
    const double corner = radius * std::numbers::sqrt2 / 2 + kBesideGap;
    const double x = mark.x;
    const double y = mark.y;
    std::vector<PlacedLabel> spots = {
        {{x + side, y - h / 2, x + side + w, y + h / 2}},                 // right
        {{x + corner, y - corner - h, x + corner + w, y - corner}},       // upper right
        {{x + corner, y + corner, x + corner + w, y + corner + h}},       // lower right
        {{x - side - w, y - h / 2, x - side, y + h / 2}},                 // left
        {{x - corner - w, y - corner - h, x - corner, y - corner}},       // upper left
        {{x - corner - w, y + corner, x - corner, y + corner + h}},       // lower left
        {{x - w / 2, y - side - h, x + w / 2, y - side}},                 // above
        {{x - w / 2, y + side, x + w / 2, y + side + h}},                 // below
    };
    for (const double distance : kLeaderDistances) {
        // Away first, then alternately a step anticlockwise and a step clockwise from it.
        for (int step = 0; step < kDirections; ++step) {
            const int turn = (step + 1) / 2 * (step % 2 == 1 ? -1 : 1);
            const double angle = away + turn * 2 * std::numbers::pi / kDirections;
            const double ux = std::cos(angle);
            const double uy = std::sin(angle);
            const double cx = x + ux * (distance + w / 2);
            const double cy = y + uy * (distance + h / 2);
            PlacedLabel spot{{cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2}, true};
            spot.leaderTo = NearestInBox(mark, spot.box);
            const double length = Distance(mark, spot.leaderTo);
            spot.leaderFrom = {x + (spot.leaderTo.x - x) / length * radius,
                               y + (spot.leaderTo.y - y) / length * radius};
            spots.push_back(spot);
        }
    }
    return spots;
}

class Placer {
public:
    Placer(std::span<const PagePoint> marks, const PageBox& area, double radius)
        : m_marks(marks), m_area(area), m_radius(radius)
    {
    }

    // How badly the spot would cover or cross the marks, labels and leaders; 0 when it is free.
    // A hidden number is worst, then a covered mark; a leader across a mark or another leader
    // harms least.
    int Conflicts(const PlacedLabel& spot, std::size_t own) const
    {
        const PageBox clear = Grown(spot.box, kClearance);
        int conflicts = 0;
        if (spot.box.left < m_area.left || spot.box.top < m_area.top || spot.box.right > m_area.right ||
            spot.box.bottom > m_area.bottom)
            conflicts += kOffTheMap;
        const Segment leader{spot.leaderFrom, spot.leaderTo};
        for (std::size_t mark = 0; mark < m_marks.size(); ++mark) {
            const double clearance = mark == own ? kOwnMarkClearance : kOtherMarkClearance;
            if (DistanceToBox(m_marks[mark], spot.box) < m_radius + clearance)
                conflicts += kOverMark;
            if (spot.leader && mark != own && DistanceToSegment(m_marks[mark], leader) < m_radius + kClearance)
                conflicts += kLeaderOverMark;
        }
        for (const PlacedLabel& placed : m_placed) {
            if (BoxesOverlap(clear, placed.box))
                conflicts += kOverLabel;
            if (placed.leader && SegmentMeetsBox({placed.leaderFrom, placed.leaderTo}, clear))
                conflicts += kOverLeader;
            if (spot.leader && SegmentMeetsBox(leader, Grown(placed.box, kClearance)))
                conflicts += kOverLeader;
            if (spot.leader && placed.leader && SegmentsCross(leader, {placed.leaderFrom, placed.leaderTo}))
                conflicts += kLeaderOverLeader;
        }
        return conflicts;
    }

    void Keep(const PlacedLabel& label) { m_placed.push_back(label); }

private:
    std::span<const PagePoint> m_marks;
    PageBox m_area;
    double m_radius;
    std::vector<PlacedLabel> m_placed;
};

// The direction from the marks crowding a mark towards it, in which a leader most likely
// finds room; to the right for a mark with none around it.
double AwayFromCrowd(std::span<const PagePoint> marks, std::size_t mark)
{
    double x = 0;
    double y = 0;
    for (const PagePoint& other : marks) {
        const double distance = Distance(marks[mark], other);
        if (distance > 0 && distance < kCrowdRadius) {
            x += (marks[mark].x - other.x) / distance;
            y += (marks[mark].y - other.y) / distance;
        }
    }
    return x == 0 && y == 0 ? 0 : std::atan2(y, x);
}

// The marks in the order they are labelled: those with most marks around them first.
std::vector<std::size_t> CrowdedFirst(std::span<const PagePoint> marks)
{
    std::vector<int> crowd(marks.size(), 0);
    for (std::size_t a = 0; a < marks.size(); ++a)
        for (std::size_t b = 0; b < marks.size(); ++b)
            crowd[a] += a != b && Distance(marks[a], marks[b]) < kCrowdRadius;
    std::vector<std::size_t> order(marks.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return crowd[a] > crowd[b]; });
    return order;
}

} // namespace

bool BoxesOverlap(const PageBox& a, const PageBox& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double DistanceToBox(PagePoint point, const PageBox& box) { return Distance(point, NearestInBox(point, box)); }

std::vector<PlacedLabel> PlaceLabels(std::span<const PagePoint> marks, std::span<const LabelSize> sizes,
                                     const PageBox& area, double markRadius)
{
    std::vector<PlacedLabel> labels(marks.size());
    Placer placer(marks, area, markRadius);
    for (const std::size_t mark : CrowdedFirst(marks)) {
        const std::vector<PlacedLabel> spots =
            Spots(marks[mark], sizes[mark], markRadius, AwayFromCrowd(marks, mark));
        std::size_t best = 0;
        double fewest = -1;
        for (std::size_t spot = 0; spot < spots.size() && fewest != 0; ++spot) {
            const int conflicts = placer.Conflicts(spots[spot], mark);
            // Among spots that are not free, a shorter leader is the better.
            const double score =
                conflicts == 0 ? 0 : conflicts + Distance(spots[spot].leaderFrom, spots[spot].leaderTo) / 100;
            if (fewest < 0 || score < fewest)
                best = spot, fewest = score;
        }
        labels[mark] = spots[best];
        placer.Keep(spots[best]);
    }
    return labels;
}
