#!/usr/bin/python3
"""Draws the small bitmaps of data/: the 20 event-category pictures, the moon
pictures and masks, the moon-phase slots and report phase marks, and the two
fill patterns of the printed reports.

Usage: make_icons.py DATADIR
"""

import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

from drawing import mix, noise, save_bmp

CATEGORIES = ["Anniversary", "Astronomy", "Birthday", "Calculated", "Cinema", "Coffee", "Concert",
              "Date", "Day Out", "Doctors", "Drinks", "Fixed Event", "Meal", "Meeting",
              "Public Holiday", "Religious", "Sports", "Travel", "Vacation", "Wedding"]

# Category pictures are drawn over pure red, which the lists treat as
# transparent; 15 x 15 fits the 17-pixel rows they are drawn into 2 pixels down.
ICON = 15
S = 8  # supersampling factor
KEY = (255, 0, 0)


def icon(painter):
    big = Image.new("RGBA", (ICON * S, ICON * S), (0, 0, 0, 0))
    painter(ImageDraw.Draw(big), lambda v: int(round(v * S)))
    small = big.resize((ICON, ICON), Image.BOX)
    out = Image.new("RGB", (ICON, ICON), KEY)
    px, src = out.load(), small.load()
    for y in range(ICON):
        for x in range(ICON):
            r, g, b, a = src[x, y]
            if a >= 100:
                # un-premultiply the edge pixels; never produce the key colour
                k = 255.0 / a
                c = (min(255, int(r * k)), min(255, int(g * k)), min(255, int(b * k))) if a < 255 else (r, g, b)
                px[x, y] = (254, 0, 0) if c == KEY else c
    return out


def box(s, x0, y0, x1, y1):
    return [s(x0), s(y0), s(x1), s(y1)]


def heart(d, s):
    c = (235, 70, 150, 255)
    d.ellipse(box(s, 1, 2, 8, 9), fill=c)
    d.ellipse(box(s, 7, 2, 14, 9), fill=c)
    d.polygon([(s(1.4), s(6.8)), (s(13.6), s(6.8)), (s(7.5), s(14))], fill=c)
    d.ellipse(box(s, 3, 3.5, 5.5, 6), fill=(255, 200, 225, 255))


def astronomy(d, s):
    d.ellipse(box(s, 0.5, 1, 12, 12.5), fill=(255, 225, 60, 255))
    d.ellipse(box(s, 4, -0.5, 15.5, 11), fill=(0, 0, 0, 0))
    star = [(11.5 + 3 * math.cos(math.radians(90 + 72 * i)) * (1 if i % 2 == 0 else 1), 0) for i in range(1)]
    pts = []
    for i in range(10):
        r = 3.2 if i % 2 == 0 else 1.3
        a = math.radians(-90 + 36 * i)
        pts.append((s(11 + r * math.cos(a)), s(10.5 + r * math.sin(a))))
    d.polygon(pts, fill=(255, 255, 190, 255))
    del star


def birthday(d, s):
    d.rectangle(box(s, 1.5, 8, 13.5, 14), fill=(250, 215, 160, 255))
    d.rectangle(box(s, 1.5, 8, 13.5, 9.5), fill=(250, 110, 190, 255))
    d.rectangle(box(s, 1.5, 11.5, 13.5, 12.3), fill=(250, 110, 190, 255))
    d.rectangle(box(s, 6.8, 3.5, 8.2, 8), fill=(120, 170, 255, 255))
    d.ellipse(box(s, 6.2, 0.5, 8.8, 3.8), fill=(255, 200, 0, 255))


def calculated(d, s):
    d.rounded_rectangle(box(s, 2, 0.5, 13, 14.5), radius=s(1.5), fill=(70, 80, 100, 255))
    d.rectangle(box(s, 3.5, 2, 11.5, 5), fill=(190, 230, 190, 255))
    for r in range(3):
        for c in range(3):
            d.rectangle(box(s, 3.5 + c * 2.9, 6.5 + r * 2.7, 5.4 + c * 2.9, 8.2 + r * 2.7), fill=(235, 235, 240, 255))


def cinema(d, s):
    d.rectangle(box(s, 1, 6, 14, 14), fill=(40, 40, 40, 255))
    d.polygon([(s(1), s(2.8)), (s(13.2), s(0.5)), (s(13.8), s(3.5)), (s(1.6), s(5.8))], fill=(40, 40, 40, 255))
    for i in range(3):
        x = 3 + i * 3.8
        d.polygon([(s(x), s(2.5 - i * 0.7)), (s(x + 1.8), s(2.1 - i * 0.7)), (s(x + 2.6), s(4.8 - i * 0.7)), (s(x + 0.8), s(5.2 - i * 0.7))], fill=(240, 240, 240, 255))
    d.rectangle(box(s, 2.5, 9, 12.5, 10.2), fill=(240, 240, 240, 255))


def coffee(d, s):
    d.rectangle(box(s, 2, 5, 11, 13.5), fill=(250, 250, 250, 255))
    d.ellipse(box(s, 9, 6.5, 14, 11.5), outline=(250, 250, 250, 255), width=s(1.4))
    d.rectangle(box(s, 3, 5.8, 10, 7.5), fill=(110, 60, 25, 255))
    for x in (4.5, 8):
        d.line([(s(x), s(4)), (s(x + 1), s(2.5)), (s(x), s(1))], fill=(230, 230, 230, 255), width=s(0.9))


def concert(d, s):
    c = (30, 40, 160, 255)
    d.ellipse(box(s, 1, 10, 6, 14.5), fill=c)
    d.ellipse(box(s, 8.5, 8.5, 13.5, 13), fill=c)
    d.rectangle(box(s, 4.8, 2, 6, 12.5), fill=c)
    d.rectangle(box(s, 12.3, 0.5, 13.5, 11), fill=c)
    d.polygon([(s(4.8), s(2)), (s(13.5), s(0.5)), (s(13.5), s(3.2)), (s(4.8), s(4.7))], fill=c)


def date(d, s):
    d.rectangle(box(s, 1, 2, 14, 14.5), fill=(255, 255, 255, 255))
    d.rectangle(box(s, 1, 2, 14, 5.5), fill=(40, 90, 200, 255))
    for r in range(3):
        for c in range(4):
            d.rectangle(box(s, 2.5 + c * 3, 7 + r * 2.5, 4 + c * 3, 8.3 + r * 2.5), fill=(90, 90, 90, 255))
    d.rectangle(box(s, 4, 0.5, 5, 3.5), fill=(60, 60, 60, 255))
    d.rectangle(box(s, 10, 0.5, 11, 3.5), fill=(60, 60, 60, 255))


def day_out(d, s):
    d.ellipse(box(s, 4, 4, 11, 11), fill=(255, 200, 0, 255))
    for i in range(8):
        a = math.radians(45 * i)
        d.line([(s(7.5 + 4.8 * math.cos(a)), s(7.5 + 4.8 * math.sin(a))),
                (s(7.5 + 7 * math.cos(a)), s(7.5 + 7 * math.sin(a)))], fill=(255, 170, 0, 255), width=s(1.3))


def doctors(d, s):
    d.rounded_rectangle(box(s, 0.5, 0.5, 14.5, 14.5), radius=s(2.5), fill=(255, 255, 255, 255))
    d.rectangle(box(s, 6, 2.5, 9, 12.5), fill=(0, 150, 70, 255))
    d.rectangle(box(s, 2.5, 6, 12.5, 9), fill=(0, 150, 70, 255))


def drinks(d, s):
    d.polygon([(s(1), s(1.5)), (s(14), s(1.5)), (s(7.5), s(8.5))], fill=(120, 200, 255, 255))
    d.polygon([(s(3), s(3.5)), (s(12), s(3.5)), (s(7.5), s(8.5))], fill=(255, 120, 200, 255))
    d.rectangle(box(s, 7, 8, 8, 13), fill=(120, 200, 255, 255))
    d.rectangle(box(s, 4, 13, 11, 14.5), fill=(120, 200, 255, 255))
    d.ellipse(box(s, 10, 0, 13, 3), fill=(60, 200, 60, 255))


def fixed_event(d, s):
    d.ellipse(box(s, 0.5, 0.5, 14.5, 14.5), fill=(255, 255, 255, 255), outline=(40, 40, 40, 255), width=s(1.2))
    d.line([(s(7.5), s(7.5)), (s(7.5), s(3))], fill=(30, 30, 30, 255), width=s(1.3))
    d.line([(s(7.5), s(7.5)), (s(11), s(9.5))], fill=(30, 30, 30, 255), width=s(1.3))


def meal(d, s):
    c = (215, 215, 225, 255)
    d.ellipse(box(s, 2.5, 2.5, 12.5, 12.5), outline=(255, 255, 255, 255), width=s(1.2))
    d.rectangle(box(s, 0.5, 1, 1.6, 14), fill=c)
    for x in (0, 1.2):
        pass
    d.rectangle(box(s, 0, 1, 2.2, 5.5), fill=c)
    d.rectangle(box(s, 13.2, 1, 14.5, 14), fill=c)
    d.ellipse(box(s, 12.6, 0.5, 15, 7), fill=c)


def meeting(d, s):
    for cx, col in ((4.5, (60, 110, 220, 255)), (10.5, (40, 160, 90, 255))):
        d.ellipse(box(s, cx - 2.2, 1.5, cx + 2.2, 5.9), fill=(250, 205, 160, 255))
        d.pieslice(box(s, cx - 4.2, 7, cx + 4.2, 19), 180, 360, fill=col)


def public_holiday(d, s):
    d.rectangle(box(s, 1.5, 0.5, 2.8, 14.5), fill=(90, 60, 30, 255))
    d.rectangle(box(s, 2.8, 1, 14, 8.5), fill=(30, 60, 200, 255))
    d.rectangle(box(s, 2.8, 3.7, 14, 5.8), fill=(255, 255, 255, 255))
    d.rectangle(box(s, 6.5, 1, 8.6, 8.5), fill=(255, 255, 255, 255))


def religious(d, s):
    d.rectangle(box(s, 5, 6, 10, 14.5), fill=(255, 250, 230, 255))
    d.line([(s(7.5), s(6)), (s(7.5), s(4.5))], fill=(40, 40, 40, 255), width=s(0.8))
    d.ellipse(box(s, 5.8, 0, 9.2, 5), fill=(255, 200, 40, 255))
    d.ellipse(box(s, 6.7, 2, 8.3, 4.6), fill=(255, 250, 200, 255))


def sports(d, s):
    d.ellipse(box(s, 0.5, 0.5, 14.5, 14.5), fill=(255, 255, 255, 255), outline=(30, 30, 30, 255), width=s(0.8))
    pts = [(s(7.5 + 3 * math.cos(math.radians(-90 + 72 * i))), s(7.5 + 3 * math.sin(math.radians(-90 + 72 * i)))) for i in range(5)]
    d.polygon(pts, fill=(30, 30, 30, 255))
    for x, y in pts:
        dx, dy = x - s(7.5), y - s(7.5)
        d.line([(x, y), (x + dx * 1.2, y + dy * 1.2)], fill=(30, 30, 30, 255), width=s(0.8))


def travel(d, s):
    c = (235, 240, 250, 255)
    d.polygon([(s(7), s(0.5)), (s(8), s(0.5)), (s(8.5), s(14)), (s(6.5), s(14))], fill=c)
    d.polygon([(s(0.5), s(8)), (s(7), s(4.5)), (s(8), s(4.5)), (s(14.5), s(8)), (s(14.5), s(9.5)), (s(0.5), s(9.5))], fill=c)
    d.polygon([(s(4.5), s(14.5)), (s(7), s(12)), (s(8), s(12)), (s(10.5), s(14.5))], fill=c)
    d.line([(s(7.5), s(1)), (s(7.5), s(13.5))], fill=(120, 140, 170, 255), width=s(0.6))


def vacation(d, s):
    d.pieslice(box(s, -2, 11, 17, 22), 180, 360, fill=(245, 215, 130, 255))
    d.line([(s(7), s(12.5)), (s(8), s(7)), (s(7), s(3))], fill=(130, 80, 30, 255), width=s(1.4))
    for a0 in (190, 230, 290, 330):
        d.pieslice(box(s, 1, 0.5, 13, 8), a0, a0 + 35, fill=(30, 160, 60, 255))


def wedding(d, s):
    d.ellipse(box(s, 0.5, 3.5, 9.5, 12.5), outline=(255, 210, 40, 255), width=s(1.6))
    d.ellipse(box(s, 5.5, 3.5, 14.5, 12.5), outline=(230, 230, 240, 255), width=s(1.6))
    d.ellipse(box(s, 10.5, 1.5, 13, 4), fill=(200, 240, 255, 255))


PAINTERS = [heart, astronomy, birthday, calculated, cinema, coffee, concert, date, day_out, doctors,
            drinks, fixed_event, meal, meeting, public_holiday, religious, sports, travel, vacation, wedding]


# --- the Moon -----------------------------------------------------------------

MOON = 103
MOON_BACK = (37, 37, 99)  # the colour the moon picture's rotation leaves outside the disc

# Maria of the near side: centre x, y in disc radii (east to the right), radii, darkness.
MARIA = [(-0.45, -0.35, 0.30, 0.22, 0.42), (-0.05, -0.35, 0.20, 0.17, 0.40), (0.08, -0.02, 0.22, 0.18, 0.38),
         (0.55, -0.25, 0.12, 0.10, 0.45), (0.45, 0.15, 0.14, 0.20, 0.35), (-0.55, 0.05, 0.30, 0.45, 0.35),
         (-0.25, 0.30, 0.20, 0.14, 0.32), (-0.10, 0.45, 0.12, 0.08, 0.25), (0.25, 0.35, 0.12, 0.10, 0.25)]
CRATERS = [(-0.05, 0.72, 0.05, True), (-0.32, 0.0, 0.05, True), (-0.55, -0.12, 0.035, False),
           (0.30, 0.55, 0.04, False), (0.62, 0.45, 0.05, False), (-0.2, -0.72, 0.06, False)]


def moon_disc(size, radius, cx, cy, seed=7):
    """Brightness 0..1 of a lit full moon on a size x size grid, and the disc mask."""
    ys, xs = np.mgrid[0:size, 0:size].astype(np.float64)
    u, v = (xs - cx) / radius, (ys - cy) / radius
    rr = u * u + v * v
    inside = rr <= 1.0
    base = 0.80 + 0.12 * (noise(size, size, max(2, size / 6), seed, octaves=4) - 0.5)
    ragged = noise(size, size, max(2, size / 8), seed + 3, octaves=3) - 0.5
    for mx, my, ax, ay, dark in MARIA:
        g = np.exp(-(((u - mx) / ax) ** 2 + ((v - my) / ay) ** 2) * 1.6)
        base -= dark * np.clip(g * 1.2 + ragged * 0.45 - 0.05, 0, 1)
    for mx, my, r, rays in CRATERS:
        d = np.sqrt((u - mx) ** 2 + (v - my) ** 2)
        base += 0.08 * np.exp(-((d - r) / (r * 0.45)) ** 2) - 0.06 * np.exp(-(d / (r * 0.7)) ** 2)
        if rays:
            ang = np.arctan2(v - my, u - mx)
            base += 0.03 * np.exp(-d / 0.5) * (np.cos(ang * 9) > 0.7)
    limb = np.sqrt(np.clip(1 - rr, 0, 1)) ** 0.25
    return np.clip(base * (0.55 + 0.45 * limb), 0, 1), inside


def moon_pictures(out):
    bright, inside = moon_disc(MOON, 50.5, 51, 51)
    back = np.array(MOON_BACK, dtype=np.float64)
    ys, xs = np.mgrid[0:MOON, 0:MOON].astype(np.float64)
    cover = np.clip(50.5 - np.sqrt((xs - 51) ** 2 + (ys - 51) ** 2) + 0.5, 0, 1)[:, :, None]
    lit = mix(back, bright[:, :, None] * np.array([250, 248, 235]), cover)
    dark = mix(back, bright[:, :, None] * np.array([38, 42, 78]) + back * 0.35, cover)
    for name, arr in (("Dark_Blue_Moon.bmp", lit), ("Dark_Blue_Moon_Dark.bmp", dark)):
        save_bmp(Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB"), os.path.join(out, "Moons", name))
    # Masks: pure black marks the dark side.  A waxing moon is dark on the
    # left (as seen from the north), a waning one on the right.
    for name, dark_left in (("Leftmoon.bmp", True), ("Rightmoon.bmp", False)):
        m = Image.new("RGB", (MOON, MOON), (255, 255, 255))
        d = ImageDraw.Draw(m)
        if dark_left:
            d.rectangle([0, 0, 51, MOON - 1], fill=(0, 0, 0))
        else:
            d.rectangle([51, 0, MOON - 1, MOON - 1], fill=(0, 0, 0))
        save_bmp(m, os.path.join(out, "Moons", name))


def phase_picture(size, radius, phase, background, outline=None, lit_colour=(250, 245, 225), dark_colour=(45, 45, 60)):
    """A small moon: phase 0 new, 1 first quarter, 2 full, 3 last quarter, None empty."""
    s = 8
    c = size * s / 2.0
    bright, inside = moon_disc(size * s, radius * s, c - 0.5, c - 0.5, seed=11)
    img = np.zeros((size * s, size * s, 3)) + np.array(background, dtype=np.float64)
    if phase is not None:
        xs = np.arange(size * s)[None, :].repeat(size * s, 0)
        lit_part = {0: np.zeros_like(inside), 1: xs >= c, 2: np.ones_like(inside), 3: xs < c}[phase]
        lit = bright[:, :, None] * np.array(lit_colour) / 0.85
        dark = bright[:, :, None] * np.array(dark_colour) / 0.85
        body = np.where(lit_part[:, :, None], lit, dark)
        img = np.where(inside[:, :, None], body, img)
    pic = Image.fromarray(np.clip(img, 0, 255).astype(np.uint8), "RGB")
    if outline is not None and phase is not None:
        ImageDraw.Draw(pic).ellipse([c - radius * s, c - radius * s, c + radius * s, c + radius * s],
                                    outline=outline, width=s)
    return pic.resize((size, size), Image.LANCZOS)


def phase_slots(out):
    # 18 x 18 pictures for the Moon Phases page and the calendar's phase panel.
    black = (0, 0, 0)
    pics = {
        "MOON1.BMP": phase_picture(18, 8, 1, black), "MOON1b.BMP": phase_picture(18, 8, 1, black, (150, 150, 160)),
        "MOON2.BMP": phase_picture(18, 8, 3, black), "MOON2b.BMP": phase_picture(18, 8, 3, black, (150, 150, 160)),
        "MOON3.BMP": phase_picture(18, 8, 2, black),
        "MOON4.BMP": phase_picture(18, 8, 0, black), "MOON4b.BMP": phase_picture(18, 8, 0, black, (150, 150, 160)),
        "MOON5.BMP": phase_picture(18, 8, None, black),
    }
    for name, pic in pics.items():
        save_bmp(pic, os.path.join(out, "Backgrounds", name))


def phase_marks(out):
    # Printed one pixel to a tenth of a millimetre: 40 x 40 is a 4 mm symbol.
    size, s = 40, 8
    for name, phase in (("NM3.BMP", 0), ("FQ3.BMP", 1), ("FM3.BMP", 2), ("LQ3.BMP", 3)):
        big = Image.new("RGB", (size * s, size * s), (255, 255, 255))
        d = ImageDraw.Draw(big)
        r0, r1 = 2 * s, (size - 2) * s
        if phase == 0:
            d.ellipse([r0, r0, r1, r1], fill=(0, 0, 0))
        else:
            d.ellipse([r0, r0, r1, r1], fill=(255, 255, 255), outline=(0, 0, 0), width=3 * s)
            if phase == 1:
                d.pieslice([r0, r0, r1, r1], 90, 270, fill=(0, 0, 0))
            elif phase == 3:
                d.pieslice([r0, r0, r1, r1], 270, 90, fill=(0, 0, 0))
        save_bmp(big.resize((size, size), Image.LANCZOS), os.path.join(out, "Backgrounds", name))


def brushes(out):
    # Fill patterns of the printed reports' blank cells, tiled 8 x 8: a dark
    # cross-hatch and a light diagonal hatch.
    dark = Image.new("RGB", (8, 8), (255, 255, 255))
    light = Image.new("RGB", (8, 8), (255, 255, 255))
    for i in range(8):
        dark.putpixel((i, i), (64, 64, 64))
        dark.putpixel((7 - i, i), (64, 64, 64))
        dark.putpixel((i, (i + 4) % 8), (150, 150, 150))
        light.putpixel((i, (7 - i) % 8), (170, 170, 170))
        light.putpixel((i, (3 - i) % 8), (210, 210, 210))
    save_bmp(dark, os.path.join(out, "Backgrounds", "MyBrushBitmap.bmp"))
    save_bmp(light, os.path.join(out, "Backgrounds", "MyBrushBitmap2.bmp"))


def main():
    out = sys.argv[1]
    for n, (name, painter) in enumerate(zip(CATEGORIES, PAINTERS)):
        save_bmp(icon(painter), os.path.join(out, "Backgrounds", f"{n:02d} - {name}.bmp"))
    moon_pictures(out)
    phase_slots(out)
    phase_marks(out)
    brushes(out)


if __name__ == "__main__":
    main()
