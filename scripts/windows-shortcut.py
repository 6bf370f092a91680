#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a Windows shortcut (.lnk) starts and where: its target on the first line, its working
folder on the second, both as Windows writes them. Exits non-zero on a file that is no shortcut.

Usage: scripts/windows-shortcut.py SHORTCUT.lnk
"""

import struct
import sys

HAS_TARGET_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR = 0x1, 0x2, 0x4, 0x8, 0x10
IS_UNICODE = 0x80


def Read(path):
    with open(path, "rb") as link:
        data = link.read()
    if len(data) < 76 or struct.unpack_from("<I", data, 0)[0] != 0x4C:
        sys.exit(f"windows-shortcut: {path} is no shortcut")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 76
    if flags & HAS_TARGET_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, headerSize = struct.unpack_from("<II", data, at)
        localBasePath = struct.unpack_from("<I", data, at + 16)[0]
        if headerSize >= 0x24:  # the path also in UTF-16
            unicodePath = struct.unpack_from("<I", data, at + 28)[0]
            start = at + unicodePath
            end = next(k for k in range(start, len(data) - 1, 2) if data[k:k + 2] == b"\0\0")
            target = data[start:end].decode("utf-16-le")
        elif localBasePath:
            target = data[at + localBasePath:data.index(b"\0", at + localBasePath)].decode("latin-1")
        at += size
    strings = {}
    for name, flag in (("name", HAS_NAME), ("relative", HAS_RELATIVE_PATH), ("working", HAS_WORKING_DIR)):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if flags & IS_UNICODE else 1
            text = data[at + 2:at + 2 + count * width]
            # Some writers count the closing NUL in.
            strings[name] = text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            at += 2 + count * width
    return target, strings.get("working", "")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    for line in Read(sys.argv[1]):
        print(line)
