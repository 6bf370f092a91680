# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The facts that the game, its build and its tools share, each written once in a data file of
this folder, read here for the Python and shell tools and written out as C++ headers (and a CMake
file) for the build:

- place_file.json: the place file's name and its 4804-byte record, field by field;
- map.json: where the map control lies in the window, the map picture's own size, the marker;
- keys.json: where the 26 letter keys' tiles and captions lie, and the space bar with its caption;
- stages.json: where the 13 gallows stages' controls lie;
- screen_scales.json: the common screen scales, and those the build makes pictures for.

Usage, for shell tools and the build:
  facts.py headers FOLDER     the C++ headers facts/*.h and facts.cmake into FOLDER
  facts.py common-scales      the common scales, one line, as "1 1.25 1.5 2"
  facts.py key-tiles          each letter key's tile, one a line: "Q 17 307"
"""

import json
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def Load(name):
    with open(os.path.join(HERE, name + ".json"), encoding="utf-8") as data:
        return json.load(data)


PLACE_FILE = Load("place_file")
MAP = Load("map")
LETTER_KEYS = Load("keys")["letter_keys"]
SPACE_BAR = Load("keys")["space_bar"]
STAGES = Load("stages")["stages"]
SCREEN_SCALES = Load("screen_scales")

PLACE_FILE_NAME = PLACE_FILE["file_name"]
PLACES = PLACE_FILE["places"]
NAME_SLOT_BYTES = PLACE_FILE["name_slot_bytes"]
LONGEST_NAME = PLACE_FILE["longest_name"]
RECORD_BYTES = PLACE_FILE["record_bytes"]
FIELDS = {field["name"]: field for field in PLACE_FILE["fields"]}


def _CheckRecord():
    end = 0
    for field in PLACE_FILE["fields"]:
        assert field["offset"] == end, field
        end += field["count"] * field["bytes"]
    assert end == RECORD_BYTES and FIELDS["PlaceName"]["bytes"] == NAME_SLOT_BYTES == LONGEST_NAME + 1


_CheckRecord()


def PlaceFileBytes(places, count=None):
    """The record of `places`, in the order given, as places 1, 2, ...: each (name, left, top),
    or (name, left, top, length, tail) for a damaged file. A name is text (stored in Windows-1252)
    or bytes; `length` (default the name's) is the length byte, `tail` bytes that follow the name
    in its slot. PlaceCount is `count`, or the number of places. Unused bytes are zero."""
    assert len(places) <= PLACES
    names = bytearray(PLACES * NAME_SLOT_BYTES)
    lefts, tops = [0] * PLACES, [0] * PLACES
    for k, place in enumerate(places):
        name, left, top = place[:3]
        length, tail = (place[3], place[4]) if len(place) > 3 else (None, b"")
        data = name.encode("cp1252") if isinstance(name, str) else bytes(name)
        slot = (bytes([len(data) if length is None else length]) + data + tail)[:NAME_SLOT_BYTES]
        names[k * NAME_SLOT_BYTES:k * NAME_SLOT_BYTES + len(slot)] = slot
        lefts[k], tops[k] = left, top
    record = bytearray(RECORD_BYTES)
    record[FIELDS["PlaceName"]["offset"]:FIELDS["MarkerLeft"]["offset"]] = names
    struct.pack_into("<%di" % PLACES, record, FIELDS["MarkerLeft"]["offset"], *lefts)
    struct.pack_into("<%di" % PLACES, record, FIELDS["MarkerTop"]["offset"], *tops)
    struct.pack_into("<i", record, FIELDS["PlaceCount"]["offset"], len(places) if count is None else count)
    return bytes(record)


def WritePlaceFile(path, places, count=None):
    """Writes PlaceFileBytes(places, count) to `path`."""
    with open(path, "wb") as out:
        out.write(PlaceFileBytes(places, count))


def PlacesOf(record):
    """The places of a record's bytes, as (name bytes, left, top) for each of places 1 to 200."""
    places = []
    for k in range(PLACES):
        slot = record[k * NAME_SLOT_BYTES:(k + 1) * NAME_SLOT_BYTES]
        name = bytes(slot[1:1 + min(slot[0], LONGEST_NAME)])
        left = struct.unpack_from("<i", record, FIELDS["MarkerLeft"]["offset"] + 4 * k)[0]
        top = struct.unpack_from("<i", record, FIELDS["MarkerTop"]["offset"] + 4 * k)[0]
        places.append((name, left, top))
    return places


def KeyTile(letter):
    """(left, top) of the letter key's tile, in window pixels."""
    key = next(key for key in LETTER_KEYS if key["letter"] == letter)
    return key["tile_left"], key["tile_top"]


def _Scale(value):
    return ("%g" % value)


def _Headers():
    """The C++ headers, by file name."""
    opening = "// Made from facts/%s.json by facts/facts.py; not to be edited.\n#pragma once\n\n"
    fields = "\n".join("inline constexpr int k%sOffset = %d; // %d x %d bytes: %s" % (
        field["name"], field["offset"], field["count"], field["bytes"], field["meaning"]) for field in PLACE_FILE["fields"])
    place_file = (opening % "place_file" + "// The place file and its one record.\n"
                  'inline constexpr const char* kPlaceFileName = "%s";\n' % PLACE_FILE_NAME
                  + "inline constexpr int kMaxPlaces = %d;\n" % PLACES
                  + "inline constexpr int kMaxNameLength = %d;\n" % LONGEST_NAME
                  + "inline constexpr int kNameSlotBytes = %d;\n" % NAME_SLOT_BYTES
                  + "inline constexpr int kPlaceRecordBytes = %d;\n" % RECORD_BYTES + fields + "\n")
    map_facts = (opening % "map" + "// The map control in window pixels, the map picture's own size, and the marker control.\n"
                 + "".join("inline constexpr int k%s = %d;\n" % (name, MAP[key]) for name, key in [
                     ("MapLeft", "map_left"), ("MapTop", "map_top"), ("MapWidth", "map_width"),
                     ("MapHeight", "map_height"), ("MapPictureWidth", "picture_width"),
                     ("MapPictureHeight", "picture_height"), ("MarkerWidth", "marker_width"),
                     ("MarkerHeight", "marker_height"), ("MarkerCentreX", "marker_centre_x"),
                     ("MarkerCentreY", "marker_centre_y")]))
    keys = (opening % "keys" + "#include <array>\n\n"
            "// Where a letter key lies: its tile's top-left corner and its caption's, in window pixels.\n"
            "struct KeyPlace {\n    char letter;\n    int tileLeft;\n    int tileTop;\n    int captionLeft;\n"
            "    int captionTop;\n};\n\n"
            "inline constexpr std::array<KeyPlace, %d> kKeyPlaces = {{\n" % len(LETTER_KEYS)
            + "".join("    {'%s', %d, %d, %d, %d},\n" % (key["letter"], key["tile_left"], key["tile_top"],
                                                     key["caption_left"], key["caption_top"]) for key in LETTER_KEYS)
            + "}};\n\n"
            "// The space bar: the button stretched to its control, its caption on it.\n"
            "struct SpaceBarPlace {\n    int left;\n    int top;\n    int width;\n    int height;\n"
            "    int captionLeft;\n    int captionTop;\n};\n\n"
            "inline constexpr SpaceBarPlace kSpaceBarPlace = {%d, %d, %d, %d, %d, %d};\n" % (
                SPACE_BAR["left"], SPACE_BAR["top"], SPACE_BAR["width"], SPACE_BAR["height"],
                SPACE_BAR["caption_left"], SPACE_BAR["caption_top"]))
    stages = (opening % "stages" + "#include <array>\n\n"
              "// The control of a gallows stage, in window pixels.\n"
              "struct StageControl {\n    int left;\n    int top;\n    int width;\n    int height;\n};\n\n"
              "// Stages 1 to %d, one row each.\n" % len(STAGES)
              + "inline constexpr std::array<StageControl, %d> kStageControls = {{\n" % len(STAGES)
              + "".join("    {%d, %d, %d, %d}, // stage %d\n" % (stage["left"], stage["top"], stage["width"],
                                                                stage["height"], stage["stage"]) for stage in STAGES)
              + "}};\n")
    scales = (opening % "screen_scales"
              + "// The common screen scales, and those between them that the build makes pictures for.\n"
              + "inline constexpr double kCommonScreenScales[] = {%s};\n" % ", ".join(map(_Scale, SCREEN_SCALES["common"]))
              + "inline constexpr double kMadeScreenScales[] = {%s};\n" % ", ".join(
                  map(_Scale, SCREEN_SCALES["made_by_the_build"])))
    return {"place_file.h": place_file, "map.h": map_facts, "keys.h": keys, "stages.h": stages,
            "screen_scales.h": scales}


def _CMake():
    return ("# Made from facts/*.json by facts/facts.py; not to be edited.\n"
            "set(VENDRIMO_COMMON_SCALES %s)\n" % " ".join(map(_Scale, SCREEN_SCALES["common"]))
            + "set(VENDRIMO_MADE_SCALES %s)\n" % " ".join(map(_Scale, SCREEN_SCALES["made_by_the_build"]))
            + "set(VENDRIMO_MAP_LEFT %d)\nset(VENDRIMO_MAP_TOP %d)\n" % (MAP["map_left"], MAP["map_top"])
            + "set(VENDRIMO_MAP_WIDTH %d)\nset(VENDRIMO_MAP_HEIGHT %d)\n" % (MAP["map_width"], MAP["map_height"])
            + "set(VENDRIMO_SPACE_BAR_WIDTH %d)\nset(VENDRIMO_SPACE_BAR_HEIGHT %d)\n" % (
                SPACE_BAR["width"], SPACE_BAR["height"]))


def _WriteIfChanged(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def WriteHeaders(folder):
    os.makedirs(os.path.join(folder, "facts"), exist_ok=True)
    for name, text in _Headers().items():
        _WriteIfChanged(os.path.join(folder, "facts", name), text)
    _WriteIfChanged(os.path.join(folder, "facts.cmake"), _CMake())


def main(arguments):
    if arguments[:1] == ["headers"] and len(arguments) == 2:
        WriteHeaders(arguments[1])
    elif arguments == ["common-scales"]:
        print(" ".join(map(_Scale, SCREEN_SCALES["common"])))
    elif arguments == ["key-tiles"]:
        for key in LETTER_KEYS:
            print(key["letter"], key["tile_left"], key["tile_top"])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
