// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The first screen as a player sees it, read from the window's pixels.
#include "tests/support/window_fixture.h"

#include "main_window/artwork.h"
#include "main_window/control_rows.h"
#include "platform/controls/font_setup.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/controls/picture.h"
#include "tests/support/bmp_reader.h"

#include <algorithm>

#include <QPainter>

namespace {

const QColor kGreen(0, 128, 0);

QColor ColourOf(const Rgb& pixel) { return QColor(pixel.red, pixel.green, pixel.blue); }

int CountColour(const QImage& image, QRect area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

class FirstScreen : public WindowTest {};

} // namespace

TEST_F(FirstScreen, ShowsTheGroundKeysDrawingMarkerAndMapAsDesigned)
{
    StartWith({{"ASSEN", 700, 200}});
    const QImage shot = Screenshot();
    EXPECT_EQ(shot.size(), QSize(1015, 711));
    EXPECT_EQ(shot.pixelColor(50, 500), kGreen) << "the window's green ground";

    // The A key: its tile's raised edge, and a yellow caption on green in the middle.
    EXPECT_EQ(shot.pixelColor(30, 335), QColor(0, 223, 0));
    EXPECT_EQ(shot.pixelColor(31, 336), QColor(43, 255, 43));
    const QRect caption = Parts().Label2->geometry();
    EXPECT_GT(CountColour(shot, caption, QColor(255, 255, 0)), 10);
    EXPECT_GT(CountColour(shot, caption, kGreen), 10);

    // The complete drawing stands: every drawn pixel of stage 13 (an 8-bit bitmap, read here by
    // the tests' own reader) shows, and its see-through background lets the window's green through.
    const BmpImage stage = ReadBmp(std::string(VENDRIMO_ASSETS_DIR) + "/stage13.bmp");
    ASSERT_EQ(stage.bitCount, 8);
    int drawn = 0;
    for (int y = 0; y < std::abs(stage.height); ++y)
        for (int x = 0; x < stage.width; ++x)
            if (const QColor colour = ColourOf(stage.At(x, y)); colour != kGreen) {
                ++drawn;
                ASSERT_EQ(shot.pixelColor(89 + x, 31 + y), colour) << x << "," << y;
            }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(shot.pixelColor(89 + 190, 31 + 20), kGreen);
    EXPECT_EQ(shot.pixelColor(89 + 100, 31 + 205), QColor(96, 96, 128)) << "the ground strip near the bottom";

    // The marker at its design position, the last row of its 11 x 12 control showing the map.
    EXPECT_EQ(shot.pixelColor(404, 560), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(409, 565), QColor(128, 0, 0));

    // The map: the map without places stretched by whole pixels, its neighbours' dark red
    // see-through, wherever neither the marker nor "STOPPEN" lies over it, nor ASSEN's mark
    // around its marker's centre (705, 206), which the map marks test looks at.
    const BmpImage map = ReadBmp(std::string(VENDRIMO_ASSETS_DIR) + "/kaartnedzonderplaatsen.bmp");
    ASSERT_EQ(QSize(map.width, map.height), QSize(591, 694));
    const QRect over[] = {Parts().Image42->geometry(), Parts().Image88->geometry(), Parts().Label41->geometry(),
                          QRect(705 - 3, 206 - 3, 7, 7)};
    int mismatches = 0;
    for (int y = 0; y < 699; ++y)
        for (int x = 0; x < 601; ++x) {
            const QPoint at(408 + x, 6 + y);
            if (std::any_of(std::begin(over), std::end(over), [at](QRect r) { return r.contains(at); }))
                continue;
            const QColor colour = ColourOf(map.At(x * 591 / 601, y * 694 / 699));
            mismatches += shot.pixelColor(at) != (colour == QColor(128, 0, 0) ? kGreen : colour);
        }
    EXPECT_EQ(mismatches, 0);

    // Nothing of the game or the editor is shown yet.
    EXPECT_FALSE(Parts().Label56->Shown());
    EXPECT_FALSE(Parts().Image43->Shown());
    EXPECT_TRUE(m_errors.Texts().empty());
}

// The keys' letters and the buttons' words show exactly what the bundled bold face draws, unkerned,
// on the window's green, in a label as wide as the letters' advances (the build drew them).
TEST_F(FirstScreen, FixedCaptionsShowWhatTheirFontDraws)
{
    StartWith({});
    const QImage shot = Screenshot().convertToFormat(QImage::Format_RGB32);
    const Controls& c = Parts();
    struct Case {
        const Label* label;
        int pixels;
        QColor colour;
    };
    std::vector<Case> cases;
    for (const Label* key : {c.Label2,  c.Label3,  c.Label4,  c.Label5,  c.Label6,  c.Label7,  c.Label8,
                             c.Label9,  c.Label10, c.Label11, c.Label12, c.Label24, c.Label25, c.Label26,
                             c.Label27, c.Label28, c.Label29, c.Label30, c.Label31, c.Label32, c.Label33,
                             c.Label34, c.Label35, c.Label36, c.Label37, c.Label38})
        cases.push_back({key, 13, QColor(255, 255, 0)});
    cases.push_back({c.Label39, 11, Qt::white});            // OPNIEUW
    cases.push_back({c.Label41, 11, Qt::white});            // STOPPEN
    cases.push_back({c.Label57, 11, QColor(255, 255, 0)});  // Spatie
    // The first screen adds no font; the expected captions need the bundled face.
    for (const Case& item : cases)
        EXPECT_TRUE(item.label->ShowsCaptionPicture()) << item.label->Caption().toStdString() << ": no text to draw on the first screen";
    EnsureBundledFonts();
    for (const Case& item : cases) {
        SCOPED_TRACE(item.label->Caption().toStdString());
        QFont font("Liberation Sans");
        font.setPixelSize(item.pixels);
        font.setBold(true);
        font.setKerning(false);
        font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
        const QFontMetrics metrics(font);
        int width = 0;
        for (QChar ch : item.label->Caption())
            width += metrics.horizontalAdvance(ch);
        ASSERT_EQ(item.label->size(), QSize(width, metrics.height()));
        QImage expected(item.label->size(), QImage::Format_RGB32);
        expected.fill(kGreen);
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(item.colour);
        painter.drawText(0, metrics.ascent(), item.label->Caption());
        painter.end();
        EXPECT_EQ(shot.copy(item.label->geometry()), expected);
    }
}

// The first screen draws the thirteen stages as one picture that the build stacked beforehand:
// it must show each stage where that stage's control lies, at its own size and at twice it.
TEST_F(FirstScreen, ThePreDrawnStackShowsEveryStageWhereItsControlLies)
{
    StartWith({});
    const auto stages = RowOf(Parts(), kStagePictures);
    const Picture* top = stages.back();
    for (const PictureSize size : {PictureSize::Single, PictureSize::Double}) {
        const int scale = size == PictureSize::Double ? 2 : 1;
        SCOPED_TRACE(scale);
        QImage expected(top->size() * scale, QImage::Format_ARGB32_Premultiplied);
        expected.fill(0);
        for (int stage = 1; stage <= kStageCount; ++stage) {
            const QImage picture = SeeThroughStagePicture(stage, size).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QPoint offset = (stages[std::size_t(stage - 1)]->pos() - top->pos()) * scale;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (qAlpha(picture.pixel(x, y)) != 0) {
                        ASSERT_TRUE(expected.rect().contains(offset + QPoint(x, y))) << "stage " << stage;
                        expected.setPixel(offset + QPoint(x, y), picture.pixel(x, y));
                    }
        }
        EXPECT_EQ(Unpacked(StackedStages(size)), expected);
    }
}

TEST_F(FirstScreen, ListHoldsTwoHundredItemsEmptyBeyondThePlaces)
{
    StartWith({{"ASSEN"}, {"EDE"}});
    ASSERT_EQ(Parts().ListBox1->ItemCount(), 200);
    EXPECT_EQ(Parts().ListBox1->ItemText(0), "ASSEN");
    EXPECT_EQ(Parts().ListBox1->ItemText(1), "EDE");
    for (int item = 2; item < 200; ++item)
        EXPECT_TRUE(Parts().ListBox1->ItemText(item).isEmpty()) << item;
}

TEST_F(FirstScreen, AMapWithAWhiteBottomLeftPixelShowsGreenWhereItIsWhite)
{
    StartWith({});
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    image.setPixelColor(0, 3, Qt::white);
    image.setPixelColor(3, 0, Qt::white);
    ASSERT_TRUE(image.save(QString::fromStdString(m_folder.Path("white.bmp")), "BMP"));
    Parts().Image1->LoadFromFile(m_folder.Path("white.bmp"));
    const QImage shot = Screenshot();
    EXPECT_EQ(shot.pixelColor(410, 700), kGreen) << "white bottom-left quarter";
    EXPECT_EQ(shot.pixelColor(1005, 8), kGreen) << "white top-right quarter";
    EXPECT_EQ(shot.pixelColor(410, 8), QColor(0, 0, 255));
}

// The window and the editor's panel paint their own colours, and an opaque label takes the colour
// of what it lies on: the window's green, or the panel's face.
TEST_F(FirstScreen, OpaqueLabelsShowTheColourOfWhatTheyLieOn)
{
    StartWith({{"ASSEN", 700, 200}});
    OpenEditor();
    const QImage shot = Screenshot();
    const QColor face(240, 240, 240);
    EXPECT_EQ(shot.pixelColor(7 + 300, 10 + 300), face) << "the panel's face";
    const QRect name = Parts().Label47->geometry().translated(Parts().Panel16->pos()); // "Plaatsnaam"
    EXPECT_GT(CountColour(shot, name, face), 10);
    EXPECT_GT(CountColour(shot, name, QColor(0, 0, 0)), 10) << "its text";
    EXPECT_EQ(CountColour(shot, name, kGreen), 0);
    const QRect stop = Parts().Label41->geometry(); // "STOPPEN", on the window
    EXPECT_GT(CountColour(shot, stop, kGreen), 10);
    EXPECT_EQ(CountColour(shot, stop, face), 0);
}
