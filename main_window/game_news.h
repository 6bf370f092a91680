// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says unasked during a game, in Dutch, made from what the game's
// operations did: a new game with its number of letters and where on the map its place lies, a
// hit with its letter and how often it came, a miss with the misses so far, the word guessed,
// and the lost game's solution.
#pragma once

#include "game/game_controller.h"

#include <QString>

// The words for `event`; none for nothing worth saying. Before the first game (no place drawn,
// `state.CurrentPlace` 0) the keys' misses show no counter, and say nothing.
QString GameNews(const GameEvent& event, const GameState& state);
