// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The first screen as a player sees it, read from the window's pixels.
#include "tests/support/window_fixture.h"

#include "main_window/artwork.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/picture.h"

#include <QPainter>

namespace {

const QColor kGreen(0, 128, 0);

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
    const QImage tile = BuiltInPicture(Artwork::KeyTile);
    EXPECT_EQ(shot.pixelColor(30, 335), tile.pixelColor(0, 0));
    EXPECT_EQ(shot.pixelColor(30, 335), QColor(0, 223, 0));
    EXPECT_EQ(shot.pixelColor(31, 336), QColor(43, 255, 43));
    const QRect caption = Parts().Label2->geometry();
    EXPECT_GT(CountColour(shot, caption, QColor(255, 255, 0)), 10);
    EXPECT_GT(CountColour(shot, caption, kGreen), 10);

    // The complete drawing stands: every drawn pixel of stage 13 shows, and its see-through
    // background lets the window's green through.
    const QImage stage = StagePicture(13);
    int drawn = 0;
    for (int y = 0; y < stage.height(); ++y)
        for (int x = 0; x < stage.width(); ++x)
            if (stage.pixelColor(x, y) != kGreen) {
                ++drawn;
                ASSERT_EQ(shot.pixelColor(89 + x, 31 + y), stage.pixelColor(x, y)) << x << "," << y;
            }
    EXPECT_GT(drawn, 1000);
    EXPECT_EQ(shot.pixelColor(89 + 190, 31 + 20), kGreen);

    // The marker at its design position, the last row of its 11 x 12 control showing the map.
    EXPECT_EQ(shot.pixelColor(404, 560), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(409, 565), QColor(128, 0, 0));

    // The map: sea in the north-west, and the neighbours' dark red made see-through.
    EXPECT_EQ(shot.pixelColor(412, 10), QColor(153, 179, 204));
    EXPECT_EQ(shot.pixelColor(412, 700), kGreen);
    EXPECT_EQ(CountColour(shot, {416, 6, 593, 699}, QColor(128, 0, 0)), 0) << "right of the marker";
    EXPECT_GT(CountColour(shot, {408, 6, 601, 699}, QColor(235, 139, 140)), 1000) << "the place marks";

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
    for (const Case& item : cases) {
        SCOPED_TRACE(item.label->Caption().toStdString());
        EXPECT_TRUE(item.label->ShowsCaptionPicture()) << "no text to draw on the first screen";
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
