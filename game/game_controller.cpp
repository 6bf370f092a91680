// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of a new game, of a key click, and of the banner's tick.
#include "game/game_controller.h"

#include "platform/code_page/text_code_page.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"
#include "platform/controls/timer.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string_view>

namespace {

// The clock-seeded draw of a position in the deck: a fresh generator for every new game.
std::int32_t RandomPosition(std::int32_t count)
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The generator keeps 32 bits of its seed, so the clock's upper half is folded into the lower
    // one.
    std::mt19937 random(static_cast<std::mt19937::result_type>(now ^ (now >> 32)));
    // Both bounds are included, so count must be at least 1; StartNewGame returns before the draw
    // when the deck is empty.
    return std::uniform_int_distribution<std::int32_t>(0, count - 1)(random);
}

bool WordComplete(const GameState& state, const GameControls& controls, const std::string& word)
{
    // Length 0 would pass the loop below with nothing compared, and past the last slot there is no
    // label to read.
    if (state.WordLength < 1 || state.WordLength > kSlotCount)
        return false;
    for (int k = 0; k < state.WordLength; ++k)
        if (controls.Board.SlotLabels[k]->Caption() != FromWindows1252(word.substr(k, 1)))
            return false;
    return true;
}

} // namespace

GameEvent StartNewGame(GameState& state, PlaceDeck& deck, const PlaceTable& table, const GameControls& controls)
{
    RefillIfEmpty(deck, table.PlaceCount);
    // Leaving before the first change keeps the board and the game in progress as they were.
    if (deck.DeckRemaining <= 0)
        return {};
    controls.Board.MissCounter->SetShown(true);
    state.WrongCount = 0;
    HideBoard(controls.Board);
    ShowStage(controls.Board, 0);
    for (Label* caption : controls.KeyCaptions)
        caption->SetShown(true);
    for (Label* banner : controls.Banners)
        banner->SetShown(false);
    // ShowBanner leaves the timer running after a win; a later tick would raise the banner over
    // the new word.
    controls.BannerTimer->SetEnabled(false);
    // The random number counts from 0 and deck positions from 1: with 5 places left it is 0 to 4,
    // for positions 1 to 5.
    state.CurrentPlace = DrawPlace(deck, RandomPosition(deck.DeckRemaining));
    state.CurrentWord = PlaceNameText(table, state.CurrentPlace);
    ShowWordSlots(controls.Board, table, state.CurrentPlace, state.CurrentWord);
    state.WordLength = static_cast<std::int32_t>(state.CurrentWord.size());
    RemoveFromDeck(deck);
    GameEvent started;
    started.kind = GameEvent::Kind::NewGame;
    started.count = SlotsFor(state.CurrentWord);
    started.markerLeft = MarkerLeftOf(table, state.CurrentPlace);
    started.markerTop = MarkerTopOf(table, state.CurrentPlace);
    return started;
}

GameEvent GuessKey(GameState& state, const GameControls& controls, int key)
{
    Label* caption = controls.KeyCaptions[key];
    if (state.WrongCount >= kMostMisses || !caption->Shown())
        return {};
    const char ch = kKeyCharacters[key];
    GameEvent guessed;
    state.LetterFound = RevealLetter(state, controls, state.CurrentWord, ch);
    if (state.LetterFound) {
        // Only letters that have a slot are counted: if the letter's sole place is the 16th, this
        // is a hit with count 0.
        const std::string_view shown = std::string_view(state.CurrentWord).substr(0, SlotsFor(state.CurrentWord));
        guessed.kind = GameEvent::Kind::Hit;
        guessed.count = int(std::count(shown.begin(), shown.end(), ch));
        guessed.character = ch;
    } else {
        ++state.WrongCount;
        ShowStage(controls.Board, state.WrongCount);
        guessed.kind = GameEvent::Kind::Miss;
        guessed.count = state.WrongCount;
        if (state.WrongCount == kMostMisses) {
            // Comes after ShowStage, whose earlier pictures it hides. It fills the slots without
            // the WordComplete test, so a lost game starts no banner.
            ShowSolution(controls.Board, state.CurrentWord);
            guessed.kind = GameEvent::Kind::Lost;
            guessed.word = state.CurrentWord;
        }
    }
    caption->SetShown(false);
    return guessed;
}

bool RevealLetter(const GameState& state, const GameControls& controls, std::string word, char ch)
{
    bool found = false;
    std::string work = word;
    for (auto p = work.find(ch); p != std::string::npos; p = work.find(ch)) {
        found = true;
        if (p < kSlotCount)
            controls.Board.SlotLabels[p]->SetCaption(FromWindows1252(word.substr(p, 1)));
        // Reads the captions, so it must follow SetCaption. The win shows at the timer's tick; the
        // key itself still reports a hit.
        if (WordComplete(state, controls, word))
            controls.BannerTimer->SetEnabled(true);
        // For E in EDE the finds are 0, then 2 in 1DE, then none in 1D1. Captions are taken from
        // word, which stays unmarked.
        work[p] = '1'; // so the next search finds the next occurrence
    }
    return found;
}

GameEvent ShowBanner(const GameState& state, const GameControls& controls)
{
    // The banner's visibility is the game's record of whether the win has been shown.
    const bool raised = !controls.Banners.back()->Shown();
    for (Label* banner : controls.Banners)
        banner->SetShown(true);
    // Repeated at each tick, so a stage drawn by a miss after the win is hidden again.
    for (Picture* stage : controls.Board.StagePictures)
        stage->SetShown(false);
    GameEvent shown;
    if (raised) {
        shown.kind = GameEvent::Kind::WordComplete;
        shown.word = state.CurrentWord;
    }
    return shown;
}
