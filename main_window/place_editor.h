// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The hidden place editor's fixed names: its two map files.
#pragma once

inline constexpr const char* kMapWithPlacesFile = "kaartnedplaatsen.bmp";
inline constexpr const char* kMapWithoutPlacesFile = "kaartnedzonderplaatsen.bmp";
