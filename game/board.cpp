// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The four board operations over the fixed slot and stage tables.
#include "game/board.h"

#include "platform/code_page/text_code_page.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"

#include <algorithm>

namespace {

// The counter shows misses + 1, so the numbers run one ahead of the bounds: lime for 1 to 4, aqua
// for 5 to 7, yellow for 8 to 10, red from 11. Four misses give an aqua 5.
QColor CounterColour(int misses)
{
    if (misses <= 3)
        return QColor(0, 255, 0); // lime
    if (misses <= 6)
        return QColor(0, 255, 255); // aqua
    if (misses <= 9)
        return QColor(255, 255, 0); // yellow
    return QColor(255, 0, 0); // red
}

} // namespace

// Words are Windows-1252 bytes, one per character, so size() counts letters; an empty word opens
// no slot.
int SlotsFor(const std::string& word) { return std::min<int>(static_cast<int>(word.size()), kSlotCount); }

void HideBoard(const BoardControls& board)
{
    for (Panel* slot : board.SlotPanels)
        slot->SetShown(false);
    for (Picture* stage : board.StagePictures)
        stage->SetShown(false);
}

void MoveMarker(const BoardControls& board, std::int32_t left, std::int32_t top) { board.Marker->SetPosition(left, top); }

void ShowWordSlots(const BoardControls& board, const PlaceTable& table, int currentPlace, const std::string& word)
{
    MoveMarker(board, MarkerLeftOf(table, currentPlace), MarkerTopOf(table, currentPlace));
    // Slots are only opened here, never closed: without HideBoard first, those of a longer
    // previous word would stay.
    for (int k = 0; k < SlotsFor(word); ++k) {
        board.SlotLabels[k]->SetCaption("_");
        board.SlotPanels[k]->SetShown(true);
    }
}

void ShowStage(const BoardControls& board, int misses)
{
    // The X sets no colour of its own, so it keeps the red of the twelfth miss.
    if (misses == kStageCount) {
        board.MissCounter->SetCaption("X");
    } else {
        board.MissCounter->SetCaption(QString::number(misses + 1));
        board.MissCounter->SetTextColour(CounterColour(misses));
    }
    // Earlier stages stay shown; zero misses, as at a new game, adds none.
    if (misses >= 1 && misses <= kStageCount)
        board.StagePictures[misses - 1]->SetShown(true);
}

void ShowSolution(const BoardControls& board, const std::string& word)
{
    for (int s = 0; s < kStageCount - 1; ++s)
        board.StagePictures[s]->SetShown(false);
    board.StagePictures[kStageCount - 1]->SetShown(true);
    for (int k = 0; k < SlotsFor(word); ++k)
        board.SlotLabels[k]->SetCaption(FromWindows1252(word.substr(k, 1)));
}
