// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Dutch words a screen reader speaks for the window, and the tables of what merges into what.
#include "main_window/accessible_names.h"

#include "game/game_controller.h"
#include "main_window/map_clue.h"
#include "main_window/control_rows.h"
#include "main_window/controls.h"
#include "platform/accessibility/accessible_group.h"
#include "platform/controls/bevel.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/up_down.h"

#include <algorithm>

namespace {

const char* const kMapName = "kaart van Nederland";
const char* const kGallowsName = "galg";
const char* const kCounterName = "teller";

// "letter 3 van 8": slot 3 of the 8 slots open for the word.
QString SlotName(int position, int open) { return QString("letter %1 van %2").arg(position).arg(open); }

// Slot k's place among the open slots ("letter 3 van 8"); a hidden one is no slot of the word.
QString SlotPlace(const BoardControls& board, int k)
{
    const auto& panels = board.SlotPanels;
    if (!panels[size_t(k)]->Shown())
        return QString("letter %1").arg(k + 1);
    const auto open = std::count_if(panels.begin(), panels.end(), [](const Panel* p) { return p->Shown(); });
    return SlotName(k + 1, int(open));
}

// What a slot shows, as it is said: its letter, "spatie", or "open" while it waits for its letter.
QString SlotShows(const QString& caption)
{
    if (caption == "_")
        return "open";
    return caption == " " ? QString("spatie") : caption;
}

// "13 van 13": how many stages the drawing shows of all there are.
QString StagesShown(int shown, int stages) { return QString("%1 van %2").arg(shown).arg(stages); }

// The editor's edit fields keep Qt's own accessibility, named by the labels above them.
struct LabelledField {
    Edit* Controls::*field;
    Label* Controls::*label;
};
const LabelledField kFields[] = {
    {&Controls::Edit3, &Controls::Label47}, // "Plaatsnaam"
    {&Controls::Edit6, &Controls::Label48}, // "nummer"
};

AccessibleFace Face(AccessibleRole role, LiveText name = {}, const Label* caption = nullptr)
{
    AccessibleFace face;
    face.role = role;
    face.name = std::move(name);
    face.caption = caption;
    return face;
}

LiveText Fixed(const char* text)
{
    return [text] { return QString(text); };
}

LiveText CaptionOf(const Label* label)
{
    return [label] { return label->Caption(); };
}

// `board` belongs to the window and lives as long as its controls.
void DescribeBoard(QWidget* form, const BoardControls& board)
{
    const BoardControls* controls = &board;
    for (int k = 0; k < kSlotCount; ++k) {
        const auto name = [controls, k] { return SlotPlace(*controls, k); };
        AccessibleFace slot = Face(AccessibleRole::Text, name, board.SlotLabels[k]);
        slot.label = board.SlotLabels[k];
        SetAccessibleFace(board.SlotPanels[k], std::move(slot));
        // Its caption labels it by its place and what it shows, as screen readers differ in which
        // of a label's name and text they say.
        const auto shows = [controls, k] {
            return SlotPlace(*controls, k) + ": " + SlotShows(controls->SlotLabels[size_t(k)]->Caption());
        };
        SetAccessibleFace(board.SlotLabels[k], Face(AccessibleRole::Text, shows));
    }
    // The counter is labelled by the misses it counts, as the gallows is (below).
    AccessibleFace counter = Face(AccessibleRole::Text, Fixed(kCounterName));
    counter.label = board.StagePictures[0];
    SetAccessibleFace(board.MissCounter, std::move(counter));

    // Each stage picture holds every stage before it, so the drawing shows as many stages as the
    // number of the last one shown: 13 after a lost game, where only the last picture remains.
    const auto stagesShown = [controls] {
        const auto& stages = controls->StagePictures;
        const auto last = std::find_if(stages.rbegin(), stages.rend(), [](const Picture* p) { return p->Shown(); });
        return StagesShown(int(stages.rend() - last), kStageCount);
    };
    auto* gallows = new AccessibleGroup(form, AccessibleRole::Picture, Fixed(kGallowsName), stagesShown);
    for (Picture* stage : board.StagePictures)
        MergeAccessible(stage, gallows);
    // The first stage, the ground, labels the drawing (and the counter) by its stage: screen
    // readers say a picture's label with its name, and not its description.
    SetAccessibleFace(board.StagePictures[0], Face(AccessibleRole::Picture, stagesShown));
}

void Describe(QWidget* form, const Controls& c, const GameControls& game, const GameState& state)
{
    // While a game runs, the map says where its marker lies, as the news of the new game did.
    AccessibleFace map = Face(AccessibleRole::Picture, Fixed(kMapName));
    map.description = [&state, marker = c.Image42, editor = c.Panel16] {
        if (state.CurrentPlace == 0 || editor->Shown())
            return QString();
        return MapClue(marker->x(), marker->y(), state.CurrentWord);
    };
    SetAccessibleFace(c.Image1, std::move(map));
    MergeAccessible(c.Image42, c.Image1); // the marker is part of the map
    SetAccessibleFace(c.Bevel1, Face(AccessibleRole::Decoration));
    for (const KeyControls& key : kKeys) {
        // A key is named by its letter, used or not; its text is what it shows: the letter, or,
        // once its letter is gone from the tile, that it is used ("E gebruikt").
        const Label* caption = c.*key.caption;
        AccessibleFace face = Face(AccessibleRole::Button, {}, caption);
        face.text = [caption] { return caption->Shown() ? caption->Caption() : caption->Caption() + " gebruikt"; };
        SetAccessibleFace(c.*key.tile, std::move(face));
    }
    for (const CaptionedButton* button : kCaptionedButtons)
        SetAccessibleFace(c.*button->picture, Face(AccessibleRole::Button, Fixed(button->name), c.*button->caption));
    // The pale "GERADEN" is the shadow of the white one, which is announced when the word is guessed.
    SetAccessibleFace(c.Label55, Face(AccessibleRole::Alert));
    MergeAccessible(c.Label40, c.Label55);
    DescribeBoard(form, game.Board);

    SetAccessibleFace(c.Panel16, Face(AccessibleRole::Group, CaptionOf(c.Label46)));
    SetAccessibleFace(c.UpDown1, Face(AccessibleRole::SpinButton, CaptionOf(c.Label48)));
    for (const LabelledField& field : kFields)
        (c.*field.field)->setAccessibleName((c.*field.label)->Caption());
}

} // namespace

void DescribeControls(QWidget* form, const Controls& c, const GameControls& game, const GameState& state)
{
    DescribeWhenAsked(form, [form, &c, &game, &state] { Describe(form, c, game, state); });
}
