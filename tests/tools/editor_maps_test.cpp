// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// maps: the editor's two maps for a list, against the committed ones and with marks at the edge.
#include "tests/support/bmp_reader.h"
#include "tests/support/place_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tools/list_fixture.h"
#include "tests/tools/tool_run.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Runs the maps command on lists placed in temp folders and judges it by exit status, messages,
// folder listing and the pixels or bytes of the bitmaps. Three kinds of list are used: the
// committed one, a small one with positions chosen for the edge cases, and one too short to be a
// list. Marks are found by comparing the marked map with the plain one from the same run, so the
// background needs no description here.
std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

const Rgb kPink{235, 139, 140};
const Rgb kOutline{38, 31, 28};

} // namespace

TEST(EditorMaps, TheStarterListGivesTheCommittedMapsByteForByte)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", FileBytes(VENDRIMO_ASSETS_DIR "/plaatsen.dat"));
    folder.Write("kaartnedplaatsen.bmp", {'B', 'M'}); // a map already there is kept
    const ToolRun run = RunTool({"maps", "--bestand", folder.Path("plaatsen.dat")});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(folder.Read("kaartnedplaatsen.bmp"), FileBytes(VENDRIMO_ASSETS_DIR "/kaartnedplaatsen.bmp"));
    EXPECT_EQ(folder.Read("kaartnedzonderplaatsen.bmp"), FileBytes(VENDRIMO_ASSETS_DIR "/kaartnedzonderplaatsen.bmp"));
    const std::string kept = OnlyKeptCopy(folder, "kaartnedplaatsen.bmp");
    EXPECT_EQ(folder.Read(kept), (std::vector<unsigned char>{'B', 'M'}));
    // The whole listing is compared, so a leftover working file would fail the test. Only the map
    // that existed beforehand has a kept copy; the other was new.
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"kaartnedplaatsen.bmp", kept, "kaartnedzonderplaatsen.bmp", "plaatsen.dat"}));
    // Only the first line of the output is compared whole; the closing hint is searched for
    // separately.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "\"" + folder.Path("kaartnedplaatsen.bmp") + "\" geschreven: 147 markeringen");
    EXPECT_NE(run.out.find("het spel zelf markeert dezelfde\nplaatsen op zijn eigen kaart"), std::string::npos);
    // Run again, nothing changes, and the copy kept the first time stays.
    const ToolRun again = RunTool({"maps", "--bestand", folder.Path("plaatsen.dat")});
    EXPECT_NE(again.out.find("kaartnedplaatsen.bmp\" was al zo"), std::string::npos) << again.out;
    // Still the two bytes from before the first run: the unchanged second run did not put the
    // finished map in their place.
    EXPECT_EQ(folder.Read(OnlyKeptCopy(folder, "kaartnedplaatsen.bmp")), (std::vector<unsigned char>{'B', 'M'}));
}

TEST(EditorMaps, AMarkLiesWhereTheMarkerIsTakenBackThroughTheStretchAndIsClippedAtTheEdge)
{
    TempFolder folder;
    // Marker centres on the control (x, y) = (MarkerLeft + 5 - 408, MarkerTop + 6 - 6):
    // (300, 350) -> map (295, 347); (600, 698) -> map (590, 693), the bottom-right corner.
    // A place out of play and one without a position get no mark.
    PlaceTable table = TableOf({{"MIDDEN", 703, 350}, {"HOEK", 1003, 698}, {"GEEN", 0, 0}, {"BUITEN", 500, 100}}, 3);
    folder.Write("plaatsen.dat", BytesOf(table));
    const ToolRun run = RunTool({"maps", "--bestand", folder.Path("plaatsen.dat")});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')),
              "\"" + folder.Path("kaartnedplaatsen.bmp") + "\" geschreven: 2 markeringen, 1 afgesneden door de rand");
    const BmpImage marked = ReadBmp(folder.Path("kaartnedplaatsen.bmp"));
    const BmpImage plain = ReadBmp(folder.Path("kaartnedzonderplaatsen.bmp"));
    // Checked with ASSERT because the loops below read pixels up to these sizes.
    ASSERT_EQ(marked.width, 591);
    ASSERT_EQ(marked.height, 694);
    int changed = 0;
    for (int y = 0; y < 694; ++y)
        for (int x = 0; x < 591; ++x)
            changed += !(marked.At(x, y) == plain.At(x, y));
    // A full mark covers 5 x 5 = 25 pixels. The one centred on the corner keeps only offsets -2 to
    // 0 each way, 3 x 3 = 9. It is an upper bound, since a mark pixel may happen to match the map
    // beneath it.
    EXPECT_LE(changed, 25 + 9);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            EXPECT_EQ(marked.At(295 + dx, 347 + dy), (std::abs(dx) <= 1 && std::abs(dy) <= 1 ? kPink : kOutline));
    // Walking diagonally inward from the clipped centre gives two pink pixels and then the
    // outline.
    EXPECT_EQ(marked.At(590, 693), kPink);
    EXPECT_EQ(marked.At(589, 692), kPink);
    EXPECT_EQ(marked.At(588, 691), kOutline);
}

TEST(EditorMaps, ADamagedListGivesItsMessageAndNoMap)
{
    TempFolder folder;
    folder.Write("plaatsen.dat", {0, 1, 2});
    const ToolRun run = RunTool({"maps", "--bestand", folder.Path("plaatsen.dat")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.errors, "vendrimo-plaatsen: \"" + folder.Path("plaatsen.dat") +
                              "\" is 3 bytes lang, korter dan de 4804 van een plaatsenbestand\n");
    // The list is refused before either map is created, so the folder holds just what the test put
    // there.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"plaatsen.dat"});
}
