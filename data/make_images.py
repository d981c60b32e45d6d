#!/usr/bin/env python3
"""Draws the logo and the icons of Vakkoor into data/.

    python3 data/make_images.py

Writes logo.png (79 x 19, pixel art on a transparent background), vakkoor.png (64 x 64) and
icons/vakkoor-<size>.png for the other icon sizes. Only the standard library is used, so the
pictures can be redrawn on any machine; the output is the same on every run.
"""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

TRANSPARENT = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
MAROON = (128, 0, 0, 255)
FUCHSIA = (255, 0, 255, 255)
BLACK = (0, 0, 0, 255)
GRID_DARK = (48, 48, 48, 255)
GRID_LIGHT = (128, 128, 128, 255)
OPTION_GREY = (150, 150, 150, 255)
SELECTION = (255, 160, 0, 255)
SELECTED_FILL = (255, 236, 200, 255)

ICON_SIZES = (16, 32, 48, 64, 128)


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, top row first."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type: none
        for pixel in row:
            raw.extend(pixel)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)


# Letters of the logo, 7 wide and 11 high, the baseline under the last row.
LOGO_FONT = {
    "V": ["XX...XX",
          "XX...XX",
          "XX...XX",
          "XX...XX",
          "XX...XX",
          ".XX.XX.",
          ".XX.XX.",
          ".XX.XX.",
          "..XXX..",
          "..XXX..",
          "...X..."],
    "a": [".......",
          ".......",
          ".......",
          ".XXXXX.",
          ".....XX",
          ".....XX",
          ".XXXXXX",
          "XX...XX",
          "XX...XX",
          "XX..XXX",
          ".XXXX.X"],
    "k": ["XX.....",
          "XX.....",
          "XX.....",
          "XX...XX",
          "XX..XX.",
          "XX.XX..",
          "XXXX...",
          "XXXX...",
          "XX.XX..",
          "XX..XX.",
          "XX...XX"],
    "o": [".......",
          ".......",
          ".......",
          ".XXXXX.",
          "XX...XX",
          "XX...XX",
          "XX...XX",
          "XX...XX",
          "XX...XX",
          "XX...XX",
          ".XXXXX."],
    "r": [".......",
          ".......",
          ".......",
          "XX.XXX.",
          "XXX..XX",
          "XX.....",
          "XX.....",
          "XX.....",
          "XX.....",
          "XX.....",
          "XX....."],
}

# Digits small enough for a 5 x 5 cell of the logo's grid: 3 wide, 5 high.
TINY_DIGITS = {
    "2": ["XXX", "..X", "XXX", "X..", "XXX"],
    "5": ["XXX", "X..", "XXX", "..X", "XXX"],
    "7": ["XXX", "..X", ".X.", ".X.", ".X."],
}


def blit(canvas, glyph, left, top, colour):
    for dy, line in enumerate(glyph):
        for dx, mark in enumerate(line):
            if mark == "X":
                canvas[top + dy][left + dx] = colour


def draw_logo():
    width, height = 79, 19
    canvas = [[TRANSPARENT] * width for _ in range(height)]

    # A 3 x 3 grid of 5-pixel cells: lines at 0, 6, 12 and 18, dark outside, grey inside.
    for y in range(19):
        for x in range(19):
            on_outer = x in (0, 18) or y in (0, 18)
            on_inner = x in (6, 12) or y in (6, 12)
            canvas[y][x] = GRID_DARK if on_outer else GRID_LIGHT if on_inner else WHITE
    for digit, cell_x, cell_y, colour in (("2", 2, 0, FUCHSIA), ("5", 1, 1, MAROON),
                                          ("7", 0, 2, BLACK)):
        blit(canvas, TINY_DIGITS[digit], 6 * cell_x + 2, 6 * cell_y + 1, colour)

    left = 23
    for letter in "Vakkoor":
        blit(canvas, LOGO_FONT[letter], left, 4, MAROON)
        left += 8
    write_png(os.path.join(HERE, "logo.png"), width, height, canvas)


# The icon is drawn in unit coordinates (0..1 across the picture) and sampled per pixel, so that
# every size comes from the same drawing.
ICON_EDGE = 0.06  # the rounded square runs from ICON_EDGE to 1 - ICON_EDGE
ICON_BORDER = 0.045
GRID_START = ICON_EDGE + ICON_BORDER  # the cells fill the square inside its border
ICON_CELL = (1 - 2 * GRID_START) / 3

# Digits as strokes in cell coordinates (0..1 across the cell).
STROKE_DIGITS = {
    "1": [(0.36, 0.32), (0.56, 0.18), (0.56, 0.82)],
    "4": [(0.62, 0.84), (0.62, 0.16), (0.20, 0.62), (0.82, 0.62)],
    "7": [(0.24, 0.20), (0.76, 0.20), (0.44, 0.84)],
}
ICON_DIGITS = (("4", 1, 1, MAROON), ("7", 0, 2, FUCHSIA), ("1", 2, 0, BLACK))


def inside_rounded_square(u, v, inset, radius):
    low, high = ICON_EDGE + inset + radius, 1 - ICON_EDGE - inset - radius
    dx = max(low - u, 0, u - high)
    dy = max(low - v, 0, v - high)
    return dx * dx + dy * dy <= radius * radius


def near_polyline(u, v, points, half_width):
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        ex, ey = bx - ax, by - ay
        t = max(0.0, min(1.0, ((u - ax) * ex + (v - ay) * ey) / (ex * ex + ey * ey)))
        px, py = ax + t * ex - u, ay + t * ey - v
        if px * px + py * py <= half_width * half_width:
            return True
    return False


def icon_colour(u, v):
    if not inside_rounded_square(u, v, 0, 0.14):
        return TRANSPARENT
    if not inside_rounded_square(u, v, ICON_BORDER, 0.10):
        return GRID_DARK
    cell_x = min(int((u - GRID_START) / ICON_CELL), 2)
    cell_y = min(int((v - GRID_START) / ICON_CELL), 2)
    cu = (u - GRID_START) / ICON_CELL - cell_x
    cv = (v - GRID_START) / ICON_CELL - cell_y
    inner_lines = (GRID_START + ICON_CELL, GRID_START + 2 * ICON_CELL)
    if any(abs(u - line) < 0.0125 or abs(v - line) < 0.0125 for line in inner_lines):
        return GRID_DARK
    for digit, dx, dy, colour in ICON_DIGITS:
        if (cell_x, cell_y) == (dx, dy) and near_polyline(cu, cv, STROKE_DIGITS[digit], 0.085):
            return colour
    if (cell_x, cell_y) == (1, 1):
        return SELECTION if min(cu, 1 - cu, cv, 1 - cv) < 0.09 else SELECTED_FILL
    if (cell_x, cell_y) == (0, 0):
        # Options as small grey dots in a 3 x 3 arrangement.
        for row in range(3):
            for col in range(3):
                ox, oy = 0.22 + 0.28 * col, 0.22 + 0.28 * row
                if (cu - ox) ** 2 + (cv - oy) ** 2 <= 0.075 ** 2:
                    return OPTION_GREY
    return WHITE


def draw_icon(size, path):
    samples = 4  # per axis
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    r, g, b, a = icon_colour((x + (sx + 0.5) / samples) / size,
                                             (y + (sy + 0.5) / samples) / size)
                    total[0] += r * a
                    total[1] += g * a
                    total[2] += b * a
                    total[3] += a
            alpha = total[3] / (samples * samples)
            if total[3] == 0:
                row.append(TRANSPARENT)
            else:
                row.append(tuple(round(c / total[3]) for c in total[:3]) + (round(alpha),))
        rows.append(row)
    write_png(path, size, size, rows)


def main():
    draw_logo()
    for size in ICON_SIZES:
        name = "vakkoor.png" if size == 64 else os.path.join("icons", f"vakkoor-{size}.png")
        draw_icon(size, os.path.join(HERE, name))


if __name__ == "__main__":
    main()
