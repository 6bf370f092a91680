// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The place numbers not yet drawn in the current cycle, so no place repeats before all were drawn.
#pragma once

#include "place_store/place_table.h"

#include <cstdint>

struct PlaceDeck {
    std::int32_t Deck[kMaxPlaces] = {};  // positions 1..DeckRemaining hold undrawn place numbers
    std::int32_t DeckRemaining = 0;      // valid entries at the front of Deck, 0..200
    std::int32_t DrawnPosition = 0;      // 1-based position of the place drawn last
};

// Deck[k] = k for k = 1..placeCount; leaves DeckRemaining alone.
void BuildDeck(PlaceDeck& deck, std::int32_t placeCount);

// BuildDeck, then DeckRemaining = placeCount: after every load of the table.
void ResetDeck(PlaceDeck& deck, std::int32_t placeCount);

// Before a draw: an empty deck starts a new cycle.
void RefillIfEmpty(PlaceDeck& deck, std::int32_t placeCount);

// Draws the entry at position r + 1 (r in 0..DeckRemaining-1) and returns its place number.
std::int32_t DrawPlace(PlaceDeck& deck, std::int32_t r);

// Removes the entry at DrawnPosition, keeping the order of the rest.
void RemoveFromDeck(PlaceDeck& deck);
