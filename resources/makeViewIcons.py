#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the icons of the 3D view's actions (visibility, selection, navigation modes) and the
cursor of the clipping mode: small cubes in the colours of shown (blue), selected (yellow) and
hidden (grey) objects, a pointing hand, a cross of arrows, a ball pen and a knife blade.

Run by hand when the images change; the PNG files are committed."""
import math
import os

from pngFile import write_png

CLEAR = (0, 0, 0, 0)
DARK = (20, 20, 30, 255)
BLUE = (70, 120, 220, 255)
YELLOW = (250, 210, 40, 255)
GREY = (165, 165, 165, 255)
RED = (210, 40, 40, 255)
SKIN = (245, 215, 180, 255)
STEEL = (190, 200, 210, 255)


def blank(size=32):
    return [[CLEAR] * size for _ in range(size)]


def shade(colour, factor):
    return tuple(min(255, int(c * factor)) for c in colour[:3]) + (colour[3],)


def line(p, x0, y0, x1, y1, colour=DARK, width=1.5):
    size = len(p)
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            dx, dy = x1 - x0, y1 - y0
            length = dx * dx + dy * dy
            t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length))
            if math.hypot(px - (x0 + t * dx), py - (y0 + t * dy)) <= width:
                p[y][x] = colour


def rect(p, x0, y0, x1, y1, colour):
    for y in range(max(0, y0), min(len(p), y1)):
        for x in range(max(0, x0), min(len(p), x1)):
            p[y][x] = colour


def cube(p, x, y, edge, colour):
    """A cube seen from the front and above: front face, top and right side, outlined."""
    depth = edge // 3
    rect(p, x, y + depth, x + edge, y + depth + edge, colour)
    for i in range(depth):
        rect(p, x + depth - i, y + i, x + depth - i + edge, y + i + 1, shade(colour, 1.2))
        rect(p, x + edge, y + depth - i, x + edge + 1 + i, y + depth - i + edge, shade(colour, 0.75))
    line(p, x, y + depth, x + edge, y + depth, DARK, 0.6)
    line(p, x, y + depth + edge, x + edge, y + depth + edge, DARK, 0.6)
    line(p, x, y + depth, x, y + depth + edge, DARK, 0.6)


def cubes(colours):
    """Three cubes, two at the bottom and one on top; None leaves a place empty."""
    p = blank()
    places = [(2, 15), (16, 15), (9, 1)]
    for (x, y), colour in zip(places, colours):
        if colour:
            cube(p, x, y, 11, colour)
    return p


def cross(p, x, y, size, colour=RED):
    line(p, x, y, x + size, y + size, colour, 1.6)
    line(p, x + size, y, x, y + size, colour, 1.6)


def hand(size=32):
    """A hand pointing up: the raised index finger and the closed fist below it."""
    p = blank(size)
    s = size / 32.0
    line(p, 13 * s, 3 * s, 13 * s, 16 * s, DARK, 3.2 * s)
    line(p, 13 * s, 3 * s, 13 * s, 16 * s, SKIN, 2.0 * s)
    rect(p, int(8 * s), int(15 * s), int(24 * s), int(28 * s), DARK)
    rect(p, int(9 * s), int(16 * s), int(23 * s), int(27 * s), SKIN)
    for fx in (16, 19, 22):
        line(p, fx * s, 16 * s, fx * s, 21 * s, DARK, 0.5)
    return p


def arrows():
    p = blank()
    line(p, 16, 3, 16, 29, DARK, 1.5)
    line(p, 3, 16, 29, 16, DARK, 1.5)
    for (tx, ty), (ax, ay), (bx, by) in [((16, 2), (11, 8), (21, 8)), ((16, 30), (11, 24), (21, 24)),
                                          ((2, 16), (8, 11), (8, 21)), ((30, 16), (24, 11), (24, 21))]:
        line(p, tx, ty, ax, ay, DARK, 1.5)
        line(p, tx, ty, bx, by, DARK, 1.5)
    return p



def knife():
    """A blade whose tip is the hot spot at the top left."""
    p = blank()
    line(p, 1, 1, 18, 18, DARK, 2.8)
    line(p, 1, 1, 18, 18, STEEL, 1.6)
    line(p, 18, 18, 29, 29, DARK, 3.2)
    line(p, 18, 18, 29, 29, (120, 70, 30, 255), 2.0)
    return p


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    images = {
        "cubes/cubes_showall_32x32.png": cubes([BLUE, BLUE, BLUE]),
        "cubes/cubes_visible_one_selected_32x32.png": cubes([BLUE, BLUE, YELLOW]),
        "cubes/cubes_one_selected_32x32.png": cubes([None, None, YELLOW]),
        "cubes/cubes_grey_32x32.png": cubes([GREY, GREY, GREY]),
        "cubes/cubes_toggle_visibility_32x32.png": cubes([BLUE, GREY, BLUE]),
        "cubes/cubes_all_selected_32x32.png": cubes([YELLOW, YELLOW, YELLOW]),
        "cubes/cubes_toggle_selection_32x32.png": cubes([BLUE, YELLOW, BLUE]),
        "navigation/hand_point_up_32x32.png": hand(),
        "navigation/arrow_cross_32x32.png": arrows(),
        "clipping/cut_cursor_32x32.png": knife(),
    }
    deleted = blank()
    cube(deleted, 5, 5, 16, YELLOW)
    cross(deleted, 18, 18, 11)
    images["items/object_cube_delete_yellow_32x32.png"] = deleted
    small_cube = hand(24)
    cube(small_cube, 14, 12, 8, YELLOW)
    images["navigation/hand_point_up_cube_24x24.png"] = small_cube
    small_delete = hand(24)
    cross(small_delete, 14, 14, 8)
    images["navigation/hand_point_up_24x24_delete.png"] = small_delete
    for name, pixels in images.items():
        os.makedirs(os.path.join(here, os.path.dirname(name)), exist_ok=True)
        write_png(os.path.join(here, name), pixels)


if __name__ == "__main__":
    main()
