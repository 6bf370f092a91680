// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The 27 keys of the on-screen keyboard, each a tile picture with its caption label on top.
#pragma once

#include "game/game_controller.h"
#include "main_window/controls.h"

#include <array>

struct Key {
    Picture* tile;
    Label* caption;
};

// The keys in the order of kKeyCharacters: A to Z, then the space bar.
inline std::array<Key, kKeyCount> KeyTable(const Controls& c)
{
    return {{{c.Image15, c.Label2},  {c.Image16, c.Label3},  {c.Image17, c.Label4},  {c.Image18, c.Label5},
             {c.Image19, c.Label6},  {c.Image20, c.Label7},  {c.Image21, c.Label8},  {c.Image22, c.Label9},
             {c.Image23, c.Label10}, {c.Image24, c.Label11}, {c.Image25, c.Label12}, {c.Image26, c.Label24},
             {c.Image27, c.Label25}, {c.Image28, c.Label26}, {c.Image29, c.Label27}, {c.Image30, c.Label28},
             {c.Image31, c.Label29}, {c.Image32, c.Label30}, {c.Image33, c.Label31}, {c.Image34, c.Label32},
             {c.Image35, c.Label33}, {c.Image36, c.Label34}, {c.Image37, c.Label35}, {c.Image38, c.Label36},
             {c.Image39, c.Label37}, {c.Image40, c.Label38}, {c.Image45, c.Label57}}};
}
