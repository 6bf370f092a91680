// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 to and from QString: Latin-1 except for the 32 bytes 0x80 to 0x9F.
#include "platform/text_code_page.h"

#include <array>

namespace {

// The characters of bytes 0x80 to 0x9F. The five bytes the code page leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control character of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

// The byte of `c`, or -1 when the code page has none.
int ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (std::size_t k = 0; k < kHighControls.size(); ++k)
        if (kHighControls[k] == c)
            return int(0x80 + k);
    return -1;
}

} // namespace

QString FromWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(kHighControls[byte - 0x80]) : QChar(byte));
    }
    return text;
}

std::string ToWindows1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        // A character beyond the 16-bit range is one character, held as two surrogates.
        if (c.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate())
            ++k;
        const int byte = ByteOf(c.unicode());
        bytes.push_back(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

bool InWindows1252(QChar c) { return ByteOf(c.unicode()) >= 0; }

QChar UpperInWindows1252(QChar c)
{
    // The full mapping: a letter whose capital is two letters (ß -> SS) keeps its own form.
    const QString upper = QString(c).toUpper();
    if (upper.size() == 1 && InWindows1252(upper.at(0)))
        return upper.at(0);
    return c;
}
