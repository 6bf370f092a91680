#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the committed bitmaps into pixel data in the form the window draws, for the build.

    bake_pictures.py OUT_DIR [--picture NAME KIND FILE [WIDTHxHEIGHT]]... [--stack NAME WIDTHxHEIGHT MEMBER@X,Y...]...
                     [--screen NAME KIND SOURCE RATIO [LEFT,TOP] [WIDTHxHEIGHT]]... [--stage-stack NAME SCALE]...

KIND is one of
  opaque       32-bit pixels 0xffRRGGBB, as a picture without see-through is drawn;
  see-through  32-bit premultiplied pixels, the colour of the bottom-left pixel made transparent;
  see-through-runs  the same kept as runs: for each row the runs of equal pixels, each a 32-bit
               value (length << 16 | index into the picture's colours), and before them the
               index of each row's first run (height + 1 of them), for a large picture of few
               colours that the window puts on the screen run by run;
  indexed      the 8-bit indices and the palette as they are, and the palette see-through.
WIDTHxHEIGHT stretches the picture by whole pixels, as the window stretches a picture: target
pixel (x, y) shows source pixel (x * width // target width, y * height // target height).
A stack is what see-through or indexed pictures, drawn in turn at the given offsets (the last @
of MEMBER@X,Y starts the offset), show
together, kept as see-through-runs; none of them may show a pixel outside the stack.
--stage-stack stacks the gallows stages (stage01 .. stage13, with @2x at scale 2) where their
controls lie (facts/stages.json, which the window's inventory reads too), within the last
stage's control.
A screen picture (KIND pixels, or runs to keep it as see-through-runs keeps a picture) is SOURCE,
a picture or stack at twice the size, as a screen of RATIO shows it:
(size / 2 * RATIO) device pixels, rounded, each the average of the part of SOURCE it covers
(premultiplied, so see-through edges fade to transparent and never to the see-through colour).
The window puts it one to one on the device pixels from the one nearest to its control's top
left corner; LEFT,TOP, the control's place in the window where one picture has one control, lets
the average follow the part of a pixel by which that device pixel lies off the corner. With
WIDTHxHEIGHT, the size of a control that stretches the picture, the average is then stretched by
whole pixels to that control's device pixels, (size * RATIO) rounded, as the window stretches it.

Writes OUT_DIR/NAME.raw for each, and built_in_pictures.cpp/.h, which put them in the program's
read-only data: first what an unscaled first screen draws, then the stacks' members, then the
double-size pictures (NAME@2x), then the screen pictures, each group on 64 KiB of its own, so that the pages the first
screen reads, and those the system maps in around them, hold nothing else. An indexed picture
comes with its palette as it is and with the colour of its bottom-left pixel transparent.
Python 3 standard library only; it only converts, the pictures are made in tools/.
"""

import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "facts"))
import facts  # noqa: E402


def ReadBmp(path):
    """Returns (width, height, rows of palette indices or None, palette or rows of (r, g, b))."""
    with open(path, "rb") as source:
        data = source.read()
    if data[:2] != b"BM":
        sys.exit(f"bake_pictures: {path} is not a bitmap")
    offset, = struct.unpack_from("<I", data, 10)
    headerSize, width, height, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    coloursUsed, = struct.unpack_from("<I", data, 46)
    if compression != 0 or bits not in (4, 8, 24) or planes != 1 or width <= 0 or height == 0:
        sys.exit(f"bake_pictures: {path} is not an uncompressed 4-, 8- or 24-bit bitmap")
    topDown = height < 0
    height = abs(height)
    rowBytes = (width * bits + 31) // 32 * 4
    palette = None
    if bits <= 8:
        count = coloursUsed or (1 << bits)
        start = 14 + headerSize
        palette = [(data[start + 4 * i + 2], data[start + 4 * i + 1], data[start + 4 * i])
                   for i in range(count)]
    rows = []
    for y in range(height):
        stored = y if topDown else height - 1 - y
        row = data[offset + stored * rowBytes:offset + (stored + 1) * rowBytes]
        if bits == 24:
            rows.append([(row[3 * x + 2], row[3 * x + 1], row[3 * x]) for x in range(width)])
        elif bits == 8:
            rows.append(list(row[:width]))
        else:
            rows.append([(row[x // 2] >> (0 if x % 2 else 4)) & 15 for x in range(width)])
    return width, height, rows, palette


def Stretch(rows, width, height):
    """Whole-pixel stretch of rows to width x height."""
    sourceHeight, sourceWidth = len(rows), len(rows[0])
    columns = [x * sourceWidth // width for x in range(width)]
    return [[rows[y * sourceHeight // height][column] for column in columns] for y in range(height)]


class Picture:
    """Pixels as 32-bit values (0 = transparent) or, for an indexed picture, palette indices."""

    def __init__(self, kind, rows, palette):
        self.kind = kind
        self.rows = rows
        self.palette = palette
        self.width, self.height = len(rows[0]), len(rows)

    def SeeThroughPalette(self):
        """The palette as 32-bit values, the bottom-left pixel's colour 0 (transparent)."""
        key = self.palette[self.rows[-1][0]]
        return [0 if colour == key else _Opaque(colour) for colour in self.palette]

    def Argb(self):
        """Rows of premultiplied 32-bit values; see-through pixels 0."""
        if self.kind != "indexed":
            return self.rows
        table = self.SeeThroughPalette()
        return [[table[index] for index in row] for row in self.rows]

    def Bytes(self):
        if self.kind == "indexed":
            return b"".join(bytes(row) for row in self.rows)
        if self.kind == "see-through-runs":
            return self.Runs()
        return b"".join(struct.pack(f"<{self.width}I", *row) for row in self.rows)

    def BytesPerLine(self):
        return {"indexed": self.width, "see-through-runs": 0}.get(self.kind, 4 * self.width)

    def RunColours(self):
        """The distinct pixel values of a picture kept as runs, in the order the runs index them."""
        return sorted({pixel for row in self.rows for pixel in row})

    def Runs(self):
        index = {pixel: i for i, pixel in enumerate(self.RunColours())}
        starts, runs = [0], []
        for row in self.rows:
            x = 0
            while x < len(row):
                end = x
                while end < len(row) and row[end] == row[x]:
                    end += 1
                runs.append((end - x) << 16 | index[row[x]])
                x = end
            starts.append(len(runs))
        return struct.pack(f"<{len(starts)}I", *starts) + struct.pack(f"<{len(runs)}I", *runs)


def _Opaque(colour):
    r, g, b = colour
    return 0xFF000000 | r << 16 | g << 8 | b


def MakePicture(kind, path, size):
    width, height, rows, palette = ReadBmp(path)
    if kind == "indexed":
        if palette is None:
            colours = sorted({colour for row in rows for colour in row})
            if len(colours) > 256:
                sys.exit(f"bake_pictures: {path} has more than 256 colours")
            index = {colour: i for i, colour in enumerate(colours)}
            rows, palette = [[index[colour] for colour in row] for row in rows], colours
    else:
        if palette is not None:
            rows = [[palette[i] for i in row] for row in rows]
        key = rows[-1][0]
        seeThrough = kind in ("see-through", "see-through-runs")
        rows = [[0 if seeThrough and colour == key else _Opaque(colour) for colour in row] for row in rows]
    if size is not None and size != (width, height):
        rows = Stretch(rows, *size)
    return Picture(kind, rows, palette)


def MakeStack(name, size, members, pictures):
    width, height = size
    stack = [[0] * width for _ in range(height)]
    for member, (left, top) in members:
        picture = pictures[member]
        for y, row in enumerate(picture.Argb()):
            for x, pixel in enumerate(row):
                if pixel:
                    if not (0 <= left + x < width and 0 <= top + y < height):
                        sys.exit(f"bake_pictures: {member} shows a pixel outside the stack {name}")
                    stack[top + y][left + x] = pixel
    return Picture("see-through-runs", stack, None)


def _RoundHalfUp(value):
    return int(value + 0.5) if value >= 0 else -int(-value + 0.5)


def _Weights(sourceLength, length, ratio, phase):
    """For each of `length` device pixels, [(source index, weight)] with weights adding to 256:
    the part of each source pixel (two to a logical pixel) that the device pixel covers, over the
    source pixels it covers within the picture."""
    table = []
    for x in range(length):
        start, end = 2 * (x + phase) / ratio, 2 * (x + 1 + phase) / ratio
        parts = []
        for i in range(max(0, int(start)), min(sourceLength, int(end) + 1)):
            part = min(end, i + 1) - max(start, i)
            if part > 1e-9:
                parts.append((i, part))
        if not parts:
            parts = [(min(max(int(start), 0), sourceLength - 1), 1.0)]
        total = sum(part for _, part in parts)
        weights = [(i, int(256 * part / total + 0.5)) for i, part in parts]
        error = 256 - sum(weight for _, weight in weights)
        largest = max(range(len(weights)), key=lambda k: weights[k][1])
        weights[largest] = (weights[largest][0], weights[largest][1] + error)
        table.append([(i, weight) for i, weight in weights if weight])
    return table


def MakeScreenPicture(source, ratio, place, kind, stretch=None):
    """SOURCE (twice the size) averaged onto the device pixels of a screen of `ratio`, then
    stretched by whole pixels to the device pixels of a control of size `stretch`, if given."""
    width = _RoundHalfUp(source.width / 2 * ratio)
    height = _RoundHalfUp(source.height / 2 * ratio)
    left, top = place
    phaseX = _RoundHalfUp(left * ratio) - left * ratio
    phaseY = _RoundHalfUp(top * ratio) - top * ratio
    columns = _Weights(source.width, width, ratio, phaseX)
    rows = _Weights(source.height, height, ratio, phaseY)
    # The four channels of a pixel side by side in one integer, 24 bits each: the sums of both
    # passes (255 * 256 * 256 at most) stay within their lane.
    lanes = [[(p >> 24 & 255) << 72 | (p >> 16 & 255) << 48 | (p >> 8 & 255) << 24 | (p & 255) for p in row]
             for row in source.Argb()]
    across = [[sum(row[i] * weight for i, weight in column) for column in columns] for row in lanes]
    output = []
    for taps in rows:
        sums = [0] * width
        for i, weight in taps:
            line = across[i]
            sums = [total + value * weight for total, value in zip(sums, line)]
        output.append([((v >> 72) + 32768 >> 16 & 255) << 24 | ((v >> 48 & 0xFFFFFF) + 32768 >> 16) << 16 |
                       ((v >> 24 & 0xFFFFFF) + 32768 >> 16) << 8 | ((v & 0xFFFFFF) + 32768 >> 16) for v in sums])
    if stretch is not None:
        output = Stretch(output, _RoundHalfUp(stretch[0] * ratio), _RoundHalfUp(stretch[1] * ratio))
    if kind == "runs":
        return Picture("see-through-runs", output, None)
    return Picture("opaque" if source.kind == "opaque" else "see-through", output, None)


def StagePlaces():
    """The controls of stages 1 to 13: (left, top, width, height) each."""
    return [(stage["left"], stage["top"], stage["width"], stage["height"]) for stage in facts.STAGES]


def StageStackArguments(name, scale):
    """The --stack arguments of the stages where their controls lie."""
    places = StagePlaces()
    left, top, width, height = places[-1]
    suffix = "" if scale == 1 else f"@{scale}x"
    members = [(f"stage{stage:02d}{suffix}", ((x - left) * scale, (y - top) * scale))
               for stage, (x, y, _, _) in enumerate(places, start=1)]
    return name, (width * scale, height * scale), members


def _Size(text):
    width, height = text.split("x")
    return int(width), int(height)


def ParseArguments(arguments):
    pictures, stacks, screens = [], [], []
    i = 0
    while i < len(arguments):
        if arguments[i] == "--picture":
            name, kind, path = arguments[i + 1:i + 4]
            i += 4
            size = None
            if i < len(arguments) and not arguments[i].startswith("--"):
                size = _Size(arguments[i])
                i += 1
            if kind not in ("opaque", "see-through", "see-through-runs", "indexed"):
                sys.exit(f"bake_pictures: unknown kind {kind}")
            pictures.append((name, kind, path, size))
        elif arguments[i] == "--stack":
            name, size = arguments[i + 1], _Size(arguments[i + 2])
            i += 3
            members = []
            while i < len(arguments) and not arguments[i].startswith("--"):
                member, place = arguments[i].rsplit("@", 1)
                left, top = place.split(",")
                members.append((member, (int(left), int(top))))
                i += 1
            stacks.append((name, size, members))
        elif arguments[i] == "--stage-stack":
            stacks.append(StageStackArguments(arguments[i + 1], int(arguments[i + 2])))
            i += 3
        elif arguments[i] == "--screen":
            name, kind, source, ratio = arguments[i + 1], arguments[i + 2], arguments[i + 3], float(arguments[i + 4])
            if kind not in ("pixels", "runs"):
                sys.exit(f"bake_pictures: unknown kind {kind} of screen picture")
            i += 5
            place, stretch = (0, 0), None
            if i < len(arguments) and "," in arguments[i] and not arguments[i].startswith("--"):
                left, top = arguments[i].split(",")
                place = (int(left), int(top))
                i += 1
            if i < len(arguments) and "x" in arguments[i] and not arguments[i].startswith("--"):
                stretch = _Size(arguments[i])
                i += 1
            screens.append((name, kind, source, ratio, place, stretch))
        else:
            sys.exit(f"bake_pictures: unexpected argument {arguments[i]}")
    return pictures, stacks, screens


def Symbol(name):
    return "vendrimo_picture_" + "".join(c if c.isalnum() else "_" for c in name)


def Groups(baked, stacks, screens):
    """The pictures in the order they are stored: the first screen's, the stacks' members, the
    double-size ones, the screen pictures of each ratio."""
    members = {member for _, _, stackMembers in stacks for member, _ in stackMembers}
    ratios = {name: ratio for name, _, _, ratio, _, _ in screens}
    double = [(name, picture) for name, picture in baked if name.endswith("@2x")]
    single = [(name, picture) for name, picture in baked if not name.endswith("@2x") and name not in ratios]
    groups = [[entry for entry in single if entry[0] not in members],
              [entry for entry in single if entry[0] in members], double]
    for ratio in sorted(set(ratios.values())):
        groups.append([(name, picture) for name, picture in baked if ratios.get(name) == ratio])
    return groups


# How the pictures' bytes are laid into read-only data, for each kind of object file: ELF (Linux)
# groups them on 64 KiB boundaries, so that a group's pages are read together; Windows' COFF
# aligns sections to at most 8 KiB, and knows neither symbol types nor sizes nor visibility.
OBJECT_FORMATS = {
    "elf": {"begin": ".pushsection .rodata", "group": 65536, "end": ".popsection",
            "symbol": ".type {symbol}, @object\\n{symbol}:", "size": ".size {symbol}, {size}\\n",
            "declaration": 'extern "C" __attribute__((visibility("hidden"))) const unsigned char {symbol}[];'},
    "coff": {"begin": '.section .rdata,\\"dr\\"', "group": 8192, "end": ".text",
             "symbol": "{symbol}:", "size": "", "declaration": 'extern "C" const unsigned char {symbol}[];'},
}


def WriteSources(outDir, baked, stacks, screens, objectFormat):
    form = OBJECT_FORMATS[objectFormat]
    header = ["// Generated by tools/pictures/bake_pictures.py from the bitmaps in assets/; do not edit.",
              "#pragma once", "", '#include "main_window/baked_picture.h"', ""]
    source = ["// Generated by tools/pictures/bake_pictures.py from the bitmaps in assets/; do not edit.",
              '#include "built_in_pictures.h"', "", f"asm(\"{form['begin']}\\n\""]
    for group in Groups(baked, stacks, screens):
        source.append(f'    ".balign {form["group"]}\\n"')
        for name, picture in group:
            symbol = Symbol(name)
            rawPath = os.path.join(os.path.abspath(outDir), name + ".raw").replace("\\", "/")
            label = form["symbol"].format(symbol=symbol)
            size = form["size"].format(symbol=symbol, size=len(picture.Bytes()))
            source.append(f'    ".balign 64\\n{label}\\n.incbin \\"{rawPath}\\"\\n{size}"')
    source += [f'    ".balign {form["group"]}\\n{form["end"]}\\n");', ""]
    for name, picture in baked:
        symbol = Symbol(name)
        source.append(form["declaration"].format(symbol=symbol))
        if picture.kind == "indexed":
            colours = ", ".join(f"0x{_Opaque(colour):08x}u" for colour in picture.palette)
            source.append(f"static const unsigned int {symbol}_colours[] = {{{colours}}};")
            seeThrough = ", ".join(f"0x{colour:08x}u" for colour in picture.SeeThroughPalette())
            source.append(f"static const unsigned int {symbol}_see_through[] = {{{seeThrough}}};")
        elif picture.kind == "see-through-runs":
            if len(picture.RunColours()) > 65536 or picture.width > 65535:
                sys.exit(f"bake_pictures: {name} has more than 65536 colours or pixels in a row to keep as runs")
            colours = ", ".join(f"0x{colour:08x}u" for colour in picture.RunColours())
            source.append(f"static const unsigned int {symbol}_colours[] = {{{colours}}};")
    source.append("")
    formats = {"opaque": "BakedFormat::Opaque", "see-through": "BakedFormat::Premultiplied",
               "see-through-runs": "BakedFormat::PremultipliedRuns", "indexed": "BakedFormat::Indexed"}
    for name, picture in baked:
        symbol = Symbol(name)
        colours = "nullptr, nullptr, 0"
        if picture.kind == "indexed":
            colours = f"{symbol}_colours, {symbol}_see_through, {len(picture.palette)}"
        elif picture.kind == "see-through-runs":
            colours = f"{symbol}_colours, nullptr, {len(picture.RunColours())}"
        source.append(f"const BakedPicture {symbol}_baked = {{{symbol}, {picture.width}, {picture.height}, "
                      f"{picture.BytesPerLine()}, {formats[picture.kind]}, {colours}}};")
        header.append(f"extern const BakedPicture {symbol}_baked;")
    for path, lines in (("built_in_pictures.h", header), ("built_in_pictures.cpp", source)):
        _Write(os.path.join(outDir, path), ("\n".join(lines) + "\n").encode())


def _Write(path, data):
    with open(path, "wb") as output:
        output.write(data)


def Main(arguments):
    outDir = arguments[0]
    os.makedirs(outDir, exist_ok=True)
    objectFormat = "elf"
    if arguments[1:2] == ["--object-format"]:
        objectFormat = arguments[2]
        arguments = arguments[:1] + arguments[3:]
    if objectFormat not in OBJECT_FORMATS:
        sys.exit(f"bake_pictures: unknown object format {objectFormat}")
    pictureArguments, stackArguments, screenArguments = ParseArguments(arguments[1:])
    pictures = {}
    baked = []
    for name, kind, path, size in pictureArguments:
        pictures[name] = MakePicture(kind, path, size)
        baked.append((name, pictures[name]))
    for name, size, members in stackArguments:
        pictures[name] = MakeStack(name, size, members, pictures)
        baked.append((name, pictures[name]))
    for name, kind, source, ratio, place, stretch in screenArguments:
        baked.append((name, MakeScreenPicture(pictures[source], ratio, place, kind, stretch)))
    for name, picture in baked:
        _Write(os.path.join(outDir, name + ".raw"), picture.Bytes())
    WriteSources(outDir, baked, stackArguments, screenArguments, objectFormat)


if __name__ == "__main__":
    Main(sys.argv[1:])
