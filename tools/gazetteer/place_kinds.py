# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where a place lies, and whether it is a town or village that a topography lesson names.

Both come from GeoNames alone: the municipality (admin2) code of each place, the names of the
municipalities (admin2Codes), the places' feature codes, populations and marker positions.

`where` tells apart places that share a name: the municipality, or, where the municipality has
the place's game name (HENGELO in the municipality of Hengelo), "bij" the nearest larger place.

`not_town` says why `make` takes a place only after every town and village ("" for a town):
GeoNames lists some municipalities and city districts as populated places, and their
populations, the whole area's, would put them before the towns that lie in them. A place is
taken for such a record, in this order:

- "buurtschap": its feature code is no city, town or village (PPLL, a locality; PPLS, a group
  of places);
- "gemeente NAME": it has 10,000 inhabitants or more, as nearly every municipality and few
  villages have, and either GeoNames gives it its municipality's name only as another name,
  its own name being a part's, and it is the biggest place of the municipality (VELSEN ZUID,
  known also as Velsen), or it bears its municipality's name, has at least the population of
  all the other places of the municipality together, and under its marker lies a place of the
  municipality with at least half its population: the figure is the municipality's, the place
  under it is its town (ZAANSTAD, with ZAANDAM under it);
- "wijk of dorp van TOWN" (its game name): it lies within 8 km of the town that bears its municipality's name,
  which has ten times its population or more (DE MEERN, by Utrecht).

What GeoNames does not tell apart stays a town: a former municipality listed with its figure
(WISCH, HARENKARSPEL), or a municipality whose town under it has less than half its figure
(CRANENDONCK, with BUDEL under it); `make --ook` puts a place in whatever its rank.
"""

import math

from other_names import Folded

TOWN_CODES = {"PPL", "PPLA", "PPLA2", "PPLA3", "PPLA4", "PPLC", "PPLG"}
MARKER_WIDTH, MARKER_HEIGHT = 11, 12
DISTRICT_RATIO = 10
MUNICIPALITY_FIGURE = 10000  # nearly every municipality has as many inhabitants; few villages do
DISTRICT_REACH = 8  # kilometres from the town


def ReadMunicipalities(admin2):
    """The names of the Dutch municipalities by admin2 code ("NL.07.0479"), "Gemeente " left off."""
    names = {}
    for entry in admin2:
        if entry["code"].startswith("NL."):
            name = entry["name"]
            names[entry["code"]] = name[len("Gemeente "):] if name.startswith("Gemeente ") else name
    return names


def Kilometres(a, b):
    """The distance between two places, near enough at the latitude of the Netherlands."""
    north = (float(a["lat"]) - float(b["lat"])) * 111.2
    east = (float(a["lon"]) - float(b["lon"])) * 111.2 * math.cos(math.radians(52.2))
    return math.hypot(north, east)


def Covers(a, b):
    """True when the two places' markers cover a common pixel."""
    return (abs(a["MarkerLeft"] - b["MarkerLeft"]) < MARKER_WIDTH
            and abs(a["MarkerTop"] - b["MarkerTop"]) < MARKER_HEIGHT)


def BearsName(row, municipality):
    """True when the place's own name or game name is the municipality's name."""
    return municipality is not None and Folded(municipality) in (Folded(row["name"]), Folded(row["game_name"]))


def StandsForMunicipality(row, municipality, fellows):
    """Why GeoNames' record of the place is its municipality's rather than a town's; "" when it is not."""
    if municipality is None or row["population"] < MUNICIPALITY_FIGURE:
        return ""
    if BearsName(row, municipality):
        under = [other for other in fellows if Covers(row, other) and 2 * other["population"] >= row["population"]]
        if under and row["population"] >= sum(other["population"] for other in fellows):
            return f"gemeente {municipality}"
        return ""
    byOtherName = any(Folded(name) == Folded(municipality) for name in row["alternate_names"])
    if byOtherName and all(other["population"] <= row["population"] for other in fellows):
        return f"gemeente {municipality}"
    return ""


def NotTown(row, municipality, fellows):
    """Why the place is no town or village a lesson names; "" when it is one. `fellows`: the other places of its municipality."""
    if row["feature_code"] not in TOWN_CODES:
        return "buurtschap"
    if row["stands_for"] or municipality is None or BearsName(row, municipality):
        return row["stands_for"]
    towns = [other for other in fellows if BearsName(other, municipality) and not other["stands_for"]]
    if towns and towns[0]["population"] >= DISTRICT_RATIO * row["population"] and Kilometres(row, towns[0]) <= DISTRICT_REACH:
        return f"wijk of dorp van {towns[0]['game_name']}"
    return ""


def Where(row, municipality, rows):
    """The municipality, or "bij" the nearest larger place where the municipality bears the place's game name."""
    if municipality is not None and Folded(municipality) != Folded(row["game_name"]):
        return municipality
    larger = [other for other in rows if other["population"] > row["population"]]
    if not larger:
        return ""
    nearest = min(larger, key=lambda other: (Kilometres(row, other), other["geonames_id"]))
    return "bij " + nearest["name"]


def AddKinds(rows, municipalities):
    """Gives every row its `not_town`, and its `where` when it shares its name or game name with another row."""
    byMunicipality = {}
    for row in rows:
        byMunicipality.setdefault(row["admin2"], []).append(row)
    names = {}
    for row in rows:
        for key in {("game", row["game_name"]), ("name", Folded(row["name"]))}:
            names[key] = names.get(key, 0) + 1
    def Fellows(row):
        return [other for other in byMunicipality[row["admin2"]] if other is not row]

    for row in rows:
        row["stands_for"] = StandsForMunicipality(row, municipalities.get(row["admin2"]), Fellows(row))
    for row in rows:
        municipality = municipalities.get(row["admin2"])
        row["not_town"] = NotTown(row, municipality, Fellows(row))
        shared = names[("game", row["game_name"])] > 1 or names[("name", Folded(row["name"]))] > 1
        row["where"] = Where(row, municipality, rows) if shared else ""
