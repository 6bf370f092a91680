// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of like controls, each one table of which control is which: the letter slots, the
// gallows stages, the keys and the captioned buttons. The inventory creates them by these tables,
// and the wiring and the screen reader's names read them; nothing looks a control up by its name.
#pragma once

#include "game/board.h"
#include "main_window/controls.h"
#include "main_window/fixed_captions.h"
#include "main_window/main_window.h"
#include "place_store/place_rules.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"

#include <array>

// Letter slot k (1..15) is element k - 1: its panel and the caption label inside it.
inline constexpr std::array<Panel* Controls::*, kSlotCount> kSlotPanels = {
    &Controls::Panel1,  &Controls::Panel2,  &Controls::Panel3,  &Controls::Panel4,  &Controls::Panel5,
    &Controls::Panel6,  &Controls::Panel7,  &Controls::Panel8,  &Controls::Panel9,  &Controls::Panel10,
    &Controls::Panel11, &Controls::Panel12, &Controls::Panel13, &Controls::Panel14, &Controls::Panel15,
};
inline constexpr std::array<Label* Controls::*, kSlotCount> kSlotLabels = {
    &Controls::Label1,  &Controls::Label13, &Controls::Label14, &Controls::Label15, &Controls::Label16,
    &Controls::Label17, &Controls::Label18, &Controls::Label19, &Controls::Label20, &Controls::Label21,
    &Controls::Label22, &Controls::Label23, &Controls::Label42, &Controls::Label43, &Controls::Label44,
};

// Gallows stage s (1..13) is element s - 1: Image(s + 1).
inline constexpr std::array<Picture* Controls::*, kStageCount> kStagePictures = {
    &Controls::Image2,  &Controls::Image3,  &Controls::Image4,  &Controls::Image5, &Controls::Image6,
    &Controls::Image7,  &Controls::Image8,  &Controls::Image9,  &Controls::Image10, &Controls::Image11,
    &Controls::Image12, &Controls::Image13, &Controls::Image14,
};

// Key k in the order of kKeyCharacters (A to Z, then the space bar): its tile and its caption.
struct KeyControls {
    Picture* Controls::*tile;
    Label* Controls::*caption;
};
inline constexpr std::array<KeyControls, kKeyCount> kKeys = {{
    {&Controls::Image15, &Controls::Label2},  {&Controls::Image16, &Controls::Label3},
    {&Controls::Image17, &Controls::Label4},  {&Controls::Image18, &Controls::Label5},
    {&Controls::Image19, &Controls::Label6},  {&Controls::Image20, &Controls::Label7},
    {&Controls::Image21, &Controls::Label8},  {&Controls::Image22, &Controls::Label9},
    {&Controls::Image23, &Controls::Label10}, {&Controls::Image24, &Controls::Label11},
    {&Controls::Image25, &Controls::Label12}, {&Controls::Image26, &Controls::Label24},
    {&Controls::Image27, &Controls::Label25}, {&Controls::Image28, &Controls::Label26},
    {&Controls::Image29, &Controls::Label27}, {&Controls::Image30, &Controls::Label28},
    {&Controls::Image31, &Controls::Label29}, {&Controls::Image32, &Controls::Label30},
    {&Controls::Image33, &Controls::Label31}, {&Controls::Image34, &Controls::Label32},
    {&Controls::Image35, &Controls::Label33}, {&Controls::Image36, &Controls::Label34},
    {&Controls::Image37, &Controls::Label35}, {&Controls::Image38, &Controls::Label36},
    {&Controls::Image39, &Controls::Label37}, {&Controls::Image40, &Controls::Label38},
    {&Controls::Image45, &Controls::Label57},
}};

// A button besides the keys: a picture with its caption label on it, one button to the player
// (a click on either runs its handler) and one object to a screen reader, named by its caption.
// The inventory makes the picture, then the caption.
struct CaptionedButton {
    Picture* Controls::*picture;
    Label* Controls::*caption;
    const char* name; // its caption, as it is drawn and said
    void (TForm1::*onClick)();
};
inline constexpr CaptionedButton kNewGameButton{&Controls::Image41, &Controls::Label39, kNewGameCaption,
                                                &TForm1::Image41Click};
inline constexpr CaptionedButton kStopButton{&Controls::Image88, &Controls::Label41, kStopCaption, &TForm1::Image88Click};
inline constexpr CaptionedButton kEditorButton{&Controls::Image43, &Controls::Label45, kEditorCaption,
                                               &TForm1::Image43Click};
inline constexpr CaptionedButton kDoneButton{&Controls::Image44, &Controls::Label51, "KLAAR", &TForm1::Image44Click};
inline constexpr std::array<const CaptionedButton*, 4> kCaptionedButtons = {&kNewGameButton, &kStopButton, &kEditorButton,
                                                                           &kDoneButton};

// Shows or hides a captioned button of one window: its picture and its caption.
inline void SetButtonShown(const Controls& c, const CaptionedButton& button, bool shown)
{
    (c.*button.picture)->SetShown(shown);
    (c.*button.caption)->SetShown(shown);
}

// A row's controls of one window.
template <typename Control, std::size_t Count>
std::array<Control*, Count> RowOf(const Controls& c, const std::array<Control* Controls::*, Count>& row)
{
    std::array<Control*, Count> controls{};
    for (std::size_t k = 0; k < Count; ++k)
        controls[k] = c.*row[k];
    return controls;
}
