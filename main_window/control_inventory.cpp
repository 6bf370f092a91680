// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The control inventory, top to bottom in creation order: later controls lie above earlier ones.
#include "main_window/control_inventory.h"

#include "facts/stages.h"
#include "main_window/artwork.h"
#include "main_window/control_rows.h"
#include "main_window/keyboard_layout.h"
#include "main_window/marked_map.h"
#include "place_store/place_rules.h"
#include "platform/controls/bevel.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "platform/controls/system_colours.h"
#include "platform/controls/up_down.h"

#include <string_view>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);
const QColor kPaleYellow(235, 225, 156);

// A built-in picture at its own size, at twice the size, and as the build made it for the
// screen's scale where it made one.
struct Art {
    QImage single;
    QImage twice;
    ScreenPixels onScreen;
};

// The scale of the screen the window starts on: only the pictures made for it are looked up.
qreal StartRatio(const QWidget* form) { return form->devicePixelRatioF(); }

Art ArtOf(Artwork artwork, qreal ratio)
{
    return {BuiltInPicture(artwork), BuiltInPicture(artwork, PictureSize::Double), ScreenPicture(artwork, ratio)};
}

// An opaque built-in picture, already as it is drawn: the space bar comes stretched by the build.
Picture* NewPicture(QWidget* parent, QRect geometry, const Art& art, Stretch stretch = Stretch::No)
{
    auto* picture = new Picture(parent, geometry, stretch, SeeThrough::No);
    picture->SetPreparedPicture(art.single, art.twice);
    if (!art.onScreen.IsNull())
        picture->AddScreenPixels(art.onScreen);
    return picture;
}

Picture* KeyTile(QWidget* form, char letter, const Art& tile)
{
    const KeyPlace& place = KeyPlaceOf(letter);
    return NewPicture(form, {place.tileLeft, place.tileTop, 26, 25}, tile);
}

// An opaque label of a fixed caption, showing the picture of it that the build made.
Label* FixedCaptionLabel(QWidget* parent, QPoint position, const char* text, const CaptionLook& look,
                         QColor background = QColor())
{
    auto* label = new Label(parent, position, text, SansSerifFont(look.pixels, look.weight), QColor(look.text),
                            Background::Opaque, background);
    const qreal ratio = StartRatio(parent);
    label->SetCaptionPicture(CaptionPicture(text, look, ratio), ratio);
    return label;
}

Label* KeyCaption(QWidget* form, char letter)
{
    const KeyPlace& place = KeyPlaceOf(letter);
    const char text[] = {letter, '\0'};
    return FixedCaptionLabel(form, {place.captionLeft, place.captionTop}, text, kKeyCaptionLook);
}

Picture* Button(QWidget* parent, int left, int top, const Art& button)
{
    return NewPicture(parent, {left, top, 92, 23}, button);
}

// A captioned button: its picture, then its caption on it, opaque as the build drew it or
// transparent on the picture.
void CaptionedButtonControls(QWidget* parent, Controls& c, const CaptionedButton& row, QPoint picture, QPoint caption,
                             const Art& art, Background background = Background::Opaque)
{
    c.*row.picture = Button(parent, picture.x(), picture.y(), art);
    const CaptionLook& look = kButtonCaptionLook;
    c.*row.caption = background == Background::Opaque
                         ? FixedCaptionLabel(parent, caption, row.name, look)
                         : new Label(parent, caption, row.name, SansSerifFont(look.pixels, look.weight), QColor(look.text),
                                     Background::Transparent);
}

// A stage, its background already see-through: nothing of its pixels is read until it is drawn.
Picture* Stage(QWidget* form, int stage)
{
    // The build stacks the stages' pictures as these rows place them, so that the first screen's
    // pre-drawn stack always shows the stages where their controls are.
    const StageControl& place = kStageControls[size_t(stage - 1)];
    auto* picture = new Picture(form, {place.left, place.top, place.width, place.height}, Stretch::No, SeeThrough::Yes);
    picture->SetPreparedPicture(SeeThroughStagePicture(stage), SeeThroughStagePicture(stage, PictureSize::Double));
    return picture;
}

Panel* Slot(QWidget* form, int slot)
{
    auto* panel = new Panel(form, {24 + 35 * (slot - 1), 602, 33, 33});
    panel->SetShown(false);
    return panel;
}

Label* SlotCaption(Panel* slot)
{
    return new Label(slot, {9, 4}, "_", ArialFont(21, Weight::Bold), kTeal, Background::Transparent);
}

Label* EditorText(QWidget* panel, int left, int top, const char* text, const QFont& font, QColor colour = kWindowText)
{
    return new Label(panel, {left, top}, text, font, colour, Background::Opaque);
}

} // namespace

void CreateControls(QWidget* form, Controls& c)
{
    const QFont defaultFont = SansSerifFont(11); // the window's: every control that names no font of its own has it
    const qreal ratio = StartRatio(form);
    const Art tile = ArtOf(Artwork::KeyTile, ratio); // shared by the 26 keys
    const Art button = ArtOf(Artwork::Button, ratio); // shared by the buttons

    c.Image1 = new Picture(form, {kMapLeft, kMapTop, kMapWidth, kMapHeight}, Stretch::Yes, SeeThrough::Yes);
    // Without marks until the activation has loaded the list whose places it marks.
    ShowMapPictures(*c.Image1, BuiltInMap(), BuiltInMap(PictureSize::Double), ScreenPicture(Artwork::Map, ratio));
    c.Image1->setCursor(Qt::CrossCursor);
    c.Bevel1 = new Bevel(form, {8, 298, 301, 125});

    // The letter tiles in the order they are made, then their captions from A to Z.
    for (const char letter : std::string_view("IHGFEDCBJKLMNOPQRSTUVWXYZA"))
        c.*kKeys[std::size_t(letter - 'A')].tile = KeyTile(form, letter, tile);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        c.*kKeys[std::size_t(letter - 'A')].caption = KeyCaption(form, letter);

    CaptionedButtonControls(form, c, kNewGameButton, {108, 436}, {124, 441}, button);
    c.Label40 = new Label(form, {517, 233}, "GERADEN", ArialBlackFont(64), kPaleYellow, Background::Transparent);
    c.Label40->SetShown(false);
    CaptionedButtonControls(form, c, kStopButton, {859, 598}, {875, 603}, button);
    c.Image42 = NewPicture(form, {404, 560, kMarkerWidth, kMarkerHeight}, ArtOf(Artwork::Marker, ratio));
    CaptionedButtonControls(form, c, kEditorButton, {428, 14}, {437, 19}, button);
    SetButtonShown(c, kEditorButton, false);
    // The button stretched into the space bar, as the build stretched it for every screen.
    c.Image45 = NewPicture(form, {kSpaceBarPlace.left, kSpaceBarPlace.top, kSpaceBarPlace.width, kSpaceBarPlace.height},
                           ArtOf(Artwork::SpaceBar, ratio), Stretch::Yes);

    c.Image2 = Stage(form, 1);
    c.Label56 = new Label(form, {275, 184}, "", SansSerifFont(19, Weight::Bold), kWindowText, Background::Transparent);
    c.Label56->SetShown(false);
    c.Image3 = Stage(form, 2);
    c.Image4 = Stage(form, 3);
    c.Image5 = Stage(form, 4);
    c.Image6 = Stage(form, 5);
    c.Image7 = Stage(form, 6);
    c.Image8 = Stage(form, 7);
    c.Image9 = Stage(form, 8);
    c.Image10 = Stage(form, 9);
    c.Image11 = Stage(form, 10);
    c.Image12 = Stage(form, 11);
    c.Image13 = Stage(form, 12);
    c.Label55 = new Label(form, {514, 230}, "GERADEN", ArialBlackFont(64), kWhite, Background::Transparent);
    c.Label55->SetShown(false);
    c.Image14 = Stage(form, 13);
    const auto stages = RowOf(c, kStagePictures);
    c.Image14->SetStackedPicture({stages.begin(), stages.end() - 1}, StackedStages(), StackedStages(PictureSize::Double));
    if (const ScreenPixels stack = StackedStagesOnScreen(ratio); !stack.IsNull())
        c.Image14->AddStackedScreenPixels(stack);
    c.Label57 = FixedCaptionLabel(form, {kSpaceBarPlace.captionLeft, kSpaceBarPlace.captionTop}, "Spatie",
                                  kSpaceBarCaptionLook, kGreen);

    for (int slot = 1; slot <= kSlotCount; ++slot)
        c.*kSlotPanels[std::size_t(slot - 1)] = Slot(form, slot);
    for (int slot = 1; slot <= kSlotCount; ++slot)
        c.*kSlotLabels[std::size_t(slot - 1)] = SlotCaption(c.*kSlotPanels[std::size_t(slot - 1)]);

    c.Panel16 = new Panel(form, {7, 10, 391, 631});
    c.Panel16->SetShown(false);
    QWidget* editor = c.Panel16;
    c.Label46 = EditorText(editor, 12, 12, "Aanpassen invoeren nieuwe plaatsen", SansSerifFont(13, Weight::Bold));
    c.Label47 = EditorText(editor, 24, 56, "Plaatsnaam", defaultFont);
    c.Label48 = EditorText(editor, 254, 56, "nummer", defaultFont);
    c.Label49 = EditorText(editor, 16, 110, "Na het intypen van de plaats (maximaal 15 tekens)", defaultFont);
    c.Label50 = EditorText(editor, 16, 124, "klik op de kaart waar de plaats moet verschijnen", defaultFont);
    CaptionedButtonControls(editor, c, kDoneButton, {285, 598}, {312, 603}, button, Background::Transparent);
    c.Label52 = EditorText(editor, 240, 180, "Zorg ervoor dat er in de", SansSerifFont(11, Weight::Bold), kRed);
    c.Label53 = EditorText(editor, 240, 196, "lijst geen lege regels", SansSerifFont(11, Weight::Bold), kRed);
    c.Label54 = EditorText(editor, 240, 212, "voorkomen!", SansSerifFont(11, Weight::Bold), kRed);
    c.Edit3 = new Edit(editor, {12, 72, 205, 21}, CharCase::Upper);
    c.UpDown1 = new UpDown(editor, {228, 64, 16, 36}, 200, 1, 1);
    c.Edit6 = new Edit(editor, {252, 72, 41, 21}, CharCase::AsTyped);
    c.ListBox1 = new ListBox(editor, {12, 144, 221, 473}, 200, 13);
    for (QWidget* namesNoFont : std::initializer_list<QWidget*>{c.Edit3, c.Edit6, c.ListBox1})
        namesNoFont->setFont(defaultFont);
    QWidget::setTabOrder(c.Edit3, c.Edit6);
    QWidget::setTabOrder(c.Edit6, c.ListBox1);
}
