# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes province_places.h for the game's map clue: each place of the gazetteer as its marker
position and province, the provinces' names, and the country's extent on the map (the markers'
outermost positions), so that the game can say where a marker lies without reading the table.

Usage: bake_province_places.py GAZETTEER_CSV OUTPUT_HEADER
"""

import csv
import os
import sys


def main(source, target):
    with open(source, newline="", encoding="utf-8") as table:
        rows = list(csv.DictReader(table))
    provinces = sorted({row["province"] for row in rows})
    places = [(int(row["MarkerLeft"]), int(row["MarkerTop"]), provinces.index(row["province"])) for row in rows]
    lefts = [left for left, _, _ in places]
    tops = [top for _, top, _ in places]
    lines = [
        "// Made by tools/gazetteer/bake_province_places.py from the gazetteer; not to be edited.",
        "#pragma once",
        "",
        "#include <cstdint>",
        "",
        "struct ProvincePlace {",
        "    std::int16_t left; // MarkerLeft",
        "    std::int16_t top;  // MarkerTop",
        "    std::uint8_t province; // index into kProvinceNames",
        "};",
        "",
        "inline constexpr const char* kProvinceNames[] = {%s};" % ", ".join('"%s"' % name for name in provinces),
        "",
        "// The country's extent: the outermost markers of its places.",
        "inline constexpr int kCountryLeft = %d;" % min(lefts),
        "inline constexpr int kCountryRight = %d;" % max(lefts),
        "inline constexpr int kCountryTop = %d;" % min(tops),
        "inline constexpr int kCountryBottom = %d;" % max(tops),
        "",
        "inline constexpr ProvincePlace kProvincePlaces[] = {",
    ]
    lines += ["    {%d, %d, %d}," % place for place in places]
    lines += ["};", ""]
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
