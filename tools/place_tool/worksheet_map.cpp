// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the map's shapes in drawing order, strokes the coasts, then the marks, leaders and labels.
#include "tools/place_tool/worksheet_map.h"

#include "tools/place_tool/map_outlines.h"
#include "tools/place_tool/worksheet_fonts.h"

#include <numbers>
#include <string>

namespace {

// Draws page 1's map of the Netherlands as vectors, with a numbered mark for each asked place.
// DrawMap paints in layers, later ones covering earlier: the country, the frame, the marks, the
// leaders and last the numbers in their labels. It calls LayOutMarks for the positions, and both
// take their font from SetNumberFont, so a label fits the number drawn in it. Shapes and marks
// alike reach the page through PageFromGrid with the same frame, which keeps them in register.
struct Colour {
    double red;
    double green;
    double blue;
};

constexpr Colour Rgb(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }

// Both palettes fill this by position and every field has the same type, so reordering the fields
// would swap colours without a compile error.
struct MapColours {
    Colour sea;
    Colour land;
    Colour neighbour;
    Colour coast;
    Colour markFill;
    Colour markEdge;
    Colour ink; // frame, leaders, label edges and numbers
};

// The game's map picture's sea, land and marks (tools/map/make_map.py), with its neighbours'
// dark red lightened to a tint that takes little ink.
constexpr MapColours kGameColours = {Rgb(153, 179, 204), Rgb(198, 212, 162), Rgb(230, 204, 204), Rgb(96, 112, 84),
                                     Rgb(235, 139, 140), Rgb(38, 31, 28),    Rgb(38, 31, 28)};
constexpr MapColours kGreyColours = {Rgb(232, 232, 232), Rgb(255, 255, 255), Rgb(200, 200, 200), Rgb(90, 90, 90),
                                     Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(0, 0, 0)};

constexpr double kCoastWidth = 0.35;
constexpr double kMarkEdgeWidth = 0.7;
constexpr double kLeaderWidth = 0.5;
constexpr double kLabelEdgeWidth = 0.4;
constexpr double kLabelPadding = 1.1; // between a number's ink and its label's edge
constexpr double kDamWidthInPicturePixels = 2;

void SetColour(cairo_t* cr, const Colour& colour) { cairo_set_source_rgb(cr, colour.red, colour.green, colour.blue); }

PageBox FrameBox(const MapFrame& frame) { return {frame.left, frame.top, frame.Right(), frame.Bottom()}; }

// Only adds the shape to the current path, so the caller can fill one shape alone or gather many
// for a single stroke. A dam stays an open line; other shapes become closed rings.
void TraceShape(cairo_t* cr, const MapFrame& frame, const MapShape& shape)
{
    bool first = true;
    for (const RdPoint point : ShapePoints(shape)) {
        const PagePoint page = PageFromGrid(frame, {double(point.x), double(point.y)});
        if (first)
            cairo_move_to(cr, page.x, page.y);
        else
            cairo_line_to(cr, page.x, page.y);
        first = false;
    }
    if (shape.surface != MapSurface::Dam)
        cairo_close_path(cr);
}

void DrawCountry(cairo_t* cr, const MapFrame& frame, const MapColours& colours)
{
    cairo_rectangle(cr, frame.left, frame.top, frame.width, frame.Height());
    cairo_clip_preserve(cr);
    SetColour(cr, colours.sea);
    cairo_fill(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const MapShape& shape : MapShapes()) {
        if (shape.surface == MapSurface::Dam)
            continue;
        // Each shape is filled by itself in list order: water is painted in the sea colour over
        // land that came earlier, so the order of MapShapes() matters.
        TraceShape(cr, frame, shape);
        SetColour(cr, shape.surface == MapSurface::Neighbour ? colours.neighbour
                      : shape.surface == MapSurface::Land    ? colours.land
                                                             : colours.sea);
        cairo_fill(cr);
    }
    // Coasts and borders over every fill, so that a neighbour's ring does not hide a Dutch edge.
    cairo_set_line_width(cr, kCoastWidth);
    SetColour(cr, colours.coast);
    for (const MapShape& shape : MapShapes())
        if (shape.surface != MapSurface::Dam)
            TraceShape(cr, frame, shape);
    cairo_stroke(cr);
    // The dams, which the coast data lacks, as land across the water.
    cairo_set_line_width(cr, kDamWidthInPicturePixels * frame.width / kMapPictureWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, colours.land);
    for (const MapShape& shape : MapShapes())
        if (shape.surface == MapSurface::Dam)
            TraceShape(cr, frame, shape);
    cairo_stroke(cr);
    // The clip would cut off the outer half of the frame's stroke and parts of marks near the
    // edge. This drops a caller's clip too, until DrawMap's cairo_restore brings it back.
    cairo_reset_clip(cr);
}

void SetNumberFont(cairo_t* cr) { UseFont(cr, FontWeight::Bold, kNumberSize); }

} // namespace

MapMarks LayOutMarks(std::span<const AskedPlace> places, const MapFrame& frame)
{
    MapMarks laidOut;
    std::vector<LabelSize> sizes;
    // Measuring text needs a context but no page, so a one-pixel surface will do; the unhinted
    // font measures the same on the PDF.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    SetNumberFont(cr);
    for (const AskedPlace& place : places) {
        laidOut.marks.push_back(PageFromGrid(frame, MarkerGridPoint(place.left, place.top)));
        cairo_text_extents_t ink;
        cairo_text_extents(cr, std::to_string(place.number).c_str(), &ink);
        sizes.push_back({ink.width + 2 * kLabelPadding, ink.height + 2 * kLabelPadding});
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    laidOut.labels = PlaceLabels(laidOut.marks, sizes, FrameBox(frame), kMarkRadius);
    return laidOut;
}

void DrawMap(cairo_t* cr, std::span<const AskedPlace> places, const MapFrame& frame, Palette palette)
{
    const MapColours& colours = palette == Palette::Grey ? kGreyColours : kGameColours;
    cairo_save(cr);
    DrawCountry(cr, frame, colours);
    cairo_set_line_width(cr, 0.8);
    SetColour(cr, colours.ink);
    cairo_rectangle(cr, frame.left, frame.top, frame.width, frame.Height());
    cairo_stroke(cr);

    const MapMarks laidOut = LayOutMarks(places, frame);
    for (const PagePoint& mark : laidOut.marks) {
        // Without a new sub-path, cairo_arc would draw a line from the end of the previous circle
        // to the start of this one.
        cairo_new_sub_path(cr);
        // The stroke straddles the path, so the radius gives up half its width: 2.2 - 0.35 = 1.85,
        // and the edge then runs from 1.5 to 2.2.
        cairo_arc(cr, mark.x, mark.y, kMarkRadius - kMarkEdgeWidth / 2, 0, 2 * std::numbers::pi);
    }
    SetColour(cr, colours.markFill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, kMarkEdgeWidth);
    SetColour(cr, colours.markEdge);
    cairo_stroke(cr);

    cairo_set_line_width(cr, kLeaderWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, colours.ink);
    // Leaders go down before the labels, whose white boxes then cover any end that reaches beneath
    // them.
    for (const PlacedLabel& label : laidOut.labels)
        if (label.leader) {
            cairo_move_to(cr, label.leaderFrom.x, label.leaderFrom.y);
            cairo_line_to(cr, label.leaderTo.x, label.leaderTo.y);
        }
    cairo_stroke(cr);

    SetNumberFont(cr);
    cairo_set_line_width(cr, kLabelEdgeWidth);
    // Index k ties a place to its label, so the labels must come one for each place and in the
    // same order.
    for (std::size_t k = 0; k < places.size(); ++k) {
        const PageBox& box = laidOut.labels[k].box;
        cairo_rectangle(cr, box.left, box.top, box.right - box.left, box.bottom - box.top);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill_preserve(cr);
        SetColour(cr, colours.ink);
        cairo_stroke(cr);
        const std::string number = std::to_string(places[k].number);
        cairo_text_extents_t ink;
        cairo_text_extents(cr, number.c_str(), &ink);
        // Centres the ink rather than the advance. In a box from 100 to 110.2, ink 8 wide with a
        // bearing of 0.5 starts from 105.1 - 0.5 - 4 = 100.6, so the ink begins at 101.1, the
        // padding's 1.1 from the edge.
        cairo_move_to(cr, (box.left + box.right) / 2 - ink.x_bearing - ink.width / 2,
                      (box.top + box.bottom) / 2 - ink.y_bearing - ink.height / 2);
        cairo_show_text(cr, number.c_str());
    }
    cairo_restore(cr);
}
