#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes navigation/earth2_32x32.png, the cursor the 3D view shows while the eye orbits the point
of interest: a globe with a white outline, two meridians and the equator.

Run by hand when the image changes; the PNG file is committed."""
import math
import os

from pngFile import write_png

W, H = 32, 32
SEA = (40, 110, 200, 255)
LINE = (255, 255, 255, 255)
EDGE = (20, 40, 80, 255)


def main():
    pixels = [[(0, 0, 0, 0)] * W for _ in range(H)]
    cx, cy, radius = 15.5, 15.5, 13.0
    for y in range(H):
        for x in range(W):
            dx, dy = x + 0.5 - cx - 0.5, y + 0.5 - cy - 0.5
            r = math.hypot(dx, dy)
            if r > radius + 0.5:
                continue
            if r > radius - 1.0:
                pixels[y][x] = EDGE
                continue
            pixels[y][x] = SEA
            # The equator, the central meridian and two meridians seen as ellipses.
            on_equator = abs(dy) < 0.6
            on_meridian = abs(dx) < 0.6
            ellipse = (dx / (radius * 0.55)) ** 2 + (dy / radius) ** 2
            on_ellipse = abs(ellipse - 1.0) < 0.09
            if on_equator or on_meridian or on_ellipse:
                pixels[y][x] = LINE

    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(os.path.join(here, "navigation"), exist_ok=True)
    write_png(os.path.join(here, "navigation", "earth2_32x32.png"), pixels)


if __name__ == "__main__":
    main()
