// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs poppler's pdftotext and pdftoppm and parses what they print.
#include "tests/tools/pdf_reading.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

// The paths come from the test's own temporary folder, which holds no quote.
std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// What a command prints; the test fails when it does not succeed.
std::string Output(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    char buffer[65536];
    // fread gives 0 once the command has closed its end; until then `got` is the number of valid
    // bytes, so a short last piece adds nothing left over in the buffer.
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, got);
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return output;
}

} // namespace

bool PdfReaderRuns()
{
    // Runs a command for its exit status alone. What it prints is read to the end and dropped, so
    // that it is not cut off by a pipe closed early; a program the shell cannot find ends with a
    // status other than 0 and gives false.
    const auto runs = [](const char* command) {
        FILE* pipe = ::popen(command, "r");
        if (!pipe)
            return false;
        char buffer[4096];
        while (std::fread(buffer, 1, sizeof buffer, pipe) > 0) {
        }
        return ::pclose(pipe) == 0;
    };
    // Static, so the two commands run at the first call only and later calls reuse the answer.
    static const bool both = runs("pdftotext -v 2>&1") && runs("pdftoppm -v 2>&1");
    return both;
}

namespace {

std::string Unescaped(std::string text)
{
    // "&amp;" comes last: "&amp;lt;" stands for the text "&lt;", and undoing the ampersand first
    // would turn it into "<".
    for (const auto& [entity, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}})
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::string(entity).size(), character);
    return text;
}

} // namespace

bool CanReadPdfs() { return true; }

std::vector<std::string> PageTexts(const std::string& pdfPath)
{
    const std::string text = Output("pdftotext -layout " + Quoted(pdfPath) + " -");
    std::vector<std::string> pages;
    std::size_t start = 0;
    // pdftotext ends each page with a form feed, so "A\fB\f" gives the pages "A" and "B"; what
    // follows the last form feed is no page.
    for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
        pages.push_back(text.substr(start, end - start));
    return pages;
}

std::vector<PageWord> PageWords(const std::string& pdfPath, int page)
{
    const std::string number = std::to_string(page);
    const std::string html = Output("pdftotext -bbox -f " + number + " -l " + number + " " + Quoted(pdfPath) + " -");
    // Each word is <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>.
    const auto attribute = [&](std::size_t from, const std::string& name) {
        // The search starts at the word's own tag. The 2 skips the equals sign and the opening
        // quote, and stod stops at the closing one.
        const std::size_t at = html.find(name + "=\"", from);
        return at == std::string::npos ? 0.0 : std::stod(html.substr(at + name.size() + 2));
    };
    std::vector<PageWord> words;
    for (std::size_t at = 0; (at = html.find("<word ", at)) != std::string::npos;) {
        const std::size_t textStart = html.find('>', at) + 1;
        const std::size_t textEnd = html.find("</word>", textStart);
        words.push_back({Unescaped(html.substr(textStart, textEnd - textStart)), attribute(at, "xMin"),
                         attribute(at, "yMin"), attribute(at, "xMax"), attribute(at, "yMax")});
        at = textEnd;
    }
    return words;
}

PagePicture RenderPage(const std::string& pdfPath, int page, double dotsPerInch)
{
    const std::string number = std::to_string(page);
    const std::string base = pdfPath + ".blad" + number;
    // With -singlefile pdftoppm adds only ".ppm" to the base name, with no page number, which is
    // the name opened below.
    Output("pdftoppm -r " + std::to_string(dotsPerInch) + " -f " + number + " -l " + number + " -singlefile " +
           Quoted(pdfPath) + " " + Quoted(base));
    std::ifstream file(base + ".ppm", std::ios::binary);
    std::string magic;
    PagePicture picture;
    int maximum = 0;
    file >> magic >> picture.width >> picture.height >> maximum;
    // One whitespace byte ends the header; left unread, it would shift each colour by one byte.
    file.get();
    EXPECT_EQ(magic, "P6");
    EXPECT_EQ(maximum, 255);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t count = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
    if (bytes.size() < 3 * count) {
        ADD_FAILURE() << "short picture from pdftoppm";
        return {};
    }
    picture.dotsPerInch = dotsPerInch;
    // Three bytes a pixel: pixel 2 is at bytes 6, 7 and 8. Without the casts a byte of 200 would
    // become -56 where char is signed.
    for (std::size_t k = 0; k < count; ++k)
        picture.pixels.push_back({static_cast<unsigned char>(bytes[3 * k]), static_cast<unsigned char>(bytes[3 * k + 1]),
                                  static_cast<unsigned char>(bytes[3 * k + 2])});
    std::remove((base + ".ppm").c_str());
    return picture;
}
