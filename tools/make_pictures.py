#!/usr/bin/env python3
"""Draws Zentory's pictures and writes them under assets/.

Run from anywhere (paths are taken from this file's place in the repo):

    python3 tools/make_pictures.py

Writes:
  assets/texture.jpg           450 x 400 chalkboard texture behind the panels
  assets/books.gif             100 x 86 stack of books for the About panel
  assets/icon-32.png           32 x 32 window icon
  assets/icons/zentory.svg     the icon as a scalable drawing
  assets/icons/hicolor/NxN/apps/org.zentory.Zentory.png   N = 16 ... 256
  assets/periodic_table.jpg    500 x 309 periodic table, drawn from
                               tools/elements.csv
  assets/periodic_table.txt    what the periodic table shows, in words, for
                               screen readers
  assets/<name>@2x.<ext>       texture, books and periodic table drawn again
                               at twice the size, for screens of device pixel
                               ratio above 1 (the program picks them)

Everything is drawn here, with Pillow and the DejaVu fonts of Debian's
fonts-dejavu-core. Every run writes the same bytes: the only randomness comes
from fixed seeds, and no file carries a date. A picture at scale 2 is the same
drawing with every length doubled; at scale 1 the drawing calls are exactly
those that made the committed 1x pictures, so those stay byte for byte.
"""

from __future__ import annotations

import csv
import math
import random
import re
import sys
from pathlib import Path

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:  # pragma: no cover - a setup problem, not a drawing one
    sys.exit("make_pictures.py needs Pillow: apt-get install python3-pil, and run it with "
             "the system's python3 (/usr/bin/python3)")

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent
ASSETS = ROOT / "assets"
ELEMENTS_CSV = TOOLS / "elements.csv"
FONT_DIR = Path("/usr/share/fonts/truetype/dejavu")

# The chalkboard green that the texture, the books' edges and the periodic
# table share.
GROUND = (36, 80, 40)  # #245028

Point = tuple[float, float]


def font(name: str, size: float) -> ImageFont.FreeTypeFont:
    path = FONT_DIR / name
    if not path.is_file():
        sys.exit(f"missing font {path}: apt-get install fonts-dejavu-core")
    return ImageFont.truetype(str(path), size)


SANS = "DejaVuSans.ttf"
SANS_BOLD = "DejaVuSans-Bold.ttf"
SERIF = "DejaVuSerif.ttf"


def save_jpeg(img: Image.Image, path: Path) -> None:
    # Full-resolution colour (no chroma subsampling) keeps small text crisp.
    img.convert("RGB").save(path, "JPEG", quality=94, subsampling=0, optimize=False)


def quad_bezier(p0: Point, p1: Point, p2: Point, steps: int = 16) -> list[Point]:
    out = []
    for i in range(steps + 1):
        t = i / steps
        a, b, c = (1 - t) ** 2, 2 * (1 - t) * t, t * t
        out.append((a * p0[0] + b * p1[0] + c * p2[0], a * p0[1] + b * p1[1] + c * p2[1]))
    return out


def stroke(draw: ImageDraw.ImageDraw, pts: list[Point], width: float, fill, closed: bool = False) -> None:
    """A polyline with round joins and caps, like SVG's round stroke."""
    if closed:
        pts = list(pts) + [pts[0]]
    w = max(1, round(width))
    r = width / 2
    for a, b in zip(pts, pts[1:]):
        draw.line([a, b], fill=fill, width=w)
    for x, y in pts:
        draw.ellipse([x - r, y - r, x + r, y + r], fill=fill)


# --------------------------------------------------------------------------
# Texture: a chalkboard with a faint, repeated line drawing.
# --------------------------------------------------------------------------

TEX_W, TEX_H = 450, 400
TILE_W, TILE_H = 225, 200  # the drawing repeats 2 x 2
TEX_SS = 4  # drawn at 4x and scaled down for smooth lines
# Colour of a fully covered line pixel. It is kept close to GROUND so that
# white, light green and light yellow captions read well wherever they sit.
TEX_LINE = (60, 110, 62)


class Pen:
    """Draws one tile's motifs in tile pixel units onto a supersampled mask,
    ss mask pixels to a tile pixel."""

    def __init__(self, draw: ImageDraw.ImageDraw, dx: float, dy: float, ss: int = TEX_SS):
        self.draw = draw
        self.dx = dx
        self.dy = dy
        self.ss = ss
        self.width = 1.15

    def _p(self, x: float, y: float) -> Point:
        return ((x + self.dx) * self.ss, (y + self.dy) * self.ss)

    def line(self, *pts: Point, closed: bool = False) -> None:
        stroke(self.draw, [self._p(x, y) for x, y in pts], self.width * self.ss, 255, closed)

    def arc(self, cx: float, cy: float, r: float, a0: float, a1: float) -> None:
        """An arc from angle a0 to a1 in degrees, counter-clockwise on screen."""
        n = max(8, int(abs(a1 - a0) / 6))
        pts = []
        for i in range(n + 1):
            a = math.radians(a0 + (a1 - a0) * i / n)
            pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        self.line(*pts)

    def circle(self, cx: float, cy: float, r: float) -> None:
        self.arc(cx, cy, r, 0, 360)

    def dot(self, x: float, y: float, r: float) -> None:
        px, py = self._p(x, y)
        r *= self.ss
        self.draw.ellipse([px - r, py - r, px + r, py + r], fill=255)

    def text(self, x: float, y: float, s: str, size: float, face: str = SERIF) -> None:
        self.draw.text(self._p(x, y), s, fill=255, font=font(face, size * self.ss), anchor="ls")


def draw_tile(pen: Pen) -> None:
    # A pair of compasses drawing an arc.
    hx, hy = 38, 14
    pen.circle(hx, hy, 3)
    pen.line((hx, hy - 3), (hx, hy - 8))
    pen.line((hx - 2, hy + 2), (20, 58))
    pen.line((hx + 2, hy + 2), (50, 44))
    # The pencil held by the second leg, its point on the arc.
    pen.line((48, 44), (53, 55), (57.5, 61), (57, 53), (52, 42), (48, 44), (49.5, 41), (52, 42))
    pen.line((53, 55), (57, 53))
    pen.arc(20, 58, 37.5, -32, -4)
    pen.dot(20, 58, 1.2)

    # A right triangle with its sides named.
    ax, ay, bx, by, cx, cy = 112, 66, 178, 66, 112, 22
    pen.line((ax, ay), (bx, by), (cx, cy), closed=True)
    pen.line((ax, ay - 7), (ax + 7, ay - 7), (ax + 7, ay))
    pen.text(141, 77, "a", 10)
    pen.text(100, 48, "b", 10)
    pen.text(149, 40, "c", 10)
    pen.text(152, 63, "α", 8)
    pen.arc(bx, by, 13, 145, 180)

    # Pythagoras and a few familiar formulae.
    pen.text(118, 100, "a² + b² = c²", 11)
    pen.text(8, 94, "F = m·a", 11)
    pen.text(104, 140, "E = mc²", 11)
    pen.text(70, 118, "sin²α + cos²α = 1", 9)

    # Axes with a parabola.
    ox, oy = 28, 184
    pen.line((ox - 6, oy), (ox + 78, oy))
    pen.line((ox + 74, oy - 3), (ox + 78, oy), (ox + 74, oy + 3))
    pen.line((ox, oy + 6), (ox, oy - 58))
    pen.line((ox - 3, oy - 54), (ox, oy - 58), (ox + 3, oy - 54))
    pts = [(ox + 38 + t, oy - 6 - 0.04 * t * t) for t in range(-30, 31, 2)]
    pen.line(*pts)
    pen.text(ox + 71, oy + 11, "x", 9)
    pen.text(ox - 11, oy - 50, "y", 9)

    # A circle with its radius.
    ccx, ccy, r = 170, 148, 22
    pen.circle(ccx, ccy, r)
    pen.dot(ccx, ccy, 1.3)
    pen.line((ccx, ccy), (ccx + r * 0.8, ccy - r * 0.6))
    pen.text(ccx + 5, ccy - 6, "r", 9)
    pen.text(150, 186, "A = πr²", 9)

    # A small protractor.
    px, py = 206, 96
    pen.arc(px, py, 14, 0, 180)
    pen.line((px - 14, py), (px + 14, py))
    for deg in range(30, 180, 30):
        a = math.radians(deg)
        pen.line((px + 14 * math.cos(a), py - 14 * math.sin(a)),
                 (px + 10 * math.cos(a), py - 10 * math.sin(a)))

    # Scattered signs.
    pen.text(88, 30, "π", 13)
    pen.text(112, 172, "√x", 10)
    pen.text(64, 86, "∫", 14)
    pen.text(200, 176, "Δv", 9)


def make_texture(scale: int = 1) -> Image.Image:
    w, h = TEX_W * scale, TEX_H * scale
    tile_w, tile_h = TILE_W * scale, TILE_H * scale
    # The line drawing, one tile drawn with wrap-around so that it repeats
    # without seams, then laid 2 x 2.
    tile = Image.new("L", (tile_w * TEX_SS, tile_h * TEX_SS), 0)
    d = ImageDraw.Draw(tile)
    for dx in (-TILE_W, 0, TILE_W):
        for dy in (-TILE_H, 0, TILE_H):
            draw_tile(Pen(d, dx, dy, TEX_SS * scale))
    tile = tile.resize((tile_w, tile_h), Image.Resampling.LANCZOS)
    mask = Image.new("L", (w, h), 0)
    for x in range(0, w, tile_w):
        for y in range(0, h, tile_h):
            mask.paste(tile, (x, y))

    # The ground: chalkboard green, gently mottled, with a fine grain. The
    # mottling is the same at every scale; the grain is one draw per pixel.
    rng = random.Random(20240501)
    coarse = Image.new("L", (16, 14))
    coarse.putdata([rng.randint(0, 255) for _ in range(16 * 14)])
    coarse = coarse.resize((w, h), Image.Resampling.BICUBIC)
    grain = bytes(rng.randint(0, 255) for _ in range(w * h))
    grain_img = Image.frombytes("L", (w, h), grain)
    cpx = coarse.load()
    gpx = grain_img.load()
    mpx = mask.load()
    out = Image.new("RGB", (w, h))
    opx = out.load()
    for y in range(h):
        for x in range(w):
            shade = (cpx[x, y] - 128) / 128 * 3.0 + (gpx[x, y] - 128) / 128 * 1.6
            m = mpx[x, y] / 255
            opx[x, y] = tuple(
                max(0, min(255, round(g + (l - g) * m + shade)))
                for g, l in zip(GROUND, TEX_LINE)
            )
    return out


# --------------------------------------------------------------------------
# Books: a stack of four books.
# --------------------------------------------------------------------------

BOOKS_W, BOOKS_H = 100, 86
BOOKS_SS = 4


def shade(rgb, k: float):
    """Lighter for k > 0, darker for k < 0."""
    if k >= 0:
        return tuple(round(c + (255 - c) * k) for c in rgb)
    return tuple(round(c * (1 + k)) for c in rgb)


def spine(draw: ImageDraw.ImageDraw, x0, y0, x1, y1, colour, bands=True, s: int = BOOKS_SS) -> None:
    """A book seen spine-on: a rounded spine with a highlight and gold bands,
    s drawing pixels to a picture pixel."""
    h = y1 - y0
    draw.rounded_rectangle([x0 * s, y0 * s, x1 * s, y1 * s], radius=2.5 * s, fill=shade(colour, -0.45))
    # Rows of the rounded spine: light near the top, dark near the bottom.
    for i in range(int(h * s) - 2 * s):
        t = i / (h * s - 2 * s)
        k = 0.35 * math.cos(t * math.pi * 0.9 + 0.25) - 0.05
        y = y0 * s + s + i
        draw.line([(x0 * s + s, y), (x1 * s - s, y)], fill=shade(colour, k))
    if bands:
        gold, dark_gold = (226, 186, 90), (160, 120, 40)
        for bx in (x0 + 6, x1 - 8):
            draw.rectangle([bx * s, (y0 + 1) * s, (bx + 2) * s, (y1 - 1) * s], fill=gold)
            draw.rectangle([(bx + 2) * s - s // 2, (y0 + 1) * s, (bx + 2) * s, (y1 - 1) * s], fill=dark_gold)
        # A title label.
        mx = (x0 + x1) / 2
        lw = (x1 - x0) * 0.28
        draw.rounded_rectangle([(mx - lw) * s, (y0 + h * 0.3) * s, (mx + lw) * s, (y1 - h * 0.3) * s],
                               radius=s, fill=(238, 226, 190))
        draw.line([((mx - lw * 0.7) * s, (y0 + h / 2) * s), ((mx + lw * 0.7) * s, (y0 + h / 2) * s)],
                  fill=shade(colour, -0.3), width=s)


def fore_edge(draw: ImageDraw.ImageDraw, x0, y0, x1, y1, colour, s: int = BOOKS_SS) -> None:
    """A book seen from the page side: covers above and below the pages."""
    draw.rounded_rectangle([x0 * s, y0 * s, x1 * s, y1 * s], radius=1.5 * s, fill=shade(colour, -0.2))
    draw.rectangle([(x0 + 1) * s, (y0 + 2.2) * s, (x1 - 2) * s, (y1 - 2.2) * s], fill=(244, 236, 212))
    # The page lines lie 5/4 of a picture pixel apart.
    for i, y in enumerate(range(int((y0 + 3.2) * s), int((y1 - 2.6) * s), 5 * s // BOOKS_SS)):
        draw.line([((x0 + 1.5) * s, y), ((x1 - 2.5) * s, y)], fill=(214, 202, 170) if i % 2 else (228, 218, 190))
    draw.rectangle([(x1 - 2) * s, (y0 + 2.2) * s, x1 * s, (y1 - 2.2) * s], fill=shade(colour, -0.35))


def make_books(scale: int = 1) -> Image.Image:
    s = BOOKS_SS * scale
    w, h = BOOKS_W * scale, BOOKS_H * scale
    img = Image.new("RGBA", (BOOKS_W * s, BOOKS_H * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # A soft shadow under the stack.
    d.ellipse([4 * s, 79 * s, 98 * s, 86 * s], fill=(0, 0, 0, 90))
    spine(d, 3, 64, 95, 83, (168, 44, 36), s=s)  # red, at the bottom
    fore_edge(d, 9, 49, 91, 65, (40, 86, 170), s=s)  # blue, pages towards us
    # A ribbon bookmark hanging out of the blue book.
    d.polygon([(40 * s, 63 * s), (44 * s, 63 * s), (44 * s, 71 * s), (42 * s, 69 * s), (40 * s, 71 * s)],
              fill=(220, 40, 60))
    spine(d, 5, 34, 87, 50, (214, 142, 36), s=s)  # orange
    # The top book, with its cover seen from above.
    top = (108, 62, 160)
    d.polygon([(13 * s, 21 * s), (90 * s, 21 * s), (97 * s, 11 * s), (21 * s, 11 * s)], fill=shade(top, 0.15))
    d.line([(15 * s, 20 * s), (89 * s, 20 * s), (95 * s, 12 * s)], fill=shade(top, 0.35), width=s)
    d.polygon([(90 * s, 21 * s), (97 * s, 11 * s), (97 * s, 24 * s), (90 * s, 35 * s)], fill=shade(top, -0.35))
    spine(d, 12, 20, 91, 35, top, s=s)
    # A pencil lying on the top book.
    def pencil_point(t: float, off: float) -> Point:
        # Along the pencil from (30, 14) to (74, 8); off is across it.
        x, y = 30 + 44 * t, 14 - 6 * t
        return ((x + off * 0.135) * s, (y + off * 0.99) * s)

    d.polygon([pencil_point(0, -2), pencil_point(1, -2), pencil_point(1, 2), pencil_point(0, 2)],
              fill=(244, 200, 44))
    d.polygon([pencil_point(0, 0.6), pencil_point(1, 0.6), pencil_point(1, 2), pencil_point(0, 2)],
              fill=(206, 152, 22))
    d.polygon([pencil_point(1, -2), pencil_point(1.17, 0), pencil_point(1, 2)], fill=(236, 204, 160))
    d.polygon([pencil_point(1.12, -0.6), pencil_point(1.17, 0), pencil_point(1.12, 0.6)], fill=(50, 50, 50))
    d.polygon([pencil_point(-0.08, -2), pencil_point(0, -2), pencil_point(0, 2), pencil_point(-0.08, 2)],
              fill=(232, 128, 140))

    small = img.resize((w, h), Image.Resampling.LANCZOS)
    # GIF has on/off transparency only: mostly covered pixels are blended over
    # the ground green (so edges match the texture behind them), the rest are
    # transparent.
    ground = Image.new("RGBA", small.size, GROUND + (255,))
    flat = Image.alpha_composite(ground, small).convert("RGB")
    pal = flat.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    alpha = small.getchannel("A").load()
    ppx = pal.load()
    for y in range(h):
        for x in range(w):
            if alpha[x, y] < 72:
                ppx[x, y] = 255
    palette = pal.getpalette()[: 255 * 3]
    palette += [0] * (255 * 3 - len(palette)) + list(GROUND)
    pal.putpalette(palette)
    pal.info["transparency"] = 255
    return pal


# --------------------------------------------------------------------------
# Icon: a framed chalkboard with a white triangle and a yellow pi.
# --------------------------------------------------------------------------

# The design in a 16 x 16 box; the SVG below states the same shapes.
ICON_FRAME = (156, 104, 56)
ICON_FRAME_EDGE = (96, 60, 28)
ICON_BOARD = (42, 90, 44)
ICON_CHALK = (255, 255, 255)
ICON_PI = (255, 255, 128)
ICON_TRIANGLE = [(2.9, 12.7), (11.7, 12.7), (4.7, 5.4)]
ICON_PI_BAR = [(8.4, 3.8), (13.8, 3.8)]
ICON_PI_LEFT = [(10.2, 3.8), (9.7, 8.5)]
ICON_PI_RIGHT = [(12.4, 3.8), (12.4, 7.1)] + quad_bezier((12.4, 7.1), (12.4, 8.6), (13.7, 8.3), 10)[1:]
ICON_STROKE = 1.35
ICON_PI_STROKE = 1.25

ICON_SVG = """<?xml version="1.0" encoding="UTF-8"?>
<!-- Zentory's icon: a framed chalkboard with a triangle and pi. -->
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 16 16">
  <rect x="0.3" y="0.3" width="15.4" height="15.4" rx="2.4" fill="#9c6838" stroke="#603c1c" stroke-width="0.6"/>
  <rect x="1.6" y="1.6" width="12.8" height="12.8" rx="0.8" fill="#2a5a2c"/>
  <g fill="none" stroke-width="1.35" stroke-linecap="round" stroke-linejoin="round">
    <path d="M2.9 12.7 H11.7 L4.7 5.4 Z" stroke="#ffffff"/>
    <path d="M8.4 3.8 H13.8 M10.2 3.8 L9.7 8.5 M12.4 3.8 V7.1 Q12.4 8.6 13.7 8.3" stroke="#ffff80" stroke-width="1.25"/>
  </g>
</svg>
"""


def make_icon(size: int) -> Image.Image:
    ss = max(4, 1024 // size)
    k = size * ss / 16  # pixels per design unit, supersampled
    img = Image.new("RGBA", (size * ss, size * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)

    def p(pts):
        return [(x * k, y * k) for x, y in pts]

    # Frame with a darker edge (the SVG's 0.6 stroke, centred on 0.3..15.7).
    d.rounded_rectangle([0, 0, 16 * k - 1, 16 * k - 1], radius=2.7 * k, fill=ICON_FRAME_EDGE)
    d.rounded_rectangle([0.6 * k, 0.6 * k, 15.4 * k - 1, 15.4 * k - 1], radius=2.1 * k, fill=ICON_FRAME)
    d.rounded_rectangle([1.6 * k, 1.6 * k, 14.4 * k - 1, 14.4 * k - 1], radius=0.8 * k, fill=ICON_BOARD)
    w = ICON_STROKE * k
    stroke(d, p(ICON_TRIANGLE), w, ICON_CHALK, closed=True)
    w = ICON_PI_STROKE * k
    stroke(d, p(ICON_PI_BAR), w, ICON_PI)
    stroke(d, p(ICON_PI_LEFT), w, ICON_PI)
    stroke(d, p(ICON_PI_RIGHT), w, ICON_PI)
    return img.resize((size, size), Image.Resampling.LANCZOS)


ICON_SIZES = (16, 32, 48, 64, 128, 256)


# --------------------------------------------------------------------------
# Periodic table, from tools/elements.csv.
#
# Layout rule of the data: "group" is 1..18 for every element placed in the
# main body of the table. The fifteen lanthanoids (La..Lu, 57..71) and the
# fifteen actinoids (Ac..Lr, 89..103) have an empty group: they are all drawn
# in the two rows under the table, and group 3 of periods 6 and 7 holds a
# marker cell pointing to them. Their block is "f" throughout, so that each of
# those rows has one colour. Helium sits in group 18 but is an s-block element.
# --------------------------------------------------------------------------

PERIOD_SIZES = {1: 2, 2: 8, 3: 8, 4: 18, 5: 18, 6: 32, 7: 32}
BLOCKS = ("s", "p", "d", "f")


def read_elements(path: Path = ELEMENTS_CSV) -> list[dict]:
    with path.open(newline="", encoding="utf-8") as f:
        reader = csv.DictReader(f)
        want = ["number", "symbol", "name", "period", "group", "block"]
        if reader.fieldnames != want:
            sys.exit(f"{path}: columns must be {','.join(want)}, not {reader.fieldnames}")
        rows = []
        for line, r in enumerate(reader, start=2):
            try:
                rows.append({
                    "number": int(r["number"]),
                    "symbol": r["symbol"].strip(),
                    "name": r["name"].strip(),
                    "period": int(r["period"]),
                    "group": int(r["group"]) if r["group"].strip() else None,
                    "block": r["block"].strip(),
                })
            except (TypeError, ValueError) as e:
                sys.exit(f"{path}:{line}: bad row {r}: {e}")
    return rows


def check_elements(rows: list[dict]) -> list[str]:
    """Returns what is wrong with the element table; empty when it is right."""
    bad: list[str] = []
    if len(rows) != 118:
        bad.append(f"{len(rows)} elements, not 118")
    for i, e in enumerate(rows, start=1):
        if e["number"] != i:
            bad.append(f"row {i} has number {e['number']}: numbers must run 1..118 in order")
            break
    symbols = [e["symbol"] for e in rows]
    dupes = sorted({s for s in symbols if symbols.count(s) > 1})
    if dupes:
        bad.append(f"symbols used twice: {dupes}")
    names = [e["name"].lower() for e in rows]
    if len(set(names)) != len(names):
        bad.append("a name is used twice")
    for e in rows:
        where = f"{e['number']} {e['symbol']}"
        if not re.fullmatch(r"[A-Z][a-z]?", e["symbol"]):
            bad.append(f"{where}: symbol is not one capital and at most one small letter")
        if not e["name"]:
            bad.append(f"{where}: no name")
        if e["block"] not in BLOCKS:
            bad.append(f"{where}: block {e['block']!r} is not one of s, p, d, f")
        g = e["group"]
        if g is None:
            if e["period"] not in (6, 7):
                bad.append(f"{where}: only periods 6 and 7 have elements without a group")
            elif e["block"] != "f":
                bad.append(f"{where}: an element of the f rows must be in the f block")
            continue
        if not 1 <= g <= 18:
            bad.append(f"{where}: group {g} is outside 1..18")
            continue
        if e["period"] in (6, 7) and g == 3:
            bad.append(f"{where}: group 3 of periods 6 and 7 is the marker of the f rows")
        want = "s" if g <= 2 or e["symbol"] == "He" else "d" if g <= 12 else "p"
        if e["block"] != want:
            bad.append(f"{where}: group {g} is {want}-block, not {e['block']}-block")
    # The elements named last, by their IUPAC symbols rather than the
    # placeholders (Uut, Uup, Uus, Uuo) older tables show.
    newest = {113: "Nh", 114: "Fl", 115: "Mc", 116: "Lv", 117: "Ts", 118: "Og"}
    for e in rows:
        if e["number"] in newest and e["symbol"] != newest[e["number"]]:
            bad.append(f"{e['number']}: symbol is {newest[e['number']]}, not {e['symbol']}")
    counts = {p: sum(1 for e in rows if e["period"] == p) for p in PERIOD_SIZES}
    if counts != PERIOD_SIZES or any(e["period"] not in PERIOD_SIZES for e in rows):
        bad.append(f"elements per period are {counts}, not {PERIOD_SIZES}")
    # Each period runs from group 1 to a noble gas in group 18, its groups
    # rising with the atomic number, and no two elements share a place.
    seen = {}
    for p in PERIOD_SIZES:
        members = [e for e in rows if e["period"] == p]
        if not members:
            continue
        if members[0]["group"] != 1 or members[-1]["group"] != 18:
            bad.append(f"period {p} must start in group 1 and end in group 18")
        groups = [e["group"] for e in members if e["group"] is not None]
        if groups != sorted(groups):
            bad.append(f"period {p}: groups do not rise with the atomic number")
        nums = [e["number"] for e in members]
        if nums != list(range(nums[0], nums[0] + len(nums))):
            bad.append(f"period {p}: atomic numbers are not consecutive")
        f_row = [e["number"] for e in members if e["group"] is None]
        if p in (6, 7) and len(f_row) != 15:
            bad.append(f"period {p}: {len(f_row)} elements in the f row, not 15")
        if f_row and f_row != list(range(f_row[0], f_row[0] + len(f_row))):
            bad.append(f"period {p}: the f row is not a run of consecutive numbers")
        for e in members:
            if e["group"] is not None:
                key = (p, e["group"])
                if key in seen:
                    bad.append(f"{e['symbol']} and {seen[key]} share period {p}, group {e['group']}")
                seen[key] = e["symbol"]
    return bad


PT_W, PT_H = 500, 309
PT_COL = 27  # column pitch; a cell is one pixel narrower
PT_ROW = 31  # row pitch; a cell is one pixel lower
PT_LEFT = 11  # room for the period numbers
PT_TOP = 13  # room for the group numbers of groups 1 and 18
PT_F_GAP = 13  # between period 7 and the lanthanoid row
PT_BLOCK_FILL = {
    "s": (244, 170, 160),
    "p": (246, 222, 128),
    "d": (160, 198, 240),
    "f": (200, 182, 238),
}
PT_TEXT = (20, 20, 20)
PT_LABEL = (214, 236, 214)


def pt_cell_box(col: int, row: int) -> tuple[int, int, int, int]:
    """The cell in column col (1..18) and row row (1..7 the periods, 8 and 9
    the lanthanoid and actinoid rows), as an inclusive pixel box."""
    x = PT_LEFT + (col - 1) * PT_COL
    y = PT_TOP + (row - 1) * PT_ROW + (PT_F_GAP if row >= 8 else 0)
    return x, y, x + PT_COL - 2, y + PT_ROW - 2


def pt_place(e: dict, rows: list[dict]) -> tuple[int, int]:
    if e["group"] is not None:
        return e["group"], e["period"]
    first = min(r["number"] for r in rows if r["period"] == e["period"] and r["group"] is None)
    return 3 + e["number"] - first, e["period"] + 2


class ScaledDraw:
    """ImageDraw at k drawing pixels to a picture pixel. Boxes and lines are
    inclusive pixel boxes of the 1x picture; text positions are points. At
    k = 1 each call is the ImageDraw call the 1x picture was drawn with."""

    def __init__(self, img: Image.Image, k: int):
        self.d = ImageDraw.Draw(img)
        self.k = k

    def _box(self, box):
        x0, y0, x1, y1 = box
        k = self.k
        return (x0 * k, y0 * k, (x1 + 1) * k - 1, (y1 + 1) * k - 1)

    def rectangle(self, box, fill=None, outline=None) -> None:
        self.d.rectangle(self._box(box), fill=fill, outline=outline, width=self.k)

    def hline(self, x0, x1, y, fill) -> None:
        if self.k == 1:
            self.d.line([(x0, y), (x1, y)], fill=fill)
        else:
            self.d.rectangle(self._box((x0, y, x1, y)), fill=fill)

    def text(self, xy: Point, s: str, fill, face: str, size: float, anchor: str) -> None:
        self.d.text((xy[0] * self.k, xy[1] * self.k), s, fill=fill, font=font(face, size * self.k),
                    anchor=anchor)


def pt_cell(d: ScaledDraw, box, block: str) -> None:
    fill = PT_BLOCK_FILL[block]
    d.rectangle(box, fill=fill, outline=shade(fill, -0.45))
    x0, y0, x1, _ = box
    d.hline(x0 + 1, x1 - 1, y0 + 1, fill=shade(fill, 0.35))


def make_periodic_table(rows: list[dict], scale: int = 1) -> Image.Image:
    img = Image.new("RGB", (PT_W * scale, PT_H * scale), GROUND)
    d = ScaledDraw(img, scale)
    f_num = (SANS, 9)
    f_sym = (SANS_BOLD, 12)
    f_label = (SANS, 8)
    f_title = (SANS_BOLD, 13)
    f_legend = (SANS, 9)

    top_row = {}
    for e in rows:
        col, row = pt_place(e, rows)
        box = pt_cell_box(col, row)
        pt_cell(d, box, e["block"])
        x0, y0, x1, y1 = box
        cx = (x0 + x1 + 1) / 2
        d.text((cx, y0 + 10), str(e["number"]), PT_TEXT, *f_num, "ms")
        d.text((cx, y0 + 25), e["symbol"], PT_TEXT, *f_sym, "ms")
        if row <= 7:
            top_row[col] = min(top_row.get(col, 9), row)

    # Marker cells in group 3 of periods 6 and 7, and names of the f rows.
    for period in (6, 7):
        f_row = [e for e in rows if e["period"] == period and e["group"] is None]
        first, last = f_row[0], f_row[-1]
        box = pt_cell_box(3, period)
        pt_cell(d, box, "f")
        x0, y0, x1, y1 = box
        cx = (x0 + x1 + 1) / 2
        # The range of atomic numbers in the row, over two lines: "57–" "71".
        d.text((cx, y0 + 12), f"{first['number']}–", PT_TEXT, *f_num, "ms")
        d.text((cx, y0 + 24), f"{last['number']}", PT_TEXT, *f_num, "ms")
        fx0, fy0, _, fy1 = pt_cell_box(3, period + 2)
        name = "Lanthanoids" if period == 6 else "Actinoids"
        d.text((fx0 - 4, (fy0 + fy1) / 2 + 3), name, PT_LABEL, *f_label, "rs")
    top_row[3] = 4

    # Group numbers above the top cell of each column, period numbers left.
    for col in range(1, 19):
        x0, y0, x1, _ = pt_cell_box(col, top_row[col])
        d.text(((x0 + x1 + 1) / 2, y0 - 3), str(col), PT_LABEL, *f_label, "ms")
    for period in range(1, 8):
        x0, y0, _, y1 = pt_cell_box(1, period)
        d.text((x0 - 2, (y0 + y1) / 2 + 3), str(period), PT_LABEL, *f_label, "rs")

    # Title, legend and a key cell in the space above groups 3..12.
    left = pt_cell_box(3, 1)[0]
    right = pt_cell_box(12, 1)[2]
    mid = (left + right) / 2
    d.text((mid, PT_TOP + 12), "Periodic Table of the Elements", (255, 255, 255), *f_title, "ms")

    key_x0, key_y0 = left + 12, PT_TOP + 26
    key = (key_x0, key_y0, key_x0 + PT_COL - 2, key_y0 + PT_ROW - 2)
    pt_cell(d, key, "d")
    kcx = (key[0] + key[2] + 1) / 2
    d.text((kcx, key_y0 + 10), "26", PT_TEXT, *f_num, "ms")
    d.text((kcx, key_y0 + 25), "Fe", PT_TEXT, *f_sym, "ms")
    d.text((key[2] + 9, key_y0 + 10), "atomic number", PT_LABEL, *f_label, "ls")
    d.text((key[2] + 9, key_y0 + 25), "symbol", PT_LABEL, *f_label, "ls")
    d.hline(kcx + 8, key[2] + 6, key_y0 + 7, fill=PT_TEXT)
    d.hline(key[2] + 1, key[2] + 6, key_y0 + 7, fill=PT_LABEL)
    d.hline(kcx + 10, key[2] + 6, key_y0 + 21, fill=PT_TEXT)
    d.hline(key[2] + 1, key[2] + 6, key_y0 + 21, fill=PT_LABEL)

    lx = key[2] + 92
    for i, block in enumerate(BLOCKS):
        x = lx + (i % 2) * 62
        y = key_y0 + 2 + (i // 2) * 16
        pt_cell(d, (x, y, x + 11, y + 11), block)
        d.text((x + 16, y + 10), f"{block}-block", (255, 255, 255), *f_legend, "ls")
    return img


def group_runs(groups: list[int]) -> str:
    """'groups 1 and 2', 'group 3', 'groups 13 to 18'."""
    if len(groups) == 1:
        return f"group {groups[0]}"
    if len(groups) == 2:
        return f"groups {groups[0]} and {groups[1]}"
    return f"groups {groups[0]} to {groups[-1]}"


def periodic_table_text(rows: list[dict]) -> str:
    """The periodic table in words, for screen readers: how it is laid out,
    then each period's elements by their groups."""
    lines = [
        "The 118 elements in 7 periods, the rows, and 18 groups, the columns. Each cell shows "
        "an element's atomic number above its symbol, and is coloured by block: s block red, "
        "p block yellow, d block blue, f block violet. The lanthanoids and the actinoids stand "
        "in two rows under the table, and group 3 of periods 6 and 7 points to them."
    ]
    def listing(elements: list[dict]) -> str:
        return ", ".join(f"{e['number']} {e['symbol']} {e['name']}" for e in elements)

    for period in PERIOD_SIZES:
        members = [e for e in rows if e["period"] == period]
        runs: list[list[dict]] = []  # elements of consecutive groups
        for e in members:
            if e["group"] is None:
                continue
            if runs and e["group"] == runs[-1][-1]["group"] + 1:
                runs[-1].append(e)
            else:
                runs.append([e])
        parts = [f"{group_runs([e['group'] for e in run])}: {listing(run)}" for run in runs]
        f_row = [e for e in members if e["group"] is None]
        if f_row:
            kind = "lanthanoids" if period == 6 else "actinoids"
            parts.insert(1, f"group 3: the {kind}, {listing(f_row)}")
        lines.append(f"Period {period}, " + "; ".join(parts) + ".")
    return "\n".join(lines) + "\n"


# --------------------------------------------------------------------------


def write(path: Path, img_or_text, **kw) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(img_or_text, str):
        path.write_text(img_or_text, encoding="utf-8")
    elif path.suffix == ".jpg":
        save_jpeg(img_or_text, path)
    else:
        img_or_text.save(path, **kw)
    print(f"wrote {path.relative_to(ROOT)}")


def check_written(path: Path, size: tuple[int, int], fmt: str) -> None:
    with Image.open(path) as im:
        if im.size != size or im.format != fmt:
            sys.exit(f"{path}: is {im.format} {im.size}, expected {fmt} {size}")


def main() -> None:
    elements = read_elements()
    problems = check_elements(elements)
    if problems:
        sys.exit(f"{ELEMENTS_CSV}:\n  " + "\n  ".join(problems))

    for scale, suffix in ((1, ""), (2, "@2x")):
        write(ASSETS / f"texture{suffix}.jpg", make_texture(scale))
        write(ASSETS / f"books{suffix}.gif", make_books(scale), format="GIF", transparency=255,
              optimize=False)
        write(ASSETS / f"periodic_table{suffix}.jpg", make_periodic_table(elements, scale))
    write(ASSETS / "periodic_table.txt", periodic_table_text(elements))
    write(ASSETS / "icons" / "zentory.svg", ICON_SVG)
    for n in ICON_SIZES:
        icon = make_icon(n)
        write(ASSETS / "icons" / "hicolor" / f"{n}x{n}" / "apps" / "org.zentory.Zentory.png", icon,
              format="PNG", optimize=True)
        if n == 32:
            write(ASSETS / "icon-32.png", icon, format="PNG", optimize=True)

    for scale, suffix in ((1, ""), (2, "@2x")):
        check_written(ASSETS / f"texture{suffix}.jpg", (TEX_W * scale, TEX_H * scale), "JPEG")
        check_written(ASSETS / f"books{suffix}.gif", (BOOKS_W * scale, BOOKS_H * scale), "GIF")
        check_written(ASSETS / f"periodic_table{suffix}.jpg", (PT_W * scale, PT_H * scale), "JPEG")
    check_written(ASSETS / "icon-32.png", (32, 32), "PNG")
    for n in ICON_SIZES:
        check_written(ASSETS / "icons" / "hicolor" / f"{n}x{n}" / "apps" / "org.zentory.Zentory.png", (n, n), "PNG")


if __name__ == "__main__":
    main()
