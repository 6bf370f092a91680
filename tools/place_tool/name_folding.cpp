// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Folding by a table of the Latin letters with diacritics that Dutch and its neighbours' names use.
#include "tools/place_tool/name_folding.h"

#include "tools/place_tool/code_page.h"

#include <algorithm>
#include <vector>

namespace {

// U+00C0..U+017F, each the plain lower-case letter it folds to ('.': keep the character).
constexpr std::string_view kLatin1 = // U+00C0..U+00FF
    "aaaaaaaceeeeiiii"
    "dnooooo.ouuuuyts"
    "aaaaaaaceeeeiiii"
    "dnooooo.ouuuuyty";
constexpr std::string_view kExtendedA = // U+0100..U+017F
    "aaaaaaccccccccdd"
    "ddeeeeeeeeeegggg"
    "gggghhhhiiiiiiii"
    "iiiijjkkklllllll"
    "lllnnnnnnnnnoooo"
    "oooorrrrrrssssss"
    "ssttttttuuuuuuuu"
    "uuuuwwyyyzzzzzzs";
static_assert(kLatin1.size() == 64 && kExtendedA.size() == 128);

bool IsDropped(char32_t c)
{
    return c == ' ' || c == '-' || c == '\'' || c == 0x2019 /* ’ */ || c == 0x2018 || c == 0x2010 || c == 0x2011;
}

} // namespace

std::string FoldedName(std::string_view utf8)
{
    std::string folded;
    std::size_t k = 0;
    while (k < utf8.size()) {
        // One character at a time, so that a stray byte keeps only itself.
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(utf8[k]);
        if (lead >= 0xC0)
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        const auto decoded = DecodeUtf8(utf8.substr(k, length));
        if (!decoded || decoded->size() != 1) {
            folded += utf8[k++];
            continue;
        }
        const char32_t c = (*decoded)[0];
        k += length;
        if (IsDropped(c))
            continue;
        if (c >= 'A' && c <= 'Z')
            folded += static_cast<char>(c - 'A' + 'a');
        else if (c >= 0xC0 && c < 0x100 && kLatin1[c - 0xC0] != '.')
            folded += kLatin1[c - 0xC0];
        else if (c == 0x132 || c == 0x133) // the Dutch ligature IJ
            folded += "ij";
        else if (c >= 0x100 && c < 0x180)
            folded += kExtendedA[c - 0x100];
        else
            folded += Utf8Of(c);
    }
    return folded;
}

int EditDistance(std::string_view a, std::string_view b)
{
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}
