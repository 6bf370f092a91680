// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The map marks the places of the list in play (ctest runs this at Qt scale factors 1, 1.25, 1.5,
// 1.75 and 2): the starter list shows the map as it always looked, pixel for pixel, and another
// list shows its own marks and none of the starter ones; before the list is loaded, or when it
// cannot be, the map has no marks.
#include "tests/support/window_fixture.h"

#include "platform/controls/label.h"
#include "platform/controls/picture.h"

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

const QColor kGreen(0, 128, 0);
const QColor kMarkPink(235, 139, 140);
const QColor kMarkOutline(38, 31, 28);
const QRgb kNeighbourRed = qRgb(128, 0, 0); // the map's see-through colour

bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

std::uint64_t Checksum(const QImage& image)
{
    std::uint64_t hash = 14695981039346656037ull; // FNV-1a over the red, green and blue bytes
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            for (int shift : {0, 8, 16}) {
                hash ^= (pixel >> shift) & 0xffu;
                hash *= 1099511628211ull;
            }
        }
    return hash;
}

enum class Scaling { WholePixels, Smooth };

// A committed bitmap as the window shows it at `size`, its see-through red showing the window's
// green: stretched by whole pixels (pixel (x, y) shows (x * width / size, y * height / size)),
// or the double-size one scaled smoothly by Qt.
QImage AsShown(const char* file, QSize size, Scaling scaling)
{
    QImage picture = QImage(QString(VENDRIMO_ASSETS_DIR) + "/" + file).convertToFormat(QImage::Format_ARGB32);
    picture.setDevicePixelRatio(1); // Qt's reader takes "@2x" in a name for a ratio of 2
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) == kNeighbourRed)
                picture.setPixel(x, y, 0);
    QImage scaled(size, QImage::Format_ARGB32);
    if (scaling == Scaling::Smooth) {
        scaled = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                     .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                scaled.setPixel(x, y, picture.pixel(x * picture.width() / size.width(), y * picture.height() / size.height()));
    }
    QImage shown(size, QImage::Format_RGB32);
    shown.fill(kGreen);
    QPainter painter(&shown);
    painter.drawImage(0, 0, scaled);
    return shown;
}

class MapMarks : public WindowTest {
protected:
    void StartWithStarterPlaces()
    {
        PrepareFolder(std::nullopt);
        std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/plaatsen.dat", m_folder.Path("plaatsen.dat"));
        Start();
    }

    // The map's device pixels with nothing over them: the marker and "STOPPEN" hidden.
    QImage MapPixels()
    {
        Parts().Image42->SetShown(false);
        Parts().Image88->SetShown(false);
        Parts().Label41->SetShown(false);
        const qreal ratio = Form().devicePixelRatioF();
        const QPoint corner(int(std::floor(408 * ratio + 0.5)), int(std::floor(6 * ratio + 0.5)));
        return Screenshot().convertToFormat(QImage::Format_RGB32).copy(QRect(corner, (QSizeF(601, 699) * ratio).toSize()));
    }

    // The map's pixel that shows the middle of window pixel (x, y).
    QColor MapAt(const QImage& map, int x, int y) const
    {
        return map.pixelColor(int(std::floor((x - 408 + 0.5) * m_ratio)), int(std::floor((y - 6 + 0.5) * m_ratio)));
    }

    // Window pixels of the map whose colour is near the marks' pink.
    std::vector<QPoint> PinkOn(const QImage& map) const
    {
        std::vector<QPoint> pink;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                if (Near(map.pixelColor(x, y), kMarkPink, 30))
                    pink.emplace_back(408 + int(x / m_ratio), 6 + int(y / m_ratio));
        return pink;
    }

    qreal m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
};

} // namespace

// The known answers: checksums of the window's map at 100, 125, 150 and 200 %, taken while the
// starter marks were part of its built-in picture; at other scales the committed double-size
// starter map scaled smoothly, as the window scales it there.
TEST_F(MapMarks, TheStarterListShowsTheStarterMapPixelForPixel)
{
    StartWithStarterPlaces();
    ASSERT_EQ(Form().devicePixelRatioF(), m_ratio);
    const QImage map = MapPixels();
    const struct {
        qreal ratio;
        std::uint64_t checksum;
    } known[] = {
        {1, 0x51b16b9e444429d0},
        {1.25, 0xe150bfd2265714bc},
        {1.5, 0xf4edd58acc7da88d},
        {2, 0xaa04db476b45bd9d},
    };
    for (const auto& [ratio, checksum] : known)
        if (ratio == m_ratio) {
            EXPECT_EQ(Checksum(map), checksum) << std::hex << Checksum(map);
            return;
        }
    const QImage expected = AsShown("map@2x.bmp", map.size(), Scaling::Smooth);
    int mismatches = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            mismatches += map.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(mismatches, 0);
}

struct ListPlace {
    FixturePlace place;
    QRect mark; // at 100 %, window pixels: the outline, and the pink within it
    QRect pink;
};

// STAPHORST and OOTMARSUM are no starter places, ZWOLLE is; places on the map's left edge and in
// its bottom-right corner have the part of their mark that lies on the map. Marks at 100 % worked out by hand: the mark's 5 x 5
// map pixels around u = floor(x * 591 / 601), v = floor(y * 694 / 699) of the marker's centre
// (x, y) on the map, each on the control pixels that show it.
const ListPlace kOverijssel[] = {
    {{"STAPHORST", 847, 231}, {850, 235, 5, 5}, {851, 236, 3, 3}},
    {{"OOTMARSUM", 952, 287}, {955, 291, 5, 5}, {956, 292, 3, 3}},
    {{"ZWOLLE", 831, 263}, {834, 267, 5, 5}, {835, 268, 3, 3}},
    {{"RAND", 403, 300}, {408, 304, 4, 5}, {408, 305, 3, 3}},
    {{"HOEK", 1002, 697}, {1005, 701, 4, 4}, {1006, 702, 3, 3}},
};

TEST_F(MapMarks, AnotherListShowsItsOwnMarksAndNoneOfTheStarterOnes)
{
    std::vector<FixturePlace> places;
    for (const ListPlace& place : kOverijssel)
        places.push_back(place.place);
    // In play without a position or far off the map, and out of play: no mark.
    places.insert(places.begin() + 2, {"HEINO", 0, 0});
    places.insert(places.begin() + 3, {"VER", 2147483647, -2147483647 - 1});
    places.push_back({"AMSTERDAM", 650, 297});
    StartWith(places, int(places.size()) - 1);
    const QImage map = MapPixels();

    if (m_ratio == 1) {
        QImage expected = AsShown("kaartnedzonderplaatsen.bmp", map.size(), Scaling::WholePixels);
        QPainter painter(&expected);
        painter.translate(-408, -6);
        for (const ListPlace& place : kOverijssel) {
            painter.fillRect(place.mark, kMarkOutline);
            painter.fillRect(place.pink, kMarkPink);
        }
        painter.end();
        int mismatches = 0;
        for (int y = 0; y < map.height(); ++y)
            for (int x = 0; x < map.width(); ++x)
                mismatches += map.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(mismatches, 0);
    }
    for (const ListPlace& place : kOverijssel) {
        const QPoint centre(place.place.left + 5, place.place.top + 6);
        EXPECT_TRUE(Near(MapAt(map, centre.x(), centre.y()), kMarkPink, 2)) << place.place.name;
    }
    for (const QPoint& pink : PinkOn(map)) {
        bool nearAPlace = false;
        for (const ListPlace& place : kOverijssel)
            nearAPlace |= std::abs(pink.x() - (place.place.left + 5)) <= 4 && std::abs(pink.y() - (place.place.top + 6)) <= 4;
        EXPECT_TRUE(nearAPlace) << "pink at " << pink.x() << "," << pink.y();
        if (!nearAPlace)
            break;
    }
}

TEST_F(MapMarks, BeforeTheListIsLoadedAndWhenItCannotBeTheMapHasNoMarks)
{
    PrepareFolder(std::nullopt);
    std::filesystem::copy_file(std::string(VENDRIMO_ASSETS_DIR) + "/plaatsen.dat", m_folder.Path("plaatsen.dat"));
    std::filesystem::resize_file(m_folder.Path("plaatsen.dat"), 4800); // all but the count
    Create();
    EXPECT_TRUE(PinkOn(MapPixels()).empty()) << "the list is loaded at activation";
    Show();
    EXPECT_EQ(m_errors.Texts().size(), 1u) << "the short file";
    EXPECT_TRUE(PinkOn(MapPixels()).empty());
}

// Only a first activation that comes late (a desktop that activates no new window) can follow
// the editor's opening; its map file then stays, as it does until "KLAAR".
TEST_F(MapMarks, TheEditorsMapStaysWhenTheActivationComesAfterIt)
{
    PrepareFolder(std::vector<FixturePlace>{{"STAPHORST", 847, 231}});
    Create();
    Form().Image43Click();
    const QImage editorMap = Parts().Image1->Image();
    Form().FormActivate();
    EXPECT_EQ(Parts().Image1->Image(), editorMap);
    EXPECT_EQ(Form().Places().PlaceCount, 1) << "the activation did its work";
}
