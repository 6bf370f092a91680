#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Generates the game's map bitmaps, the starter place file and a PNG preview from tools/map/data.

It also renders the map at twice its control's size, 1202 x 1398 (assets/map@2x.bmp), for screens
scaled to 200 %: the same geography as the 591 x 694 map stretched into the control, drawn from the
data at that size, with each mark centred where the stretched map shows it, and no coast pixel
blended with the neighbours' see-through red. The game's window carries both maps without marks
(kaartnedzonderplaatsen.bmp and assets/map_unmarked@2x.bmp) and draws on them the marks of the
list in play as DrawMarks and DrawDoubleMarks draw the starter list's.

Run from anywhere with Debian's python3 (standard library only): python3 tools/map/make_map.py
Every run writes the same bytes.
"""

import csv
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

import image_files  # noqa: E402 (after the bytecode switch)
import place_file  # noqa: E402
from place_file import CONTROL_HEIGHT, CONTROL_WIDTH, ControlPixel  # noqa: E402
import raster  # noqa: E402
from rd_projection import MAP_HEIGHT, MAP_WIDTH, MapPointFromLatLon, MarkCentre  # noqa: E402

TOOL_DIR = os.path.dirname(os.path.abspath(__file__))
REPO_DIR = os.path.dirname(os.path.dirname(TOOL_DIR))
DATA_DIR = os.path.join(TOOL_DIR, "data")

SEA_COLOUR = (153, 179, 204)
LAND_COLOUR = (198, 212, 162)
NEIGHBOUR_COLOUR = (128, 0, 0)
MARK_CENTRE_COLOUR = (235, 139, 140)
MARK_OUTLINE_COLOUR = (38, 31, 28)

DAM_WIDTH = 2  # map pixels
# The two large dams, missing from the simplified coast data, as (lat, lon) points.
DAMS = [
    [(52.9311, 5.0095), (52.9392, 5.0287), (52.9628, 5.0955), (52.9880, 5.1430),
     (53.0133, 5.1905), (53.0664, 5.3186), (53.1078, 5.4245)],  # Afsluitdijk
    [(52.700, 5.300), (52.617, 5.370), (52.530, 5.436)],  # Houtribdijk
]


DOUBLE_WIDTH, DOUBLE_HEIGHT = 2 * CONTROL_WIDTH, 2 * CONTROL_HEIGHT


def DoublePoint(point):
    """A continuous position of the 591 x 694 map in the 1202 x 1398 map over the same control."""
    px, py = point
    return px * DOUBLE_WIDTH / MAP_WIDTH, py * DOUBLE_HEIGHT / MAP_HEIGHT


def ReadAreas(project=lambda point: point):
    """Return {country code: [polygon]}, each polygon a list of rings of (px, py) map positions."""
    with open(os.path.join(DATA_DIR, "areas.geojson"), encoding="utf-8") as source:
        collection = json.load(source)
    areas = {}
    for feature in collection["features"]:
        polygons = feature["geometry"]["coordinates"]
        areas.setdefault(feature["properties"]["A3"], []).extend(
            [[project(MapPointFromLatLon(lat, lon)) for lon, lat in ring] for ring in polygon]
            for polygon in polygons)
    return areas


def ReadPlaces():
    """Return [(name, (u, v))] in file order, with the map pixel each place's mark is centred on."""
    with open(os.path.join(DATA_DIR, "places.csv"), encoding="utf-8", newline="") as source:
        return [(row["name"], MarkCentre(float(row["lat"]), float(row["lon"])))
                for row in csv.DictReader(source)]


def RenderCountry(areas, width=MAP_WIDTH, height=MAP_HEIGHT, project=lambda point: point, damWidth=DAM_WIDTH,
                  hardNeighbours=False):
    """Rows of colours of the map without marks: sea, neighbours, Dutch land, Dutch waters, dams."""
    kinds = raster.KindRaster(width, height)
    for code in sorted(code for code in areas if code != "NLD"):
        for polygon in areas[code]:
            kinds.FillRing(polygon[0], raster.NEIGHBOUR)
    for polygon in areas["NLD"]:
        kinds.FillRing(polygon[0], raster.LAND)
    for polygon in areas["NLD"]:
        for hole in polygon[1:]:
            kinds.FillRing(hole, raster.SEA)
    for dam in DAMS:
        kinds.DrawLine([project(MapPointFromLatLon(lat, lon)) for lat, lon in dam], damWidth, raster.LAND)
    return kinds.Colours({raster.SEA: SEA_COLOUR, raster.LAND: LAND_COLOUR,
                          raster.NEIGHBOUR: NEIGHBOUR_COLOUR}, hardNeighbours)


def DrawMarks(rows, places):
    """Return a copy of rows with a 5 x 5 mark (3 x 3 centre, one-pixel outline) on every place."""
    marked = [list(row) for row in rows]
    for name, (u, v) in places:
        if not (2 <= u < MAP_WIDTH - 2 and 2 <= v < MAP_HEIGHT - 2):
            sys.exit(f"make_map: the mark of {name} at ({u}, {v}) does not fit on the map")
        for dy in range(-2, 3):
            for dx in range(-2, 3):
                inner = abs(dx) <= 1 and abs(dy) <= 1
                marked[v + dy][u + dx] = MARK_CENTRE_COLOUR if inner else MARK_OUTLINE_COLOUR
    return marked


def DoubleMarkBox(u, v):
    """Left and top of the 10 x 10 mark of map pixel (u, v) in the double-size map.

    The stretched map shows the 5 map pixels of a mark on 5 or 6 control pixels; the double-size
    mark is centred on them: it covers their 10 double-size pixels, or the middle 10 of their 12.
    """
    def Start(centre, sourceSize, controlSize):
        first = ControlPixel(centre - 2, sourceSize, controlSize)
        last = ControlPixel(centre + 3, sourceSize, controlSize) - 1
        return first + last + 1 - 5
    return Start(u, MAP_WIDTH, CONTROL_WIDTH), Start(v, MAP_HEIGHT, CONTROL_HEIGHT)


def DrawDoubleMarks(rows, places):
    """A copy of rows with a 10 x 10 mark (6 x 6 centre, two-pixel outline) on every place."""
    marked = [list(row) for row in rows]
    for name, (u, v) in places:
        left, top = DoubleMarkBox(u, v)
        for dy in range(10):
            for dx in range(10):
                inner = 2 <= dx < 8 and 2 <= dy < 8
                marked[top + dy][left + dx] = MARK_CENTRE_COLOUR if inner else MARK_OUTLINE_COLOUR
    return marked


def CheckDoubleMarks(marked, places):
    """Every starter marker's centre pixel, at twice the size, lies on the pink of its mark."""
    for name, (u, v) in places:
        left, top = place_file.MarkerPosition(u, v)
        x = 2 * (left + 5 - place_file.CONTROL_LEFT)
        y = 2 * (top + 6 - place_file.CONTROL_TOP)
        for dy in range(2):
            for dx in range(2):
                if marked[y + dy][x + dx] != MARK_CENTRE_COLOUR:
                    sys.exit(f"make_map: the marker of {name} does not lie on its double-size mark")


def Main():
    places = ReadPlaces()
    # Hard against the neighbours, whose red is see-through: smooth scaling of the picture, premultiplied,
    # then softens that edge towards the window's green without a red fringe.
    doubled = RenderCountry(ReadAreas(DoublePoint), DOUBLE_WIDTH, DOUBLE_HEIGHT, DoublePoint, 2 * DAM_WIDTH,
                            hardNeighbours=True)
    if doubled[DOUBLE_HEIGHT - 1][0] != NEIGHBOUR_COLOUR:
        sys.exit("make_map: the double-size map's bottom-left pixel is not the neighbours' red")
    doubleMarked = DrawDoubleMarks(doubled, places)
    CheckDoubleMarks(doubleMarked, places)
    plain = RenderCountry(ReadAreas())
    # The window treats the bottom-left colour as see-through; it must be the neighbours' red.
    if plain[MAP_HEIGHT - 1][0] != NEIGHBOUR_COLOUR:
        sys.exit(f"make_map: bottom-left pixel is {plain[MAP_HEIGHT - 1][0]}, not {NEIGHBOUR_COLOUR}")
    marked = DrawMarks(plain, places)
    if any(MARK_CENTRE_COLOUR in row for row in plain):
        sys.exit("make_map: the map without marks already holds the marks' pink")
    markedBmp = image_files.BmpBytes(marked)
    outputs = {
        os.path.join("assets", "map.bmp"): markedBmp,
        os.path.join("assets", "map@2x.bmp"): image_files.BmpBytes(doubleMarked),
        os.path.join("assets", "map_unmarked@2x.bmp"): image_files.BmpBytes(doubled),
        os.path.join("assets", "kaartnedplaatsen.bmp"): markedBmp,
        os.path.join("assets", "kaartnedzonderplaatsen.bmp"): image_files.BmpBytes(plain),
        os.path.join("assets", "plaatsen.dat"): place_file.PlaceRecord(places),
        os.path.join("docs", "map-preview.png"): image_files.PngBytes(marked),
    }
    for relativePath, data in outputs.items():
        path = os.path.join(REPO_DIR, relativePath)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        written = image_files.WriteIfChanged(path, data)
        print(f"{relativePath}: {len(data)} bytes{'' if written else ', unchanged'}")


if __name__ == "__main__":
    Main()
