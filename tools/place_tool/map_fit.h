// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's map picture was fitted onto the Dutch national grid (tools/map/rd_projection.py).
#pragma once

#include "place_store/map_marks.h" // the map picture's size

// Pixels per RD metre, and the RD point at the picture's centre (295.5, 347): a picture position
// (px, py) is X = kFitCentreX + (px - 295.5) / kFitScale, Y = kFitCentreY - (py - 347) / kFitScale.
inline constexpr double kFitScale = 0.0021685;
inline constexpr double kFitCentreX = 145796.0;
inline constexpr double kFitCentreY = 463178.0;
