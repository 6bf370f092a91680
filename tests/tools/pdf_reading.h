// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PDF the way a user's tools do: its text with pdftotext, its pages drawn with pdftoppm.
#pragma once

#include <string>
#include <vector>

// Whether poppler's pdftotext and pdftoppm run here: not in a Windows build's tests under Wine,
// whose PDFs scripts/windows-compare-tool compares with the Linux tool's instead.
bool PdfReaderRuns();
inline constexpr const char* kNoPdfReader = "poppler's pdftotext and pdftoppm do not run here";

// The text of each page, laid out as on the page.
std::vector<std::string> PageTexts(const std::string& pdfPath);

// A word on a page and its box, in points from the page's top-left corner.
struct PageWord {
    std::string text;
    double left;
    double top;
    double right;
    double bottom;
};

// The words of one page (1 onwards).
std::vector<PageWord> PageWords(const std::string& pdfPath, int page);

struct Rgb {
    int red;
    int green;
    int blue;
};

// One page drawn at `dotsPerInch`: its pixels row by row.
struct PagePicture {
    int width = 0;
    int height = 0;
    double dotsPerInch = 0;
    std::vector<Rgb> pixels;

    const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

PagePicture RenderPage(const std::string& pdfPath, int page, double dotsPerInch);
