# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game name of a place: what the on-screen keyboard can guess (A to Z and the space, at most 15).

One rule makes it from the GeoNames name; the overrides below give the usual short form where the
rule does not give the name people use, or gives one that is too long or holds a character no key
makes. Overrides are keyed by GeoNames id, so a name shared by several places changes only where
it should.
"""

import unicodedata

MAX_LENGTH = 15

OVERRIDES = {
    # The eight everyday names of the starter list.
    2747373: "DEN HAAG",       # The Hague: GeoNames names the city in English
    2747351: "DEN BOSCH",      # 's-Hertogenbosch: 16 with the apostrophe; everyone says Den Bosch
    2759879: "ALMERE",         # Almere Stad: the city's centre district carries the city's name
    2759875: "ALPHEN",         # Alphen aan den Rijn: 19 characters; called Alphen
    2758012: "CAPELLE",        # Capelle aan den IJssel: 22 characters; called Capelle
    2749812: "NOORDWIJK",      # Noordwijk-Binnen: the old centre; the town is Noordwijk
    2744608: "TERSCHELLING",   # West-Terschelling: the island's main village, known by the island
    2749334: "VLIELAND",       # Oost-Vlieland: the island's only village, known by the island
    # Apostrophes are on no key: the elided article keeps its letter, as it is spoken.
    2747357: "S HEERENBERG",   # 's-Heerenberg
    2747364: "S GRAVENZANDE",  # 's-Gravenzande
    2747371: "S GRAVENMOER",   # 's Gravenmoer
    2746031: "T ZAND",         # 't Zand
    # Too long by the rule, with a short form in everyday use.
    2756619: "DRIEBERGEN",     # Driebergen-Rijsenburg: 21 characters; the station says Driebergen
    2752264: "KRIMPEN",        # Krimpen aan den IJssel: 22 characters; called Krimpen
}


def RuleName(name):
    """Capitals; a hyphen becomes a space; letters lose their diacritics (É becomes E).

    Runs of spaces become one, so "Nieuw- en Sint Joosland" gives one space after NIEUW.
    """
    spaced = name.replace("-", " ")
    bare = "".join(c for c in unicodedata.normalize("NFKD", spaced) if not unicodedata.combining(c))
    return " ".join(bare.upper().split())


def GameName(geonamesId, name):
    """The game name of a place, and why it is not playable ("" when it is)."""
    gameName = OVERRIDES.get(geonamesId, RuleName(name))
    strange = sorted({c for c in gameName if not (c == " " or "A" <= c <= "Z")})
    if strange:
        listed = ", ".join(f'"{c}"' for c in strange)
        return gameName, f"{listed} {'staat' if len(strange) == 1 else 'staan'} op geen toets"
    if len(gameName) > MAX_LENGTH:
        return gameName, f"{len(gameName)} tekens; er passen er {MAX_LENGTH} in een naam"
    return gameName, ""
