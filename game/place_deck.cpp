// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Building, refilling, drawing from and shrinking the deck.
#include "game/place_deck.h"

#include <algorithm>

// Keeps the undrawn place numbers packed at the front of a fixed array, counted by DeckRemaining.
// A round refills if empty, draws by position, then removes what DrawnPosition points at.
void BuildDeck(PlaceDeck& deck, std::int32_t placeCount)
{
    for (std::int32_t k = 1; k <= std::min(placeCount, kMaxPlaces); ++k)
        deck.Deck[k - 1] = k;
}

void ResetDeck(PlaceDeck& deck, std::int32_t placeCount)
{
    BuildDeck(deck, placeCount);
    deck.DeckRemaining = std::clamp(placeCount, 0, kMaxPlaces);
}

void RefillIfEmpty(PlaceDeck& deck, std::int32_t placeCount)
{
    if (deck.DeckRemaining == 0)
        ResetDeck(deck, placeCount);
}

std::int32_t DrawPlace(PlaceDeck& deck, std::int32_t r)
{
    deck.DrawnPosition = r + 1;
    return deck.Deck[deck.DrawnPosition - 1];
}

void RemoveFromDeck(PlaceDeck& deck)
{
    // Drawing position 2 of 1 2 3 4 leaves 1 3 4; the stale last entry falls outside the lowered
    // count.
    for (std::int32_t k = deck.DrawnPosition; k < deck.DeckRemaining; ++k)
        deck.Deck[k - 1] = deck.Deck[k];
    --deck.DeckRemaining;
}
