// SPDX-FileCopyrightText: 2026 Vendrimo contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows-1252 to and from QString, by the one table of the code page.
#include "platform/code_page/text_code_page.h"

#include "platform/code_page/windows_1252.h"

namespace {

// The byte of `c`, or -1 when the code page has none.
int ByteOf(char16_t c)
{
    const auto byte = Windows1252Byte(c);
    return byte ? int(*byte) : -1;
}

} // namespace

QString FromWindows1252(std::string_view bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (char ch : bytes)
        text.append(QChar(char16_t(Windows1252Character(static_cast<unsigned char>(ch)))));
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

QChar UpperInWindows1252(QChar c) { return QChar(char16_t(CapitalInWindows1252(c.unicode()))); }
