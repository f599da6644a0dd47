// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/text_width.h"

#include <cstdint>

namespace zentory::diagram {
namespace {

// DejaVu Sans advance widths in 1/2048 em (tools/dejavu_widths.py prints
// them from the font file): printable ASCII from the blank to '~'.
constexpr std::uint16_t kAscii[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};

struct Wide {
    char32_t code;
    std::uint16_t width;
};
// The other characters the diagrams and the number formats write.
constexpr Wide kOther[] = {
    {U'\u00A0', 651},  {U'\u00B0', 1024}, {U'\u00B2', 821},  {U'\u00B7', 651},  {U'\u00D7', 1716},
    {U'\u03B1', 1350}, {U'\u03B2', 1307}, {U'\u03B3', 1212}, {U'\u03B8', 1253}, {U'\u03C0', 1233},
    {U'\u066B', 665},  {U'\u066C', 651},  {U'\u2009', 409},  {U'\u2019', 651},  {U'\u2026', 2048},
    {U'\u202F', 409},  {U'\u2212', 1716},
};

// A character no table holds.
constexpr std::uint16_t kUnknown = 2253;

std::uint16_t width_of(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return kAscii[c - 0x20];
    // Arabic-Indic and extended Arabic-Indic digits.
    if ((c >= 0x660 && c <= 0x669) || (c >= 0x6F0 && c <= 0x6F9)) return 1100;
    // Combining marks, zero-width characters and the direction marks and
    // isolates: no advance of their own.
    if ((c >= 0x300 && c <= 0x36F) || (c >= 0x200B && c <= 0x200F) ||
        (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
        return 0;
    for (const Wide& w : kOther)
        if (w.code == c) return w.width;
    return kUnknown;
}

}  // namespace

double text_width(std::string_view text, double font_px) {
    std::uint32_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        if (i + length > text.size()) length = text.size() - i;
        char32_t c = length == 1   ? byte
                     : length == 2 ? byte & 0x1F
                     : length == 3 ? byte & 0x0F
                                   : byte & 0x07;
        for (std::size_t k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // A byte that starts no character is drawn as a replacement mark.
        if (byte >= 0x80 && byte < 0xC0) c = 0xFFFD, length = 1;
        units += width_of(c);
        i += length;
    }
    // Two per cent for rendering that rounds each advance up.
    return units * font_px / 2048.0 * 1.02;
}

}  // namespace zentory::diagram
