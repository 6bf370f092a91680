// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The captions of the first screen that never change, and their looks: the build draws each of
// them beforehand (tools/captions/), at each common scale, so the first screen shows them without
// measuring any text.
#pragma once

#include "facts/screen_scales.h"
#include "main_window/fonts.h"

#include <QRgb>
#include <cstring>
#include <iterator>

// An opaque label's look: its font, bold or not, and its colours.
struct CaptionLook {
    int pixels;
    Weight weight;
    QRgb text;
    QRgb background;
};

constexpr QRgb kCaptionGreen = 0xff008000u; // the window's ground
inline constexpr CaptionLook kKeyCaptionLook{13, Weight::Bold, 0xffffff00u, kCaptionGreen};    // yellow letters
inline constexpr CaptionLook kButtonCaptionLook{11, Weight::Bold, 0xffffffffu, kCaptionGreen}; // white words
inline constexpr CaptionLook kSpaceBarCaptionLook{11, Weight::Bold, 0xffffff00u, kCaptionGreen};

// The captions of the buttons besides the keys that the build draws (control_rows.h).
inline constexpr char kNewGameCaption[] = "OPNIEUW";
inline constexpr char kStopCaption[] = "STOPPEN";
inline constexpr char kEditorCaption[] = "AANPASSEN";

struct FixedCaption {
    const char* text;
    const CaptionLook* look;
};

inline constexpr FixedCaption kFixedCaptions[] = {
    {"A", &kKeyCaptionLook}, {"B", &kKeyCaptionLook}, {"C", &kKeyCaptionLook}, {"D", &kKeyCaptionLook},
    {"E", &kKeyCaptionLook}, {"F", &kKeyCaptionLook}, {"G", &kKeyCaptionLook}, {"H", &kKeyCaptionLook},
    {"I", &kKeyCaptionLook}, {"J", &kKeyCaptionLook}, {"K", &kKeyCaptionLook}, {"L", &kKeyCaptionLook},
    {"M", &kKeyCaptionLook}, {"N", &kKeyCaptionLook}, {"O", &kKeyCaptionLook}, {"P", &kKeyCaptionLook},
    {"Q", &kKeyCaptionLook}, {"R", &kKeyCaptionLook}, {"S", &kKeyCaptionLook}, {"T", &kKeyCaptionLook},
    {"U", &kKeyCaptionLook}, {"V", &kKeyCaptionLook}, {"W", &kKeyCaptionLook}, {"X", &kKeyCaptionLook},
    {"Y", &kKeyCaptionLook}, {"Z", &kKeyCaptionLook},
    {kNewGameCaption, &kButtonCaptionLook}, {kStopCaption, &kButtonCaptionLook}, {kEditorCaption, &kButtonCaptionLook},
    {"Spatie", &kSpaceBarCaptionLook},
};
inline constexpr int kFixedCaptionCount = int(std::size(kFixedCaptions));

// The screen scales the build draws the fixed captions for: the common scales (facts/screen_scales.json).
inline constexpr const auto& kCaptionRatios = kCommonScreenScales;
inline constexpr int kCaptionRatioCount = int(std::size(kCaptionRatios));

// The index of `text` in `look` among the fixed captions, or -1.
inline int FixedCaptionIndex(const char* text, const CaptionLook& look)
{
    for (int k = 0; k < kFixedCaptionCount; ++k)
        if (kFixedCaptions[k].look == &look && std::strcmp(kFixedCaptions[k].text, text) == 0)
            return k;
    return -1;
}
