# SPDX-FileCopyrightText: 2026 Vendrimo contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Projects WGS84 latitude/longitude onto the Dutch national grid (RD New) and into map pixels."""

MAP_WIDTH = 591
MAP_HEIGHT = 694

# Fit of the Dutch outer rings (RD metres) into the map with an 8-pixel margin.
SCALE = 0.0021685  # pixels per metre
CENTRE_X = 145796.0
CENTRE_Y = 463178.0


def RdFromLatLon(lat, lon):
    """Return (X, Y) in RD metres; the polynomial approximation is within 0.2 m over the country."""
    dp = 0.36 * (lat - 52.15517440)
    dl = 0.36 * (lon - 5.38720621)
    x = (155000.0 + 190094.945 * dl - 11832.228 * dp * dl - 114.221 * dp ** 2 * dl
         - 32.391 * dl ** 3 - 0.705 * dp - 2.340 * dp ** 3 * dl - 0.608 * dp * dl ** 3
         - 0.008 * dl ** 2 + 0.148 * dp ** 2 * dl ** 3)
    y = (463000.0 + 309056.544 * dp + 3638.893 * dl ** 2 + 73.077 * dp ** 2
         - 157.984 * dp * dl ** 2 + 59.788 * dp ** 3 + 0.433 * dl - 6.439 * dp ** 2 * dl ** 2
         - 0.032 * dp * dl + 0.092 * dl ** 4 - 0.054 * dp * dl ** 4)
    return x, y


def MapPointFromLatLon(lat, lon):
    """Return the continuous map position (px, py); pixel column u spans px in [u, u + 1)."""
    x, y = RdFromLatLon(lat, lon)
    px = MAP_WIDTH / 2 + (x - CENTRE_X) * SCALE
    py = MAP_HEIGHT / 2 - (y - CENTRE_Y) * SCALE
    return px, py


def MarkCentre(lat, lon):
    """Return the map pixel (u, v) on which a place's mark is centred."""
    px, py = MapPointFromLatLon(lat, lon)
    return round(px), round(py)
