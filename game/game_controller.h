// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A new game and the guesses of the on-screen keyboard, on the controls the window hands over.
#pragma once

#include "game/board.h"
#include "game/place_deck.h"
#include "place_store/place_rules.h"
#include "place_store/place_table.h"

#include <array>
#include <cstdint>
#include <string>

class Label;
class Timer;

inline constexpr int kMostMisses = 13;

struct GameState {
    std::int32_t CurrentPlace = 0; // place number of the game in progress; 0 before the first
    std::string CurrentWord;       // copy of its name taken at the draw, Windows-1252 bytes
    std::int32_t WordLength = 0;   // length of CurrentWord, set once per game
    std::int32_t WrongCount = 0;   // misses in the game in progress, 0..13
    bool LetterFound = false;      // what the last RevealLetter found
    std::int32_t MapClickCount = 0; // map clicks counted toward revealing the editor's button
};

// Everything a game changes on screen besides the board.
struct GameControls {
    BoardControls Board;
    std::array<Label*, kKeyCount> KeyCaptions; // a key is available while its caption is shown
    std::array<Label*, 2> Banners;             // the two "GERADEN" labels
    Timer* BannerTimer;                        // Timer1
};

// What an operation did, for whoever tells the player of it.
struct GameEvent {
    enum class Kind {
        None,         // nothing changed
        NewGame,      // a game of `count` letters, its marker at (markerLeft, markerTop)
        Hit,          // `character` filled `count` slots
        Miss,         // the miss `count` of kMostMisses
        Lost,         // the last miss: the game is lost, and the slots show `word`
        WordComplete, // the banner shows: `word` is guessed
    };
    Kind kind = Kind::None;
    int count = 0;
    char character = 0;
    std::string word;
    std::int32_t markerLeft = 0;
    std::int32_t markerTop = 0;
    bool operator==(const GameEvent&) const = default;
};

// "OPNIEUW": refill the deck when empty, draw a place, clear and arm the board. A new game, or
// nothing when there are no places.
GameEvent StartNewGame(GameState& state, PlaceDeck& deck, const PlaceTable& table, const GameControls& controls);

// A click on key `key` (0..26, in kKeyCharacters order): a hit, a miss, the lost game, or nothing
// for a used key or a lost game. Keys count before the first game and after a win too.
GameEvent GuessKey(GameState& state, const GameControls& controls, int key);

// Reveals every occurrence of `ch` in `word`; returns whether there was one.
bool RevealLetter(const GameState& state, const GameControls& controls, std::string word, char ch);

// Timer1's tick: the banner shows and the stage pictures hide. The word complete at the tick
// that raises the banner, nothing at the ticks after it.
GameEvent ShowBanner(const GameState& state, const GameControls& controls);
