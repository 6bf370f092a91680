// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls as a screen reader meets them: what each is, its Dutch name, and which
// captions and pictures are drawn as part of another control.
#pragma once

class QWidget;
struct Controls;
struct GameControls;
struct GameState;

// Gives every control of `form` its accessible face, when a face is first asked for; once, after
// the controls are created. `c`, `game` and `state` belong to the window and live as long as it.
void DescribeControls(QWidget* form, const Controls& c, const GameControls& game, const GameState& state);
