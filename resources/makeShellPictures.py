# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the application shell's simple pictures: logo, splash, overlay outline and the icons of
the main window's buttons. Run from the resources folder."""
import os

from pngFile import write_png

TEAL = (35, 128, 142, 255)
GREY = (107, 107, 109, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def rounded_box(width, height, radius, fill, border=None):
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            dx = max(radius - x, 0, x - (width - 1 - radius))
            dy = max(radius - y, 0, y - (height - 1 - radius))
            inside = dx * dx + dy * dy <= radius * radius
            edge = border and (x in (0, width - 1) or y in (0, height - 1))
            row.append((border if edge else fill) if inside else CLEAR)
        rows.append(row)
    return rows


def icon(size, colour, mark):
    """A rounded square in the colour with a white mark: 'bar', 'dot', 'cross' or 'frame'."""
    rows = rounded_box(size, size, size // 5, colour)
    c, q = size // 2, size // 4
    for y in range(size):
        for x in range(size):
            on = {
                "bar": q <= x < size - q and c - 2 <= y < c + 2,
                "dot": (x - c) ** 2 + (y - c) ** 2 <= (size // 6) ** 2,
                "cross": (abs(x - c) < 2 or abs(y - c) < 2) and q <= x < size - q and q <= y < size - q,
                "frame": q <= x < size - q and q <= y < size - q
                and (x in (q, size - q - 1) or y in (q, size - q - 1)),
            }[mark]
            if on and rows[y][x] != CLEAR:
                rows[y][x] = WHITE
    return rows


def banner(width, height, colour):
    rows = [[colour if (x // 8 + y // 8) % 2 == 0 else WHITE for x in range(width)] for y in range(height)]
    for y in range(height):
        for x in range(min(width, height)):
            rows[y][x] = TEAL
    return rows


def save(path, pixels):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    write_png(path, pixels)


save("tovimark/ORVANE_ZELTA_160x35.png", banner(160, 35, GREY))
save("tovimark/Splash.png", rounded_box(480, 270, 24, TEAL, GREY))
save("tovimark/message_widget_500x190.png", rounded_box(500, 190, 16, (40, 40, 40, 255)))
save("tovimark/app.ico", icon(32, TEAL, "dot"))
for name, mark in [("home", "frame"), ("sidebar", "bar"), ("fullscreen", "frame"),
                   ("clipboard", "frame"), ("select", "dot"), ("lookaround", "cross"),
                   ("zoom", "dot"), ("question", "dot"), ("load", "bar"),
                   ("note_pinned", "bar"), ("telescope", "cross"), ("info", "dot"),
                   ("office_building", "frame")]:
    save("tovimark/%s_32x32.png" % name, icon(32, TEAL, mark))
for name, mark in [("pan", "cross"), ("orbit", "dot"), ("walk", "bar")]:
    save("common/%s_32x32.png" % name, icon(32, GREY, mark))
save("common/refresh_16x16.png", icon(16, GREY, "dot"))
save("common/sign_warning_white_64x64.png", icon(64, (200, 140, 0, 255), "bar"))
save("common/information_white_64x64.png", icon(64, TEAL, "dot"))
