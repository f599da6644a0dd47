#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the advance widths of DejaVu Sans (in 1/2048 em) that
# src/diagram/text_width.cpp holds: printable ASCII, then the other characters
# the diagrams write. Reads the font file directly (cmap format 4 and hmtx).
#   tools/dejavu_widths.py [/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf]
import struct
import sys

path = sys.argv[1] if len(sys.argv) > 1 else '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'
font = open(path, 'rb').read()
tables = {}
for i in range(struct.unpack('>H', font[4:6])[0]):
    tag, _, offset, _ = struct.unpack('>4sIII', font[12 + 16 * i:28 + 16 * i])
    tables[tag.decode()] = offset
hhea, hmtx, cmap = tables['hhea'], tables['hmtx'], tables['cmap']
metrics = struct.unpack('>H', font[hhea + 34:hhea + 36])[0]


def advance(glyph):
    glyph = min(glyph, metrics - 1)
    return struct.unpack('>H', font[hmtx + 4 * glyph:hmtx + 4 * glyph + 2])[0]


sub = None
for i in range(struct.unpack('>H', font[cmap + 2:cmap + 4])[0]):
    platform, encoding, offset = struct.unpack('>HHI', font[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
    if (platform, encoding) == (3, 1):
        sub = cmap + offset
segments = struct.unpack('>H', font[sub + 6:sub + 8])[0] // 2
n = 2 * segments
ends = struct.unpack('>%dH' % segments, font[sub + 14:sub + 14 + n])
starts = struct.unpack('>%dH' % segments, font[sub + 16 + n:sub + 16 + 2 * n])
deltas = struct.unpack('>%dh' % segments, font[sub + 16 + 2 * n:sub + 16 + 3 * n])
ranges_at = sub + 16 + 3 * n
offsets = struct.unpack('>%dH' % segments, font[ranges_at:ranges_at + n])


def glyph(code):
    for i in range(segments):
        if starts[i] <= code <= ends[i]:
            if offsets[i] == 0:
                return (code + deltas[i]) & 0xFFFF
            at = ranges_at + 2 * i + offsets[i] + 2 * (code - starts[i])
            g = struct.unpack('>H', font[at:at + 2])[0]
            return 0 if g == 0 else (g + deltas[i]) & 0xFFFF
    return 0


print('ascii', [advance(glyph(c)) for c in range(0x20, 0x7F)])
for ch in 'αβγθπ°−×²·…|\u00a0\u2009\u202f\u2019\u066b\u066c\u0660\u06f0\uff10':
    print('U+%04X' % ord(ch), advance(glyph(ord(ch))) if glyph(ord(ch)) else 'none')
