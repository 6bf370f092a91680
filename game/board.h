// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The board the player watches: letter slots, gallows stages, miss counter and the place marker.
#pragma once

#include "place_store/place_table.h"

#include <array>
#include <string>

class Label;
class Panel;
class Picture;

inline constexpr int kSlotCount = 15;
inline constexpr int kStageCount = 13;

// The controls of the board, handed over by the window: slot k is element k - 1, stage s too.
struct BoardControls {
    std::array<Panel*, kSlotCount> SlotPanels;
    std::array<Label*, kSlotCount> SlotLabels;
    std::array<Picture*, kStageCount> StagePictures;
    Label* MissCounter;
    Picture* Marker;
};

// The slots a word opens: one per character, at most 15.
int SlotsFor(const std::string& word);

// Hides slots 1 to 15 and stage pictures 1 to 13.
void HideBoard(const BoardControls& board);

// Moves the marker to the current place and opens one "_" slot per character (at most 15).
void ShowWordSlots(const BoardControls& board, const PlaceTable& table, int currentPlace, const std::string& word);

// The board for n misses (0..13): counter n + 1 in its colour ("X" at 13) and stage picture n.
void ShowStage(const BoardControls& board, int misses);

// The board of a lost game: only the full drawing, and the word in its slots.
void ShowSolution(const BoardControls& board, const std::string& word);

// Takes the stored marker position as (left, top), left first, and moves the marker's top-left
// corner there, setting the top first and then the left as the callers' steps do: in one move,
// which leaves what the two steps leave, since nothing is drawn or delivered between them.
void MoveMarker(const BoardControls& board, std::int32_t left, std::int32_t top);
