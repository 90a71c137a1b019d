#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the cursors of the redlining tools: redlining/ballpen_32x32.png (a ball pen whose tip
is at the lower left) and redlining/eraser_cursor_32x32.png (an eraser whose corner is at the
upper left).

Run by hand when the images change; the PNG files are committed."""
import math
import os

from pngFile import write_png

W, H = 32, 32
CLEAR = (0, 0, 0, 0)
DARK = (20, 20, 30, 255)
BODY = (40, 90, 200, 255)
TIP = (200, 30, 30, 255)
RUBBER = (240, 140, 160, 255)
SLEEVE = (70, 110, 200, 255)


def blank():
    return [[CLEAR] * W for _ in range(H)]


def segment(pixels, x0, y0, x1, y1, colour, width):
    dx, dy = x1 - x0, y1 - y0
    for y in range(H):
        for x in range(W):
            px, py = x + 0.5, y + 0.5
            t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
            if math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= width / 2:
                pixels[y][x] = colour


def ballpen():
    pixels = blank()
    segment(pixels, 6, 26, 29, 3, DARK, 7)
    segment(pixels, 7, 25, 28, 4, BODY, 4.5)
    segment(pixels, 0.5, 31.5, 6, 26, TIP, 2.5)
    return pixels


def eraser():
    pixels = blank()
    segment(pixels, 2, 2, 24, 24, DARK, 14)
    segment(pixels, 3, 3, 12, 12, RUBBER, 11)
    segment(pixels, 13, 13, 23, 23, SLEEVE, 11)
    return pixels


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(here, "redlining"), exist_ok=True)
    write_png(os.path.join(here, "redlining", "ballpen_32x32.png"), ballpen())
    write_png(os.path.join(here, "redlining", "eraser_cursor_32x32.png"), eraser())
