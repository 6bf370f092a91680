// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden place editor's fixed names: its two map files and the texts that count as blank.
#pragma once

inline constexpr const char* kMapWithPlacesFile = "kaartnedplaatsen.bmp";
inline constexpr const char* kMapWithoutPlacesFile = "kaartnedzonderplaatsen.bmp";

// The offset from a press on the map to the marker's left edge: the map lies at x 408, and the
// 11-pixel marker is centred on the press (408 - 5).
inline constexpr int kMarkerLeftFromMapX = 403;
