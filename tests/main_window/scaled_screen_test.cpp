// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The window on a screen of any scale (ctest runs this at Qt scale factors 1, 1.25, 1.5 and 2):
// the layout stays in logical pixels and the pictures fill it in device pixels, with the marks
// under the markers, the controls' edges where they belong and no red fringe along the map.
#include "tests/support/window_fixture.h"

#include "platform/controls/font_setup.h"
#include "platform/controls/label.h"
#include "platform/controls/picture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kSea(153, 179, 204);
const QColor kMarkPink(235, 139, 140);
const QColor kMarkerPlus(128, 0, 0);
constexpr int kStarterPlaces = 147;

bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

class ScaledScreen : public WindowTest {
protected:
    void StartWithStarterPlaces()
    {
        PrepareFolder(std::nullopt);
        std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/plaatsen.dat", m_folder.Path("plaatsen.dat"));
        Start();
        m_ratio = Form().devicePixelRatioF();
    }

    // The device pixel that shows the middle of logical pixel (x, y) of the window.
    QColor At(const QImage& shot, double x, double y) const
    {
        return shot.pixelColor(int(std::floor((x + 0.5) * m_ratio)), int(std::floor((y + 0.5) * m_ratio)));
    }

    qreal m_ratio = 1;
};

} // namespace

TEST_F(ScaledScreen, TheWindowFillsItsLogicalSizeInDevicePixels)
{
    StartWithStarterPlaces();
    SCOPED_TRACE(m_ratio);
    EXPECT_EQ(m_ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble()) << "the scale the test was run at";
    const QImage shot = Screenshot();
    EXPECT_EQ(shot.size(), (QSizeF(1015, 711) * m_ratio).toSize());
}

TEST_F(ScaledScreen, EveryStarterMarkerCentreLiesOnThePinkOfItsMark)
{
    StartWithStarterPlaces();
    SCOPED_TRACE(m_ratio);
    const PlaceTable& table = Form().Places();
    ASSERT_EQ(table.PlaceCount, kStarterPlaces);

    // The marker's own centre pixel is its dark red plus, where it first stands; the plus is one
    // logical pixel wide, so a fractional ratio blends it with the red around it.
    const QColor centre = At(Screenshot(), 404 + 5, 560 + 6);
    EXPECT_TRUE(Near(centre, kMarkerPlus, m_ratio == std::floor(m_ratio) ? 8 : 80)) << centre.name().toStdString();

    Parts().Image42->SetShown(false);
    const QImage shot = Screenshot();
    for (int place = 1; place <= kStarterPlaces; ++place) {
        const int x = MarkerLeftOf(table, place) + 5;
        const int y = MarkerTopOf(table, place) + 6;
        EXPECT_TRUE(Near(At(shot, x, y), kMarkPink, 2))
            << PlaceNameText(table, place) << " at " << x << "," << y << " shows " << At(shot, x, y).name().toStdString();
    }
}

TEST_F(ScaledScreen, ControlsKeepTheirEdgesInLogicalPixels)
{
    StartWithStarterPlaces();
    SCOPED_TRACE(m_ratio);
    const QImage shot = Screenshot();
    struct Case {
        const char* what;
        double x, y;
        QColor colour;
        int tolerance;
    } cases[] = {
        {"the window's ground", 50, 500, kGreen, 0},
        {"left of the map", 407, 100, kGreen, 0},
        {"the map's first column, sea", 408, 100, kSea, 2},
        {"the A key's lit left edge", 30, 340, QColor(0, 223, 0), 45},
        {"the A key's shaded right edge", 53, 340, QColor(0, 94, 0), 26},
        {"right of the A key's tile, inside its control", 54.6, 340, kGreen, 0},
        {"STOPPEN's lit top edge", 900, 598, QColor(0, 223, 0), 45},
        {"below STOPPEN", 900, 621.6, kGreen, 30},
        {"see-through part of the drawing", 89 + 190, 31 + 20, kGreen, 0},
    };
    for (const Case& item : cases)
        EXPECT_TRUE(Near(At(shot, item.x, item.y), item.colour, item.tolerance))
            << item.what << ": " << At(shot, item.x, item.y).name().toStdString();
    // The post of the complete drawing stands where it stands unscaled.
    EXPECT_GT(std::abs(At(shot, 135, 150).red() - At(shot, 135, 150).green()), 30) << "wood, not green";
}

// The build drew the fixed captions at every common scale: a scaled screen shows those pictures,
// one to one on its pixels, and each shows what the label's own font draws at that scale.
TEST_F(ScaledScreen, FixedCaptionsShowWhatTheirFontDrawsAtThatScale)
{
    StartWithStarterPlaces();
    const QImage shot = Screenshot().convertToFormat(QImage::Format_RGB32);
    EnsureBundledFonts();
    struct Case {
        const Label* label;
        QColor colour;
    } cases[] = {{Parts().Label2, QColor(255, 255, 0)}, {Parts().Label38, QColor(255, 255, 0)},
                 {Parts().Label39, Qt::white}, {Parts().Label41, Qt::white}, {Parts().Label57, QColor(255, 255, 0)}};
    for (const Case& item : cases) {
        const Label& label = *item.label;
        SCOPED_TRACE(label.Caption().toStdString());
        EXPECT_TRUE(label.ShowsCaptionPicture()) << "no text to draw on the first screen";
        QFont font = label.TextFont();
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
        const QFontMetrics metrics(font);
        int width = 0;
        for (QChar ch : label.Caption())
            width += metrics.horizontalAdvance(ch);
        ASSERT_EQ(label.size(), QSize(width, metrics.height()));
        QImage expected((QSizeF(label.size()) * m_ratio).toSize(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(m_ratio);
        expected.fill(kGreen);
        QPainter painter(&expected);
        painter.setFont(font);
        painter.setPen(item.colour);
        painter.drawText(0, metrics.ascent(), label.Caption());
        painter.end();
        // From the device pixel nearest the label's corner; the window's last row and column of
        // it may belong to the neighbours where the label ends between two pixels.
        const QPoint corner(int(std::floor(label.x() * m_ratio + 0.5)), int(std::floor(label.y() * m_ratio + 0.5)));
        const QRect inner(QPoint(0, 0), expected.size() - QSize(1, 1));
        int mismatches = 0, lit = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) {
                mismatches += shot.pixel(corner + QPoint(x, y)) != expected.pixel(x, y);
                lit += Near(QColor(expected.pixel(x, y)), item.colour, 40);
            }
        EXPECT_EQ(mismatches, 0);
        EXPECT_GT(lit, 3) << "the letters are drawn";
    }
}

TEST_F(ScaledScreen, AClickAtLogicalCoordinatesStartsAGameAndGuesses)
{
    StartWith({{"EDE", 700, 300}});
    ClickOn(Parts().Label39); // "OPNIEUW"
    EXPECT_EQ(SlotText(), "___");
    ClickKeys("E");
    EXPECT_EQ(SlotText(), "E_E");
}

// The neighbours' red is see-through: no pixel along the map's edges may show a blend of it with
// the land or the sea. (Unscaled, the map is drawn exactly as its bitmap, blended coast and all.)
TEST_F(ScaledScreen, NoRedFringesTheMapAboveRatioOne)
{
    StartWithStarterPlaces();
    if (m_ratio == 1)
        GTEST_SKIP() << "unscaled, the map shows its bitmap's own pixels";
    Parts().Image42->SetShown(false);
    const QImage shot = Screenshot();
    const PlaceTable& table = Form().Places();
    auto nearAMark = [&](double x, double y) {
        for (int place = 1; place <= table.PlaceCount; ++place)
            if (std::abs(x - (MarkerLeftOf(table, place) + 5)) < 7 && std::abs(y - (MarkerTopOf(table, place) + 6)) < 7)
                return true;
        return false;
    };
    int fringe = 0;
    for (int y = int(6 * m_ratio); y < int(705 * m_ratio); ++y)
        for (int x = int(408 * m_ratio); x < int(1009 * m_ratio); ++x) {
            const QColor colour = shot.pixelColor(x, y);
            if (colour.red() > colour.green() + 25 && colour.red() > colour.blue() + 20 && !nearAMark(x / m_ratio, y / m_ratio))
                ++fringe;
        }
    EXPECT_EQ(fringe, 0);
}
