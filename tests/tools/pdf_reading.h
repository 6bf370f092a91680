// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a PDF the way a user's tools do: its text with pdftotext, its pages drawn with pdftoppm.
// Those are Linux programs, which a Windows test under Wine cannot run with its output read
// back (pdf_reading_windows.cpp); scripts/windows-compare-tool compares the Windows tool's pages
// with the Linux tool's there.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

// Whether this system's tests can read PDFs back.
bool CanReadPdfs();

// Skips the rest of a test that reads a PDF back where the system cannot.
#define SKIP_WITHOUT_PDF_READER()                                                                    \
    if (!CanReadPdfs())                                                                              \
    GTEST_SKIP() << "poppler's pdftotext and pdftoppm, which read the pages back, are Linux programs"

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
