#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes misc/zoomInOut_64x128.png, the zoom scale the 3D view shows at its left edge while the
zoom mode is on: a translucent bar with a plus sign at the top, a minus sign at the bottom and
ticks between them.

Run by hand when the image changes; the PNG file is committed."""
import os

from pngFile import write_png

W, H = 64, 128
BAR = (40, 40, 40, 90)
MARK = (255, 255, 255, 230)


def main():
    pixels = [[(0, 0, 0, 0)] * W for _ in range(H)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1):
            for x in range(x0, x1):
                pixels[y][x] = colour

    # The bar with rounded ends (radius 12).
    left, right, top, bottom, radius = 20, 44, 4, 124, 12
    for y in range(top, bottom):
        for x in range(left, right):
            cy = min(max(y, top + radius), bottom - radius)
            cx = (left + right) / 2
            if (y == cy) or ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius ** 2):
                pixels[y][x] = BAR
    # Plus at the top, minus at the bottom.
    fill(26, 18, 38, 21, MARK)
    fill(30, 14, 33, 25, MARK)
    fill(26, 106, 38, 109, MARK)
    # Ticks between them.
    for y in range(36, 96, 10):
        fill(28, y, 36, y + 1, MARK)
    fill(31, 32, 33, 98, MARK)

    here = os.path.dirname(os.path.abspath(__file__))
    write_png(os.path.join(here, "misc", "zoomInOut_64x128.png"), pixels)


if __name__ == "__main__":
    main()
