// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A picture kept as runs with pixels set anew shows exactly the new pixels over the old ones,
// wherever they fall in a row's runs, and the later of two edits of one pixel.
#include "platform/pictures/edited_runs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One letter a pixel: . see-through, r red, b blue, g green, y yellow.
unsigned int Colour(char letter)
{
    switch (letter) {
    case 'r': return 0xffff0000u;
    case 'b': return 0xff0000ffu;
    case 'g': return 0xff00ff00u;
    case 'y': return 0x80808000u; // half see-through, premultiplied
    default: return 0u;
    }
}

char Letter(unsigned int colour)
{
    for (char letter : std::string("rbgy."))
        if (Colour(letter) == colour)
            return letter;
    return '?';
}

// Rows of letters as runs, the picture's own colours see-through, red and blue.
struct Rows {
    const unsigned int colours[3] = {0u, 0xffff0000u, 0xff0000ffu};
    std::vector<unsigned int> starts{0};
    std::vector<unsigned int> runs;

    explicit Rows(const std::vector<std::string>& rows)
    {
        for (const std::string& row : rows) {
            for (std::size_t x = 0; x < row.size();) {
                std::size_t end = x;
                while (end < row.size() && row[end] == row[x])
                    ++end;
                const unsigned int index = row[x] == 'r' ? 1 : row[x] == 'b' ? 2 : 0;
                runs.push_back(unsigned(end - x) << 16 | index);
                x = end;
            }
            starts.push_back(unsigned(runs.size()));
        }
    }
    RunPicture Picture(int width) const { return {width, int(starts.size()) - 1, colours, starts.data(), runs.data()}; }
};

std::string Row(const RunPicture& picture, int row, int left = 0, int count = -1)
{
    std::vector<unsigned int> pixels(std::size_t(count < 0 ? picture.width : count));
    ReadRunPixels(picture, row, left, int(pixels.size()), pixels.data());
    std::string text;
    for (unsigned int pixel : pixels)
        text += Letter(pixel);
    return text;
}

} // namespace

TEST(EditedRuns, ShowsTheEditsOverThePictureAndLeavesTheRestAsItWas)
{
    const Rows rows({"rrrrbbbbbb", "..........", "rrrbbbrrrr", "bbbbbbbbbb"});
    const RunPicture picture = rows.Picture(10);
    const std::vector<PixelEdit> edits = {
        {3, 0, Colour('g')}, {4, 0, Colour('g')},  // across two runs
        {5, 2, Colour('.')}, {5, 2, Colour('r')},  // the later one counts: a red that joins the red after it
        {9, 2, Colour('y')}, {0, 3, Colour('g')},  // a row's last and first pixels
        {-1, 0, Colour('g')}, {10, 1, Colour('g')}, {0, 4, Colour('g')}, // off the picture
    };
    const EditedRuns edited(picture, edits);
    const RunPicture result = edited.Runs();
    ASSERT_EQ(result.width, 10);
    ASSERT_EQ(result.height, 4);
    EXPECT_EQ(Row(result, 0), "rrrggbbbbb");
    EXPECT_EQ(Row(result, 1), "..........");
    EXPECT_EQ(Row(result, 2), "rrrbbrrrry");
    EXPECT_EQ(Row(result, 3), "gbbbbbbbbb");
    EXPECT_EQ(Row(result, 2, 4, 3), "brr") << "a part of a row";
    EXPECT_EQ(Row(picture, 0), "rrrrbbbbbb") << "the picture it was made from stays";
}
