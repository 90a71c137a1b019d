#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the cursors of the 3D view's navigation modes besides the orbit globe:
navigation/binocular_32x32.png (looking around), navigation/walk_32x32.png (walking) and
view/zoomInOut_32x32.png (a zoom drag: a magnifier with arrows up and down), and
navigation/magnifying_glass_32x32.png (zoom mode).

Run by hand when the images change; the PNG files are committed."""
import math
import os

from pngFile import write_png

W, H = 32, 32
CLEAR = (0, 0, 0, 0)
DARK = (20, 20, 30, 255)
LENS = (150, 190, 230, 255)
WHITE = (255, 255, 255, 255)


def blank():
    return [[CLEAR] * W for _ in range(H)]


def disc(pixels, cx, cy, radius, fill, edge=DARK):
    for y in range(H):
        for x in range(W):
            r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r <= radius - 1.2:
                pixels[y][x] = fill
            elif r <= radius:
                pixels[y][x] = edge


def line(pixels, x0, y0, x1, y1, colour=DARK, width=1.5):
    for y in range(H):
        for x in range(W):
            px, py = x + 0.5, y + 0.5
            dx, dy = x1 - x0, y1 - y0
            t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy)))
            if math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= width:
                pixels[y][x] = colour


def binocular():
    p = blank()
    line(p, 9, 8, 23, 8, DARK, 2.5)
    disc(p, 9.5, 19.5, 7.5, LENS)
    disc(p, 22.5, 19.5, 7.5, LENS)
    return p


def walk():
    p = blank()
    disc(p, 16, 5, 3.5, DARK)
    line(p, 16, 9, 15, 19, DARK, 2.0)
    line(p, 15, 19, 10, 29, DARK, 1.8)
    line(p, 15, 19, 20, 29, DARK, 1.8)
    line(p, 16, 11, 9, 16, DARK, 1.5)
    line(p, 16, 11, 23, 15, DARK, 1.5)
    return p


def magnifier(with_arrows):
    p = blank()
    line(p, 17, 17, 28, 28, DARK, 2.2)
    disc(p, 11, 11, 9, LENS)
    if with_arrows:
        line(p, 11, 5, 11, 17, WHITE, 1.0)
        line(p, 11, 5, 8, 8, WHITE, 1.0)
        line(p, 11, 5, 14, 8, WHITE, 1.0)
        line(p, 11, 17, 8, 14, WHITE, 1.0)
        line(p, 11, 17, 14, 14, WHITE, 1.0)
    return p


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(here, "navigation"), exist_ok=True)
    os.makedirs(os.path.join(here, "view"), exist_ok=True)
    write_png(os.path.join(here, "navigation", "binocular_32x32.png"), binocular())
    write_png(os.path.join(here, "navigation", "walk_32x32.png"), walk())
    write_png(os.path.join(here, "navigation", "magnifying_glass_32x32.png"), magnifier(False))
    write_png(os.path.join(here, "view", "zoomInOut_32x32.png"), magnifier(True))


if __name__ == "__main__":
    main()
