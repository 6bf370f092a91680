# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A place's other names, as a teacher may write them: Ljouwert, Snits, 's-Gravenhage.

GeoNames' cities500 lists every name it knows of a place in one column, without saying in which
language each is. The table keeps those a Dutch list can hold: written in Windows-1252 (the
place file's code page), starting with a capital (GeoNames' automatic transliterations of names
in other scripts are in lower case, "lu fa deng") or with an elided article ('s-Gravenhage,
't Zand), without digits and not an airport's code (AMS). A name that folds to the place's own
name or game name, or to one kept before it, adds nothing and is left out.
"""

import unicodedata

SEPARATOR = "|"


def Folded(name):
    """The name as the tool's search compares it: lower case, without diacritics, spaces, hyphens or apostrophes."""
    bare = "".join(c for c in unicodedata.normalize("NFKD", name) if not unicodedata.combining(c))
    return "".join(c for c in bare.lower() if c not in " -'\u2019")


def Writable(name):
    """True when Windows-1252 has every character of the name."""
    try:
        name.encode("cp1252")
    except UnicodeEncodeError:
        return False
    return True


def LooksLikeAName(name):
    """A capital first (after an elided article), no digits, and not an all-capital code of up to four letters."""
    rest = name[3:] if name[:3] in ("'s-", "'s ", "'t ") else name
    if not rest or not rest[0].isupper() or any(c.isdigit() for c in name):
        return False
    return not (len(name) <= 4 and name.isupper())


def OtherNames(alternateNames, name, gameName):
    """The kept other names of a place, in GeoNames' order, joined by SEPARATOR."""
    seen = {Folded(name), Folded(gameName)}
    kept = []
    for other in alternateNames.split(","):
        other = other.strip()
        if not other or SEPARATOR in other or not Writable(other) or not LooksLikeAName(other):
            continue
        if Folded(other) in seen:
            continue
        seen.add(Folded(other))
        kept.append(other)
    return SEPARATOR.join(kept)
