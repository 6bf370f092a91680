// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing without repetition until every place in play has been drawn once.
#include "game/place_deck.h"

#include <gtest/gtest.h>
#include <vector>

TEST(PlaceDeck, EachCycleDrawsEveryPlaceOnceThenStartsAfresh)
{
    // Each game's random position r (0 .. DeckRemaining - 1) and the place it must draw, worked
    // out by hand: the deck starts 1 .. count, and a drawn entry leaves the rest in order.
    const struct {
        const char* what;
        std::int32_t count;
        std::vector<std::int32_t> positions;
        std::vector<std::int32_t> places;
    } cases[] = {
        {"five places, then the first of a new cycle", 5, {4, 0, 2, 0, 0, 1}, {5, 1, 4, 2, 3, 2}},
        {"three places, the last of a cycle first in the next", 3, {1, 1, 0, 0}, {2, 3, 1, 1}},
        {"one place, every time", 1, {0, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceDeck deck;
        ResetDeck(deck, c.count);
        std::vector<std::int32_t> drawn;
        for (const std::int32_t r : c.positions) {
            RefillIfEmpty(deck, c.count);
            drawn.push_back(DrawPlace(deck, r));
            EXPECT_EQ(deck.DrawnPosition, r + 1);
            RemoveFromDeck(deck);
        }
        EXPECT_EQ(drawn, c.places);
    }
}

TEST(PlaceDeck, NoPlacesMeansNoDraw)
{
    PlaceDeck deck;
    ResetDeck(deck, 0);
    RefillIfEmpty(deck, 0);
    EXPECT_EQ(deck.DeckRemaining, 0);
}

TEST(PlaceDeck, RemovingShiftsTheTailDownInOrder)
{
    PlaceDeck deck;
    ResetDeck(deck, 5);
    EXPECT_EQ(DrawPlace(deck, 1), 2);
    RemoveFromDeck(deck);
    EXPECT_EQ(deck.DeckRemaining, 4);
    EXPECT_EQ((std::vector<std::int32_t>(deck.Deck, deck.Deck + 4)), (std::vector<std::int32_t>{1, 3, 4, 5}));
    // The last entry moves nothing: only the count drops and the stale value stays behind it.
    EXPECT_EQ(DrawPlace(deck, 3), 5);
    RemoveFromDeck(deck);
    EXPECT_EQ(deck.DeckRemaining, 3);
    EXPECT_EQ((std::vector<std::int32_t>(deck.Deck, deck.Deck + 5)), (std::vector<std::int32_t>{1, 3, 4, 5, 5}));
}

TEST(PlaceDeck, ResetRestartsTheCycleWhateverItsState)
{
    PlaceDeck deck;
    ResetDeck(deck, 4);
    DrawPlace(deck, 0);
    RemoveFromDeck(deck);
    ResetDeck(deck, 2);
    EXPECT_EQ(deck.DeckRemaining, 2);
    EXPECT_EQ(deck.Deck[0], 1);
    EXPECT_EQ(deck.Deck[1], 2);
}
