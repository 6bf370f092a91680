// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says unasked during a game, in Dutch: a new game and its number of
// letters, a hit with its letter and how often it came, a miss with the misses so far, the word
// guessed, and the lost game's solution.
#pragma once

#include <QString>

class Panel;
class QWidget;

struct GameControls;

// What the board shows.
struct BoardSight {
    QString letters;    // the captions of the open slots, in order
    QString counter;    // the miss counter's caption, empty while it is hidden
    bool banner = false;
    int keysShown = 0;  // keys still available
    int markerLeft = 0;
    int markerTop = 0;
    bool editor = false; // the place editor is open
    bool operator==(const BoardSight&) const = default;
};

BoardSight SightOf(const GameControls& game, const Panel* editor);
// The words for the change from the board `before` to the board `after`; empty for none.
QString BoardNews(const BoardSight& before, const BoardSight& after);

// Tells the platform to say the board's news for `form`, whose `game` and `editor` live as long as it.
void TellBoardNews(QWidget* form, const GameControls& game, const Panel* editor);
