// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's maps that `maps` writes for a list made from names pass the game's own picture checks.
#include "platform/pictures/picture_file.h"

#include "tests/support/temp_folder.h"
#include "tests/tools/tool_run.h"

#include <gtest/gtest.h>

TEST(EditorMapsLoad, TheMapsOfAListOfGelderlandLoadAsTheGameLoadsThem)
{
    TempFolder folder;
    const std::string list = folder.Path("plaatsen.dat");
    ASSERT_EQ(RunTool({"make", "--provincie", "Gelderland", "--aantal", "20", "--bestand", list}).status, 0);
    ASSERT_EQ(RunTool({"maps", "--bestand", list}).status, 0);
    const QImage marked = LoadPictureFile(folder.Path("kaartnedplaatsen.bmp"));
    const QImage plain = LoadPictureFile(folder.Path("kaartnedzonderplaatsen.bmp"));
    for (const QImage* image : {&marked, &plain}) {
        EXPECT_EQ(image->size(), QSize(591, 694));
        EXPECT_EQ(image->pixelColor(0, 693), QColor(128, 0, 0)); // the see-through red of the neighbours
    }
    // Arnhem: MarkerLeft 804, MarkerTop 392 put its mark's centre on map pixel (394, 389).
    EXPECT_EQ(marked.pixelColor(394, 389), QColor(235, 139, 140));
    EXPECT_NE(plain.pixelColor(394, 389), QColor(235, 139, 140));
}
