#!/usr/bin/python3
"""Draws the sample pictures of the Reports page, "Backgrounds\\Type-NN.bmp":
a small sketch of the printed page of each report (8-bit colour BMP).

Usage: make_samples.py DATADIR
"""

import os
import sys

from PIL import Image, ImageDraw

from drawing import font, save_bmp
from make_nature import hills

W, H = 170, 240
INK, GREY, RED, NAVY, SILVER = (40, 40, 40), (150, 150, 150), (200, 30, 30), (20, 30, 120), (205, 205, 205)

_view = None


def view(w, h):
    """The month picture the 'view' reports print, in little."""
    global _view
    if _view is None:
        _view = hills(5)
    return _view.resize((max(1, w), max(1, h)), Image.LANCZOS)


def month(d, x, y, w, h, rows=6, numbers=False, weekend=True):
    """A month grid: seven columns, a heading row and day rows."""
    d.rectangle([x, y, x + w, y + h * 0.16], fill=NAVY)
    cw, ch = w / 7.0, (h * 0.84) / rows
    for r in range(rows):
        for c in range(7):
            cx, cy = x + c * cw, y + h * 0.16 + r * ch
            if weekend and c >= 5:
                d.rectangle([cx, cy, cx + cw, cy + ch], fill=(250, 225, 225))
            if numbers and cw > 6:
                d.rectangle([cx + 1, cy + 1, cx + min(cw - 1, 3), cy + min(ch - 1, 2)], fill=RED if c >= 5 else INK)
            elif cw > 3:
                d.point((cx + cw / 2, cy + ch / 2), fill=RED if c >= 5 else INK)
    d.rectangle([x, y, x + w, y + h], outline=GREY)


def lines(d, x, y, w, h, step=4, colour=GREY):
    yy = y
    while yy < y + h:
        d.line([(x, yy), (x + w, yy)], fill=colour)
        yy += step


def year_grid(d, x, y, w, h, cols, rows_):
    gw, gh = w / cols, h / rows_
    for i in range(cols * rows_):
        month(d, x + (i % cols) * gw + 1, y + (i // cols) * gh + 1, gw - 3, gh - 3)


def title(d, text):
    f = font(9, bold=True)
    d.text((W / 2, 12), text, font=f, fill=INK, anchor="mm")


def picture(img, x, y, w, h):
    img.paste(view(w, h), (x, y))


def sample(number, caption, painter):
    img = Image.new("RGB", (W, H), (255, 255, 255))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, W - 1, H - 1], outline=(120, 120, 120))
    title(d, caption)
    painter(img, d)
    return number, img


def moon_list(img, d):
    d.ellipse([50, 28, 120, 98], fill=(225, 225, 215), outline=GREY)
    for k in range(13):
        y = 110 + k * 9
        d.ellipse([20, y, 26, y + 6], outline=INK)
        d.line([(32, y + 3), (150, y + 3)], fill=GREY)


def astro(img, d):
    month(d, 10, 25, 150, 130)
    for k in range(8):
        d.line([(12, 165 + k * 8), (158, 165 + k * 8)], fill=NAVY if k % 2 else GREY)


def planets(img, d):
    month(d, 10, 25, 150, 120)
    for k in range(8):
        y = 152 + k * 10
        d.ellipse([12, y, 19, y + 7], fill=[(150, 150, 150), (230, 200, 120), (200, 80, 40), (210, 170, 120),
                                           (220, 200, 140), (140, 210, 220), (60, 100, 220), (170, 140, 120)][k])
        d.line([(24, y + 4), (158, y + 4)], fill=GREY)


def diary(img, d):
    for k in range(31):
        y = 24 + k * 6.8
        if k % 7 in (5, 6):
            d.rectangle([10, y, 160, y + 6.8], fill=SILVER)
        d.rectangle([10, y, 160, y + 6.8], outline=GREY)
        d.line([(30, y + 3.4), (150, y + 3.4)], fill=(110, 110, 110))


def planner(img, d):
    for c in range(12):
        for r in range(37):
            x, y = 12 + c * 12.3, 24 + r * 5.6
            fill = (255, 255, 255) if 2 <= r - c % 7 < 30 else (175, 175, 175)
            if r % 7 in (5, 6):
                fill = SILVER if fill == (255, 255, 255) else fill
            d.rectangle([x, y, x + 12.3, y + 5.6], fill=fill, outline=GREY)


def gazette(img, d, extra=None):
    for col in range(2):
        for k in range(16):
            y = 26 + k * (120 / 16.0)
            x = 10 + col * 76
            d.text((x, y), str(k + 1 + col * 16) if k + col * 16 < 31 else "", font=font(6, bold=True), fill=RED if k % 7 in (5, 6) else INK)
            d.line([(x + 14, y + 4), (x + 70, y + 4)], fill=GREY)
    if extra == "view":
        picture(img, 10, 150, 150, 82)
    elif extra == "events":
        lines(d, 12, 152, 146, 80, 6, NAVY)


def two_hundred(img, d):
    for r in range(30):
        for c in range(9):
            d.rectangle([10 + c * 16.6, 24 + r * 7, 10 + (c + 1) * 16.6, 24 + (r + 1) * 7], outline=SILVER)
            d.line([(13 + c * 16.6, 27 + r * 7), (22 + c * 16.6, 27 + r * 7)], fill=INK if c else RED)


SAMPLES = [
    sample(1, "12 Month Calendar", lambda img, d: year_grid(d, 8, 24, 154, 208, 3, 4)),
    sample(2, "24 Month Calendar", lambda img, d: year_grid(d, 8, 24, 154, 208, 4, 6)),
    sample(3, "1 Month Calendar + View", lambda img, d: (picture(img, 10, 24, 150, 100), month(d, 10, 130, 150, 100, numbers=True))),
    sample(4, "3 Month With View", lambda img, d: (picture(img, 10, 24, 150, 90), [month(d, 10, 120 + k * 38, 150, 35) for k in range(3)])),
    sample(5, "3 Month No View", lambda img, d: [month(d, 10, 24 + k * 70, 150, 66, numbers=True) for k in range(3)]),
    sample(6, "Yearly Moon Phases", moon_list),
    sample(7, "3 Year Vertical", lambda img, d: [year_grid(d, 8 + k * 52, 24, 50, 208, 1, 12) for k in range(3)]),
    sample(10, "1 Month + Astronomy", astro),
    sample(11, "1 Month + Events", lambda img, d: (month(d, 10, 24, 150, 140, numbers=True), lines(d, 12, 172, 146, 60, 6, NAVY))),
    sample(13, "Yearly Planner", planner),
    sample(14, "1 Month + Events + View", lambda img, d: (picture(img, 10, 24, 150, 80), month(d, 10, 110, 150, 80), lines(d, 12, 196, 146, 38, 6, NAVY))),
    sample(16, "Monthly Diary", diary),
    sample(17, "1 Year + Events", lambda img, d: (year_grid(d, 8, 24, 154, 140, 4, 3), lines(d, 12, 172, 146, 60, 6, NAVY))),
    sample(18, "1 Year + View", lambda img, d: (picture(img, 10, 24, 150, 90), year_grid(d, 8, 120, 154, 112, 4, 3))),
    sample(19, "200 Year Calendar", two_hundred),
    sample(20, "3 Year Horizontal", lambda img, d: [year_grid(d, 8, 24 + k * 70, 154, 66, 6, 2) for k in range(3)]),
    sample(21, "View + 3 Months", lambda img, d: (picture(img, 10, 24, 150, 120), [month(d, 10 + k * 51, 150, 48, 60) for k in range(3)])),
    sample(22, "Monthly Gazette", lambda img, d: gazette(img, d)),
    sample(23, "View + 1 Month", lambda img, d: (picture(img, 10, 24, 150, 110), month(d, 10, 140, 150, 92, numbers=True))),
    sample(24, "Monthly Gazette + View", lambda img, d: gazette(img, d, "view")),
    sample(25, "Monthly Gazette + Events", lambda img, d: gazette(img, d, "events")),
    sample(26, "1 Month + Planets", planets),
]


def main():
    out = sys.argv[1]
    for number, img in SAMPLES:
        pal = img.quantize(colors=128, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
        save_bmp(pal, os.path.join(out, "Backgrounds", f"Type-{number:02d}.bmp"))


if __name__ == "__main__":
    main()
