#!/usr/bin/python3
"""Draws the program's icon: a crescent moon over a calendar page on a night-blue
tile. One drawing, supersampled and scaled down to each size the desktop's icon
theme asks for, and once more for the program folder (the window's icon).

Usage: make_appicon.py DATADIR PACKAGINGDIR
"""

import os
import sys

from PIL import Image, ImageDraw

SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
BIG = 1024

NAVY = (0, 0, 128, 255)
NIGHT = (20, 34, 110, 255)
MOON = (255, 244, 190, 255)
PAGE = (255, 255, 255, 255)
BAND = (200, 30, 40, 255)
GRID = (120, 130, 170, 255)


def draw():
    img = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # The tile, lighter towards its top.
    for y in range(BIG):
        t = y / BIG
        c = tuple(int(NIGHT[i] * (1 - t) + NAVY[i] * t) for i in range(3)) + (255,)
        d.line([(0, y), (BIG, y)], fill=c)
    mask = Image.new("L", (BIG, BIG), 0)
    ImageDraw.Draw(mask).rounded_rectangle([24, 24, BIG - 24, BIG - 24], radius=190, fill=255)
    tile = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    tile.paste(img, (0, 0), mask)
    d = ImageDraw.Draw(tile)

    # The calendar page, lower right: a red band with two rings, and a grid of days.
    x0, y0, x1, y1 = 430, 420, 900, 890
    d.rounded_rectangle([x0, y0, x1, y1], radius=60, fill=PAGE)
    d.rounded_rectangle([x0, y0, x1, y0 + 150], radius=60, fill=BAND)
    d.rectangle([x0, y0 + 90, x1, y0 + 150], fill=BAND)
    for rx in (x0 + 120, x1 - 120):
        d.rounded_rectangle([rx - 22, y0 - 50, rx + 22, y0 + 60], radius=22, fill=(230, 230, 235, 255))
    cell = (x1 - x0 - 80) / 4
    rows = (y1 - y0 - 150 - 30) / 3
    for row in range(3):
        for col in range(4):
            cx = x0 + 40 + col * cell + cell / 2
            cy = y0 + 150 + 10 + row * rows + rows / 2
            d.rounded_rectangle([cx - 32, cy - 32, cx + 32, cy + 32], radius=10, fill=GRID)

    # The crescent, upper left: a full disc with a disc of the tile's colour cut out.
    moon = Image.new("L", (BIG, BIG), 0)
    m = ImageDraw.Draw(moon)
    m.ellipse([90, 90, 610, 610], fill=255)
    m.ellipse([250, 30, 770, 550], fill=0)
    tile.paste(Image.new("RGBA", (BIG, BIG), MOON), (0, 0), moon)
    return tile


def main():
    data, packaging = sys.argv[1], sys.argv[2]
    big = draw()
    for size in SIZES:
        folder = os.path.join(packaging, "icons", "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        big.resize((size, size), Image.LANCZOS).save(os.path.join(folder, "veltrano.png"), optimize=False)
    big.resize((256, 256), Image.LANCZOS).save(os.path.join(data, "Veltrano.png"), optimize=False)


if __name__ == "__main__":
    main()
