// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Built-in pictures and captions come from the program's read-only data, made by the build.
#include "main_window/artwork.h"

#include "built_in_captions.h"
#include "facts/screen_scales.h"
#include "built_in_pictures.h"

namespace {

// Finds pictures in tables of read-only data and hands them out as QImage, RunPicture or
// ScreenPixels. The public functions turn an artwork, stage or size into a table position; MadeFor
// does the lookup by screen ratio. From there the data's format decides the path: pictures kept as
// runs go through Runs, the others through Wrap. Nothing here holds state that changes, so calls
// may come in any order.
enum class Palette { AsDesigned, SeeThrough };

// A picture kept as runs, read in place.
RunPicture Runs(const BakedPicture& baked)
{
    // One array holds both parts: height + 1 row starts, then the runs. For a map of 699 rows the
    // starts are elements 0 to 699 and the runs begin at element 700.
    const auto* rowStarts = reinterpret_cast<const unsigned int*>(baked.pixels);
    return {baked.width, baked.height, baked.colours, rowStarts, rowStarts + baked.height + 1};
}

// The pixels stay where they are: a QImage over read-only data copies nothing until written to.
QImage Wrap(const BakedPicture& baked, Palette palette = Palette::AsDesigned)
{
    // Indexed by the value of BakedFormat, so the order must match that enum. PremultipliedRuns,
    // value 3, has no entry: such a picture must go to Runs instead.
    static const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                             QImage::Format_Indexed8};
    QImage image(baked.pixels, baked.width, baked.height, baked.bytesPerLine, formats[static_cast<int>(baked.format)]);
    // Only an indexed picture carries a colour table; for the other formats `palette` has no
    // effect.
    if (baked.format == BakedFormat::Indexed) {
        const unsigned int* colours = palette == Palette::SeeThrough ? baked.seeThroughColours : baked.colours;
        image.setColorTable(QList<QRgb>(colours, colours + baked.colourCount));
    }
    return image;
}

const BakedPicture* const kStages[2][13] = {
    {
     &vendrimo_picture_stage01_baked, &vendrimo_picture_stage02_baked, &vendrimo_picture_stage03_baked,
     &vendrimo_picture_stage04_baked, &vendrimo_picture_stage05_baked, &vendrimo_picture_stage06_baked,
     &vendrimo_picture_stage07_baked, &vendrimo_picture_stage08_baked, &vendrimo_picture_stage09_baked,
     &vendrimo_picture_stage10_baked, &vendrimo_picture_stage11_baked, &vendrimo_picture_stage12_baked,
     &vendrimo_picture_stage13_baked},
    {
     &vendrimo_picture_stage01_2x_baked, &vendrimo_picture_stage02_2x_baked, &vendrimo_picture_stage03_2x_baked,
     &vendrimo_picture_stage04_2x_baked, &vendrimo_picture_stage05_2x_baked, &vendrimo_picture_stage06_2x_baked,
     &vendrimo_picture_stage07_2x_baked, &vendrimo_picture_stage08_2x_baked, &vendrimo_picture_stage09_2x_baked,
     &vendrimo_picture_stage10_2x_baked, &vendrimo_picture_stage11_2x_baked, &vendrimo_picture_stage12_2x_baked,
     &vendrimo_picture_stage13_2x_baked}};

// The row comes from Index, the column is the value of Artwork, so the columns must keep that
// enum's order: KeyTile is 1, SpaceBar is 5.
const BakedPicture* const kPictures[2][6] = {
    {&vendrimo_picture_map_baked, &vendrimo_picture_key_tile_baked, &vendrimo_picture_button_baked,
     &vendrimo_picture_marker_baked, &vendrimo_picture_icon_baked, &vendrimo_picture_space_bar_baked},
    {&vendrimo_picture_map_2x_baked, &vendrimo_picture_key_tile_2x_baked, &vendrimo_picture_button_2x_baked,
     &vendrimo_picture_marker_2x_baked, &vendrimo_picture_icon_2x_baked, &vendrimo_picture_space_bar_2x_baked}};

const BakedPicture* const kStacks[2] = {&vendrimo_picture_stages_baked, &vendrimo_picture_stages_2x_baked};

// The pictures made for the screens scaled to 125 % and 150 % (the scales facts/screen_scales.json
// has the build make pictures for): the map, the key tile, the button, the marker, the icon, the
// space bar (as in Artwork), then the stack.
constexpr const auto& kScreenRatios = kMadeScreenScales;
// Stops the build if the scales change in number or order, since row k of the table is used for
// scale k.
static_assert(std::size(kMadeScreenScales) == 2 && kMadeScreenScales[0] == 1.25 && kMadeScreenScales[1] == 1.5,
              "the table below names the pictures made for each scale");
// The column after the six Artwork values 0 to 5.
constexpr int kStackOnScreen = 6;
const BakedPicture* const kScreenPictures[2][7] = {
    {&vendrimo_picture_map_1_25x_baked, &vendrimo_picture_key_tile_1_25x_baked, &vendrimo_picture_button_1_25x_baked,
     &vendrimo_picture_marker_1_25x_baked, &vendrimo_picture_icon_1_25x_baked, &vendrimo_picture_space_bar_1_25x_baked,
     &vendrimo_picture_stages_1_25x_baked},
    {&vendrimo_picture_map_1_5x_baked, &vendrimo_picture_key_tile_1_5x_baked, &vendrimo_picture_button_1_5x_baked,
     &vendrimo_picture_marker_1_5x_baked, &vendrimo_picture_icon_1_5x_baked, &vendrimo_picture_space_bar_1_5x_baked,
     &vendrimo_picture_stages_1_5x_baked}};

ScreenPixels MadeFor(int picture, qreal ratio)
{
    for (int k = 0; k < 2; ++k)
        if (kScreenRatios[k] == ratio) {
            const BakedPicture& baked = *kScreenPictures[k][picture];
            if (baked.format == BakedFormat::PremultipliedRuns)
                return {ratio, QImage(), Runs(baked)};
            return {ratio, Wrap(baked), {}};
        }
    return {};
}

int Index(PictureSize size) { return size == PictureSize::Double ? 1 : 0; }

} // namespace

QImage BuiltInPicture(Artwork artwork, PictureSize size)
{
    // The map is the one Artwork kept as runs, which Wrap cannot express as a QImage format.
    if (artwork == Artwork::Map)
        return Unpacked(BuiltInMap(size));
    return Wrap(*kPictures[Index(size)][static_cast<int>(artwork)]);
}

RunPicture BuiltInMap(PictureSize size) { return Runs(*kPictures[Index(size)][0]); }

QImage SeeThroughStagePicture(int stage, PictureSize size)
{
    // Q_ASSERT does nothing in a release build, so the caller must keep to the range; stage 13 is
    // element 12.
    Q_ASSERT(stage >= 1 && stage <= 13);
    return Wrap(*kStages[Index(size)][stage - 1], Palette::SeeThrough);
}

RunPicture StackedStages(PictureSize size) { return Runs(*kStacks[Index(size)]); }

ScreenPixels ScreenPicture(Artwork artwork, qreal ratio) { return MadeFor(static_cast<int>(artwork), ratio); }

ScreenPixels StackedStagesOnScreen(qreal ratio) { return MadeFor(kStackOnScreen, ratio); }

QImage CaptionPicture(const char* text, const CaptionLook& look, qreal ratio)
{
    const int index = FixedCaptionIndex(text, look);
    // A negative index means the caption with this look is not a fixed one, and the loop then
    // never starts. Otherwise the ratio picks the row and the same index serves in each row.
    for (int k = 0; k < kCaptionRatioCount && index >= 0; ++k)
        if (kCaptionRatios[k] == ratio)
            return Wrap(vendrimo_caption_pictures[k][index]);
    return {};
}
