#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the 16x16 language flag icons (simplified flags) as PNG files into language/.

Run by hand when the icons change; the PNG files are committed."""
import os

from pngFile import write_png

W = H = 16


def horizontal(*bands):
    total = sum(weight for weight, _ in bands)
    rows, y = [], 0
    for weight, colour in bands:
        count = round(H * weight / total) if (weight, colour) != bands[-1] else H - y
        rows += [[colour] * W for _ in range(count)]
        y += count
    return rows[:H]


def vertical(*colours):
    return [[colours[min(x * len(colours) // W, len(colours) - 1)] for x in range(W)] for _ in range(H)]


def union():
    blue, white, red = (1, 33, 105), (255, 255, 255), (200, 16, 46)
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            c = blue
            if abs(x - y) <= 1 or abs(x - (W - 1 - y)) <= 1:
                c = white
            if 6 <= x <= 9 or 6 <= y <= 9:
                c = white
            if 7 <= x <= 8 or 7 <= y <= 8:
                c = red
            row.append(c)
        rows.append(row)
    return rows


flags = {
    "en": union(),
    "de": horizontal((1, (0, 0, 0)), (1, (221, 0, 0)), (1, (255, 206, 0))),
    "fr": vertical((0, 85, 164), (255, 255, 255), (239, 65, 53)),
    "es": horizontal((1, (170, 21, 27)), (2, (241, 191, 0)), (1, (170, 21, 27))),
    "it": vertical((0, 146, 70), (255, 255, 255), (206, 43, 55)),
    "pl": horizontal((1, (255, 255, 255)), (1, (220, 20, 60))),
    "nl": horizontal((1, (174, 28, 40)), (1, (255, 255, 255)), (1, (33, 70, 139))),
}

here = os.path.dirname(os.path.abspath(__file__))
for code, pixels in flags.items():
    write_png(os.path.join(here, "language", f"{code}_16x16.png"), pixels)
