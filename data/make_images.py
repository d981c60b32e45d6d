#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the logo of Vakkoor into data/.

    python3 data/make_images.py

Writes logo.png (79 x 19, pixel art on a transparent background). Only the standard library is
used, so the picture can be redrawn on any machine; the output is the same on every run. (The
icon's master is vakkoor.svg; the build renders its bitmaps.)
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


def main():
    draw_logo()


if __name__ == "__main__":
    main()
