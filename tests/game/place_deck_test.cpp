// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing without repetition until every place in play has been drawn once.
#include "game/place_deck.h"

#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// One new game's draw: refill when empty, draw at random, remove the drawn entry.
std::int32_t NewGameDraw(PlaceDeck& deck, std::int32_t placeCount, std::mt19937& random)
{
    RefillIfEmpty(deck, placeCount);
    if (deck.DeckRemaining <= 0)
        return 0;
    std::uniform_int_distribution<std::int32_t> pick(0, deck.DeckRemaining - 1);
    const std::int32_t place = DrawPlace(deck, pick(random));
    RemoveFromDeck(deck);
    return place;
}

} // namespace

TEST(PlaceDeck, EachCycleDrawsEveryPlaceOnceThenStartsAfresh)
{
    for (std::int32_t count : {1, 3, 5, 200}) {
        std::mt19937 random(static_cast<unsigned>(count));
        PlaceDeck deck;
        ResetDeck(deck, count);
        for (int cycle = 0; cycle < 3; ++cycle) {
            std::set<std::int32_t> drawn;
            for (int game = 0; game < count; ++game)
                drawn.insert(NewGameDraw(deck, count, random));
            EXPECT_EQ(drawn.size(), std::size_t(count)) << count;
            EXPECT_EQ(*drawn.begin(), 1);
            EXPECT_EQ(*drawn.rbegin(), count);
            EXPECT_EQ(deck.DeckRemaining, 0);
        }
    }
}

TEST(PlaceDeck, NoPlacesMeansNoDraw)
{
    std::mt19937 random(1);
    PlaceDeck deck;
    ResetDeck(deck, 0);
    EXPECT_EQ(NewGameDraw(deck, 0, random), 0);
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
