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

// "OPNIEUW": refill the deck when empty, draw a place, clear and arm the board.
void StartNewGame(GameState& state, PlaceDeck& deck, const PlaceTable& table, const GameControls& controls);

// A click on key `key` (0..26, in kKeyCharacters order).
void GuessKey(GameState& state, const GameControls& controls, int key);

// Reveals every occurrence of `ch` in `word`; returns whether there was one.
bool RevealLetter(const GameState& state, const GameControls& controls, std::string word, char ch);

// Timer1's tick: the banner shows and the stage pictures hide.
void ShowBanner(const GameControls& controls);
