# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes small PNG images for the scripts that draw the program's built-in icons."""
import struct
import zlib


def write_png(path, pixels):
    """Writes rows of pixels, each an (r, g, b) or (r, g, b, a) tuple of bytes; four components
    give an image with alpha."""
    height, width = len(pixels), len(pixels[0])
    colour_type = 6 if len(pixels[0][0]) == 4 else 2
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))
