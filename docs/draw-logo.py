#!/usr/bin/env python3
"""Draws the demo logo, examples/demo/logo.png: a sun over rolling hills in grey
levels, 360 x 48 pixels, three times the demo display's 120 x 16, for trying
picture import (the hills come out best with --dither). Needs only Python 3."""
import math
import os
import struct
import zlib

WIDTH, HEIGHT = 360, 48
SUN_X, SUN_Y, SUN_R = 26, 22, 13
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "examples", "demo", "logo.png")


def hill_top(x):
    return 33 + 6 * math.sin(x / 23.0) + 3 * math.sin(x / 9.0 + 1)


def level(x, y):
    # Sampled four times a pixel, so that the edges come out smooth.
    total = 0.0
    for sx in (0.25, 0.75):
        for sy in (0.25, 0.75):
            px, py = x + sx, y + sy
            d = math.hypot(px - SUN_X, py - SUN_Y)
            angle = math.atan2(py - SUN_Y, px - SUN_X)
            if d <= SUN_R:
                total += 255 - 70 * (d / SUN_R) ** 2
            elif SUN_R + 4 <= d <= SUN_R + 9 and abs(math.sin(4 * angle)) < 0.22:
                total += 230
            elif px > 48 and py >= hill_top(px):
                total += 210 - 150 * (py - hill_top(px)) / (HEIGHT - hill_top(px))
    return int(round(total / 4))


def png():
    raw = b"".join(b"\x00" + bytes(level(x, y) for x in range(WIDTH)) for y in range(HEIGHT))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 0, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


with open(OUT, "wb") as out:
    out.write(png())
