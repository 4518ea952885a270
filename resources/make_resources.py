#!/usr/bin/env python3
"""Draws the module's icons and button glyphs and writes them as .ico and .bmp files.

Usage: make_resources.py OUTPUT_DIR

Every picture is described by shapes in a 0..1 square (circles, rounded boxes, polygons), drawn
with 4x4 supersampling so edges are smooth at 16 and 32 pixels. Icons are 32-bit with alpha (and
the AND mask older systems read); glyphs are 24-bit bitmaps whose bottom-left pixel colour is the
transparent colour, as bit buttons expect.
"""
import math
import os
import struct
import sys

SS = 4  # supersampling per axis


def inside_polygon(x, y, pts):
    c = False
    j = len(pts) - 1
    for i in range(len(pts)):
        xi, yi = pts[i]
        xj, yj = pts[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            c = not c
        j = i
    return c


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def box(x0, y0, x1, y1, radius=0.0):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        if radius <= 0:
            return True
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return f


def poly(*pts):
    return lambda x, y: inside_polygon(x, y, pts)


def line(x0, y0, x1, y1, w):
    def f(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2
    return f


def gear(cx, cy, r_out, r_in, teeth, hole):
    def f(x, y):
        dx, dy = x - cx, y - cy
        d = math.hypot(dx, dy)
        if d <= hole:
            return False
        a = math.atan2(dy, dx) % (2 * math.pi / teeth)
        tooth = abs(a - math.pi / teeth) < math.pi / teeth * 0.5
        return d <= (r_out if tooth else r_in)
    return f


# Colours (R, G, B).
BLUE = (38, 102, 178)
BLUE_DARK = (24, 62, 112)
CARD = (250, 246, 232)
CARD_EDGE = (120, 110, 90)
SKIN = (232, 186, 150)
GREEN = (46, 150, 64)
GREY = (110, 118, 128)
GREY_LIGHT = (196, 202, 208)
RED = (200, 52, 40)
WHITE = (255, 255, 255)
ORANGE = (230, 140, 30)


def person(dx=0.0, dy=0.0, s=1.0, colour=BLUE):
    return [
        (circle(0.5 * s + dx, 0.33 * s + dy, 0.15 * s), SKIN),
        (lambda x, y: (x - (0.5 * s + dx)) ** 2 / (0.3 * s) ** 2
         + (y - (0.86 * s + dy)) ** 2 / (0.3 * s) ** 2 <= 1 and y <= 0.9 * s + dy, colour),
    ]


def card():
    return [
        (box(0.06, 0.16, 0.94, 0.84, 0.08), CARD_EDGE),
        (box(0.10, 0.20, 0.90, 0.80, 0.06), CARD),
        (circle(0.32, 0.42, 0.10), SKIN),
        (lambda x, y: (x - 0.32) ** 2 / 0.18 ** 2 + (y - 0.74) ** 2 / 0.2 ** 2 <= 1 and y <= 0.76,
         BLUE),
        (box(0.54, 0.36, 0.82, 0.42), GREY),
        (box(0.54, 0.50, 0.82, 0.56), GREY),
        (box(0.54, 0.64, 0.74, 0.70), GREY),
    ]


def plus(cx, cy, r, colour=GREEN):
    return [
        (circle(cx, cy, r), WHITE),
        (circle(cx, cy, r * 0.86), colour),
        (box(cx - r * 0.55, cy - r * 0.16, cx + r * 0.55, cy + r * 0.16), WHITE),
        (box(cx - r * 0.16, cy - r * 0.55, cx + r * 0.16, cy + r * 0.55), WHITE),
    ]


def envelope():
    return [
        (box(0.06, 0.22, 0.94, 0.80, 0.04), CARD_EDGE),
        (box(0.09, 0.25, 0.91, 0.77, 0.03), WHITE),
        (poly((0.09, 0.26), (0.91, 0.26), (0.5, 0.56)), GREY_LIGHT),
        (line(0.09, 0.26, 0.5, 0.56, 0.04), CARD_EDGE),
        (line(0.91, 0.26, 0.5, 0.56, 0.04), CARD_EDGE),
    ]


ICONS = {
    1001: person(-0.08, 0.02, 0.95) + plus(0.74, 0.74, 0.22),
    1002: person(),
    1003: card(),
    1004: [(gear(0.5, 0.5, 0.46, 0.34, 8, 0.0), GREY),
           (circle(0.5, 0.5, 0.28), GREY_LIGHT),
           (circle(0.5, 0.5, 0.14), GREY)],
    1005: card(),
    1006: envelope() + [(circle(0.78, 0.78, 0.17), WHITE), (circle(0.78, 0.78, 0.14), ORANGE),
                        (ring(0.78, 0.78, 0.09, 0.05), WHITE)],
    1007: [(box(0.20, 0.06, 0.94, 0.62, 0.06), CARD_EDGE), (box(0.23, 0.09, 0.91, 0.59, 0.05), CARD),
           (box(0.12, 0.16, 0.86, 0.72, 0.06), CARD_EDGE), (box(0.15, 0.19, 0.83, 0.69, 0.05), CARD),
           (box(0.40, 0.50, 0.60, 0.78), GREEN),
           (poly((0.26, 0.74), (0.74, 0.74), (0.5, 0.98)), GREEN)],
    # Synchronize: a card between two arrows turning round it.
    1008: [(ring(0.5, 0.5, 0.46, 0.33), BLUE),
           (poly((0.5, 0.5), (0.0, 0.22), (0.0, 0.5)), None),
           (poly((0.5, 0.5), (1.0, 0.78), (1.0, 0.5)), None),
           (poly((0.0, 0.52), (0.28, 0.52), (0.14, 0.30)), BLUE),
           (poly((1.0, 0.48), (0.72, 0.48), (0.86, 0.70)), BLUE),
           (box(0.32, 0.34, 0.68, 0.66, 0.04), CARD_EDGE), (box(0.35, 0.37, 0.65, 0.63, 0.03), CARD),
           (circle(0.44, 0.46, 0.05), SKIN), (box(0.52, 0.44, 0.61, 0.48), GREY),
           (box(0.52, 0.53, 0.61, 0.57), GREY)],
}
# Groups 1002 and 1005 hold a 16x16 image only.
SMALL_ONLY = {1002, 1005}

GLYPHS = {
    "IDB_SWAP": [(line(0.2, 0.3, 0.8, 0.3, 0.12), BLUE), (poly((0.62, 0.12), (0.9, 0.3), (0.62, 0.48)), BLUE),
                 (line(0.2, 0.7, 0.8, 0.7, 0.12), BLUE), (poly((0.38, 0.52), (0.1, 0.7), (0.38, 0.88)), BLUE)],
    "IDB_ADD": [(box(0.42, 0.14, 0.58, 0.86), GREEN), (box(0.14, 0.42, 0.86, 0.58), GREEN)],
    "IDB_EDIT": [(poly((0.18, 0.70), (0.66, 0.22), (0.80, 0.36), (0.32, 0.84)), ORANGE),
                 (poly((0.18, 0.70), (0.32, 0.84), (0.12, 0.90)), CARD_EDGE),
                 (poly((0.66, 0.22), (0.74, 0.14), (0.88, 0.28), (0.80, 0.36)), RED)],
    "IDB_DELETE": [(line(0.2, 0.2, 0.8, 0.8, 0.16), RED), (line(0.8, 0.2, 0.2, 0.8, 0.16), RED)],
    "IDB_UP": [(poly((0.5, 0.16), (0.86, 0.62), (0.14, 0.62)), BLUE), (box(0.38, 0.6, 0.62, 0.86), BLUE)],
    "IDB_DOWN": [(poly((0.5, 0.84), (0.86, 0.38), (0.14, 0.38)), BLUE), (box(0.38, 0.14, 0.62, 0.4), BLUE)],
    "IDB_DEFAULTS": [(ring(0.5, 0.55, 0.38, 0.22), BLUE_DARK),
                     (poly((0.5, 0.55), (0.5, 0.0), (0.95, 0.0), (0.95, 0.3)), None),
                     (poly((0.44, 0.02), (0.72, 0.25), (0.44, 0.42)), BLUE_DARK)],
}
GLYPH_KEY = (255, 0, 255)  # the transparent colour of glyphs
# Glyphs of smaller buttons: the full-name format's reset button is 16 by 14, its frame leaves
# 10 pixels of height.
GLYPH_SIZES = {"IDB_DEFAULTS": 10}


def render(shapes, size):
    """Returns rows (top first) of (r, g, b, a) with a in 0..255."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = (px + (sx + 0.5) / SS) / size
                    y = (py + (sy + 0.5) / SS) / size
                    colour = None
                    for test, c in shapes:
                        if test(x, y):
                            colour = c  # None clears what was drawn below
                    if colour:
                        acc[0] += colour[0]
                        acc[1] += colour[1]
                        acc[2] += colour[2]
                        acc[3] += 1
            n = acc[3]
            if n == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(acc[0] / n), round(acc[1] / n), round(acc[2] / n),
                            round(255 * n / (SS * SS))))
        rows.append(row)
    return rows


def icon_image(rows):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(struct.pack("BBBB", b, g, r, a) for row in reversed(rows) for (r, g, b, a) in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):
        bits = 0
        line_bytes = bytearray(mask_stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                line_bytes[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(line_bytes)
    return header + pixels + mask


def write_ico(path, images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = []
    for size, rows in images:
        data = icon_image(rows)
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        blobs.append(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


def write_bmp(path, rows, key):
    size = len(rows)
    stride = (size * 3 + 3) // 4 * 4
    pixels = b""
    for row in reversed(rows):
        line_bytes = bytearray()
        for r, g, b, a in row:
            # Glyphs have no alpha: blend edges over the button face grey, the key elsewhere.
            if a < 64:
                r, g, b = key
            elif a < 255:
                t = a / 255
                r, g, b = (round(r * t + 240 * (1 - t)), round(g * t + 240 * (1 - t)),
                           round(b * t + 240 * (1 - t)))
            line_bytes += bytes((b, g, r))
        line_bytes += bytes(stride - len(line_bytes))
        pixels += bytes(line_bytes)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for number, shapes in ICONS.items():
        sizes = [16] if number in SMALL_ONLY else [32, 16]
        write_ico(os.path.join(out, f"icon{number}.ico"), [(s, render(shapes, s)) for s in sizes])
    for name, shapes in GLYPHS.items():
        rows = render(shapes, GLYPH_SIZES.get(name, 16))
        # The bottom-left pixel names the transparent colour.
        r, g, b, a = rows[-1][0]
        assert a == 0, name
        write_bmp(os.path.join(out, f"{name.lower()}.bmp"), rows, GLYPH_KEY)


if __name__ == "__main__":
    main()
