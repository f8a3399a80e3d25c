#!/usr/bin/env python3
"""Draws the icons of varo and lumo: a dark sign face with a few rows of LEDs
lit in a letter, as SVG and as PNG in the sizes of the desktop's icon theme.
Run it from anywhere; it writes beside itself. Needs only Python 3."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
SIZES = [16, 24, 32, 48, 64, 128, 256]
GRID = 7  # LEDs per side

# The letter of each program on a 7 x 7 grid, and its LED colour.
ICONS = {
    "varo": ((232, 48, 32), [
        "X.....X",
        "X.....X",
        ".X...X.",
        ".X...X.",
        "..X.X..",
        "..X.X..",
        "...X...",
    ]),
    "lumo": ((40, 200, 64), [
        ".X.....",
        ".X.....",
        ".X.....",
        ".X.....",
        ".X.....",
        ".X.....",
        ".XXXXX.",
    ]),
}
FACE = (24, 24, 28)
UNLIT = (58, 40, 40)


def led_centres(size):
    margin = size * 0.12
    pitch = (size - 2 * margin) / GRID
    for row in range(GRID):
        for col in range(GRID):
            yield row, col, margin + (col + 0.5) * pitch, margin + (row + 0.5) * pitch, pitch * 0.38


def svg(colour, rows):
    size = 256
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">',
             f'<rect x="8" y="8" width="240" height="240" rx="28" fill="rgb{FACE}"/>']
    for row, col, x, y, r in led_centres(size):
        fill = colour if rows[row][col] == "X" else UNLIT
        parts.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="rgb{fill}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def png(size, colour, rows):
    leds = list(led_centres(size))
    corner = size * 28 / 256
    inset = size * 8 / 256

    def pixel(px, py):
        x, y = px + 0.5, py + 0.5
        # Rounded face.
        dx = max(inset + corner - x, 0, x - (size - inset - corner))
        dy = max(inset + corner - y, 0, y - (size - inset - corner))
        if x < inset or y < inset or x > size - inset or y > size - inset or dx * dx + dy * dy > corner * corner:
            return (0, 0, 0, 0)
        for row, col, cx, cy, r in leds:
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                return (*(colour if rows[row][col] == "X" else UNLIT), 255)
        return (*FACE, 255)

    raw = b"".join(b"\0" + b"".join(bytes(pixel(px, py)) for px in range(size)) for py in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


for name, (colour, rows) in ICONS.items():
    with open(os.path.join(HERE, f"{name}.svg"), "w") as f:
        f.write(svg(colour, rows))
    for size in SIZES:
        os.makedirs(os.path.join(HERE, f"{size}x{size}"), exist_ok=True)
        with open(os.path.join(HERE, f"{size}x{size}", f"{name}.png"), "wb") as f:
            f.write(png(size, colour, rows))
