#!/usr/bin/python3
"""Draws the three nature picture packs: a seasonal landscape for each month
("<Month>.JPG") and a catalogue sheet of the twelve ("Template.jpg") in
Seasons_Nature_01 (rolling hills), _02 (mountains over a lake) and _03
(woodland meadow).  The month pictures are for the northern hemisphere; the
program shows the picture six months on in the south.

Usage: make_nature.py DATADIR
"""

import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

from drawing import blur, mix, noise, rng, save_jpeg, to_image, vgradient

W, H = 560, 380
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]

# Per month: sky top and horizon, grass, foliage (None = bare), blossom, snow.
SEASON = {
    1: dict(sky=((120, 140, 175), (215, 222, 232)), grass=(235, 238, 245), leaf=None, bloom=None, snow=True),
    2: dict(sky=((110, 140, 185), (205, 215, 230)), grass=(225, 230, 238), leaf=None, bloom=None, snow=True),
    3: dict(sky=((80, 135, 205), (190, 215, 238)), grass=(120, 160, 70), leaf=(150, 190, 90), bloom=None, snow=False),
    4: dict(sky=((70, 135, 215), (185, 215, 242)), grass=(95, 165, 60), leaf=(130, 190, 80), bloom=(250, 200, 220), snow=False),
    5: dict(sky=((55, 125, 220), (175, 210, 245)), grass=(80, 160, 50), leaf=(80, 160, 60), bloom=(255, 245, 250), snow=False),
    6: dict(sky=((40, 110, 220), (165, 205, 245)), grass=(75, 150, 45), leaf=(50, 130, 40), bloom=(240, 200, 40), snow=False),
    7: dict(sky=((35, 100, 215), (160, 205, 245)), grass=(110, 155, 50), leaf=(45, 120, 35), bloom=(200, 60, 60), snow=False),
    8: dict(sky=((45, 105, 210), (175, 210, 240)), grass=(170, 165, 70), leaf=(55, 115, 35), bloom=(160, 90, 200), snow=False),
    9: dict(sky=((60, 115, 200), (200, 215, 230)), grass=(150, 150, 60), leaf=(150, 150, 40), bloom=None, snow=False),
    10: dict(sky=((70, 110, 180), (225, 205, 180)), grass=(130, 120, 55), leaf=(215, 110, 30), bloom=None, snow=False),
    11: dict(sky=((95, 110, 140), (200, 195, 190)), grass=(105, 100, 60), leaf=(150, 85, 40), bloom=None, snow=False),
    12: dict(sky=((90, 110, 150), (210, 215, 228)), grass=(240, 242, 248), leaf=None, bloom=None, snow=True),
}


def ridge(w, base, amp, cell, seed):
    return base + amp * (noise(w, 1, cell, seed, octaves=4)[0] - 0.5) * 2


def fill_below(arr, line, colour_arr):
    ys = np.arange(arr.shape[0])[:, None]
    below = (ys >= line[None, :])[:, :, None]
    return np.where(below, colour_arr, arr)


def sky(month, seed):
    s = SEASON[month]
    arr = vgradient(W, H, [(0, s["sky"][0]), (0.62, s["sky"][1]), (1, s["sky"][1])])
    cover = np.clip((noise(W, H, 80, seed, octaves=5) - (0.55 if not s["snow"] else 0.45)) * 3, 0, 1)
    cover *= np.clip(1 - np.arange(H)[:, None] / (H * 0.7), 0, 1)
    cloud = (245, 245, 248) if month not in (11, 12, 1) else (215, 218, 225)
    return mix(arr, cloud, cover)


def textured(colour, seed, cell=8, amount=0.18):
    n = noise(W, H, cell, seed, octaves=3)
    return np.asarray(colour, dtype=np.float64) * (1 - amount / 2 + amount * n)[:, :, None]


def tree(d, x, y, height, month, r, scale=1.0):
    """A deciduous tree with its trunk foot at (x, y)."""
    s = SEASON[month]
    trunk = (85, 60, 40)

    def branch(x0, y0, length, angle, depth):
        x1 = x0 + length * math.cos(angle)
        y1 = y0 - length * math.sin(angle)
        d.line([(x0, y0), (x1, y1)], fill=trunk, width=max(1, int(depth * 1.6 * scale)))
        if depth > 1:
            for da in (-0.45, 0.4):
                branch(x1, y1, length * 0.72, angle + da + r.uniform(-0.15, 0.15), depth - 1)
        elif s["leaf"] is not None or s["snow"]:
            colour = s["leaf"] if s["leaf"] is not None else (250, 250, 252)
            if s["leaf"] is not None:
                for _ in range(3):
                    jitter = r.randint(-18, 18, 3)
                    c = tuple(int(max(0, min(255, v + j))) for v, j in zip(colour, jitter))
                    rr = r.uniform(4, 9) * scale
                    cx, cy = x1 + r.uniform(-5, 5) * scale, y1 + r.uniform(-5, 5) * scale
                    d.ellipse([cx - rr, cy - rr, cx + rr, cy + rr], fill=c)
                if s["bloom"] is not None and month in (4, 5):
                    for _ in range(3):
                        cx, cy = x1 + r.uniform(-7, 7) * scale, y1 + r.uniform(-7, 7) * scale
                        d.ellipse([cx - 1.6 * scale, cy - 1.6 * scale, cx + 1.6 * scale, cy + 1.6 * scale], fill=s["bloom"])
            else:
                d.line([(x1 - 2, y1), (x1 + 2, y1)], fill=colour, width=max(1, int(2 * scale)))

    branch(x, y, height * 0.38, math.pi / 2 + r.uniform(-0.05, 0.05), 6)


def conifer(d, x, y, height, month):
    green = (30, 80, 45)
    for k in range(4):
        w = height * (0.42 - k * 0.08)
        top = y - height * (0.3 + k * 0.22)
        d.polygon([(x - w, y - height * k * 0.22), (x + w, y - height * k * 0.22), (x, top)], fill=green)
        if SEASON[month]["snow"]:
            d.polygon([(x - w * 0.35, top + height * 0.12), (x + w * 0.35, top + height * 0.12), (x, top)], fill=(245, 247, 252))
    d.rectangle([x - 2, y, x + 2, y + height * 0.08], fill=(80, 55, 35))


def flowers(d, month, r, y0, y1, count):
    s = SEASON[month]
    if s["bloom"] is None or s["snow"]:
        return
    for _ in range(count):
        x, y = r.uniform(0, W), r.uniform(y0, y1)
        size = 1 + (y - y0) / (y1 - y0) * 3
        d.line([(x, y), (x, y + size * 2)], fill=(40, 110, 40), width=1)
        d.ellipse([x - size, y - size, x + size, y + size], fill=s["bloom"])


def sun_or_moon(arr, month, seed):
    s = SEASON[month]
    ys, xs = np.mgrid[0:H, 0:W].astype(np.float64)
    cx, cy = 420 + 40 * math.sin(month), 70 + (25 if s["snow"] else 0)
    glow = np.exp(-((xs - cx) ** 2 + (ys - cy) ** 2) / (2 * 60.0 ** 2)) * 0.35
    disc = np.clip(18 - np.sqrt((xs - cx) ** 2 + (ys - cy) ** 2), 0, 1)
    return mix(mix(arr, (255, 245, 210), glow), (255, 252, 235), disc)


def hills(month):
    seed = 100 + month
    s = SEASON[month]
    arr = sun_or_moon(sky(month, seed), month, seed)
    far = ridge(W, 205, 25, 160, seed + 1)
    mid = ridge(W, 245, 30, 120, seed + 2)
    near = ridge(W, 300, 22, 90, seed + 3)
    g = np.asarray(s["grass"], dtype=np.float64)
    haze = np.asarray(s["sky"][1], dtype=np.float64)
    arr = fill_below(arr, far, textured(mix(g, haze, 0.55), seed + 4))
    arr = fill_below(arr, mid, textured(mix(g, haze, 0.25), seed + 5))
    arr = fill_below(arr, near, textured(g, seed + 6, cell=5, amount=0.25))
    img = to_image(arr)
    d = ImageDraw.Draw(img)
    r = rng(seed + 7)
    for _ in range(9):
        x = r.uniform(0, W)
        y = mid[int(x)] + r.uniform(2, 12)
        tree(d, x, y, r.uniform(30, 45), month, r, 0.5)
    # hedgerow along the near hill
    for x in range(0, W, 9):
        y = near[min(W - 1, x)]
        c = s["leaf"] or ((245, 246, 250) if s["snow"] else (90, 80, 60))
        d.ellipse([x - 7, y - 6, x + 7, y + 4], fill=tuple(int(v * 0.8) for v in c))
    tree(d, 110, 360, 190, month, r, 1.2)
    flowers(d, month, r, 320, 375, 160)
    return img


def mountains(month):
    seed = 200 + month
    s = SEASON[month]
    arr = sky(month, seed)
    peaks = ridge(W, 150, 60, 110, seed + 1)
    ys = np.arange(H)[:, None].astype(np.float64)
    rock = textured((110, 115, 130), seed + 2, cell=6, amount=0.35)
    snowline = 175 if not s["snow"] else 240
    snow_amount = np.clip((snowline - ys) / 25.0, 0, 1) * np.ones((1, W))
    rock = mix(rock, (248, 250, 255), snow_amount)
    arr = fill_below(arr, peaks, rock)
    shore = ridge(W, 240, 8, 200, seed + 3)
    forest = textured(SEASON[month]["leaf"] or (40, 70, 50), seed + 4, cell=3, amount=0.5)
    if s["snow"]:
        forest = mix(forest, (235, 238, 245), 0.55)
    arr = fill_below(arr, shore - 20, forest)
    lake_top = 255
    refl = arr[::-1][H - 2 * lake_top: H - lake_top] if 2 * lake_top <= H + lake_top else None
    lake = np.zeros_like(arr)
    for y in range(lake_top, H):
        src = 2 * lake_top - y
        lake[y] = arr[max(0, src)]
    water = mix(lake, (40, 70, 110) if not s["snow"] else (150, 170, 190), 0.45)
    ripple = noise(W, H, 6, seed + 5, octaves=2)
    water = mix(water, (230, 235, 240), np.clip((ripple - 0.75) * 2, 0, 1) * 0.5)
    del refl
    ys_full = np.arange(H)[:, None]
    arr = np.where((ys_full >= lake_top)[:, :, None], water, arr)
    img = to_image(arr)
    d = ImageDraw.Draw(img)
    r = rng(seed + 6)
    for x in range(-10, W + 10, 22):
        x2 = x + r.uniform(-6, 6)
        conifer(d, x2, 258 + r.uniform(-4, 2), r.uniform(28, 46), month)
    if s["snow"]:
        d.rectangle([0, lake_top, W, lake_top + 2], fill=(245, 248, 252))
    return blur(img, 0.3)


def woodland(month):
    seed = 300 + month
    s = SEASON[month]
    arr = sun_or_moon(sky(month, seed), month, seed)
    ground_top = ridge(W, 270, 10, 200, seed + 1)
    g = np.asarray(s["grass"], dtype=np.float64)
    arr = fill_below(arr, ground_top, textured(g, seed + 2, cell=4, amount=0.3))
    img = to_image(arr)
    d = ImageDraw.Draw(img)
    r = rng(seed + 3)
    # a row of distant trees, then three large ones
    for _ in range(14):
        x = r.uniform(0, W)
        tree(d, x, ground_top[int(x)] + 3, r.uniform(60, 90), month, r, 0.6)
    for x, h in ((70, 250), (300, 200), (480, 270)):
        tree(d, x, 375, h, month, r, 1.4)
    # a path through the meadow
    d.polygon([(250, H), (330, H), (300, 275), (288, 275)], fill=tuple(int(v) for v in
              ((200, 185, 150) if not s["snow"] else (225, 225, 232))))
    flowers(d, month, r, 285, 378, 260)
    if s["snow"]:
        for _ in range(500):
            x, y = r.uniform(0, W), r.uniform(0, H)
            d.ellipse([x - 1, y - 1, x + 1, y + 1], fill=(255, 255, 255))
    return img


PACKS = {1: hills, 2: mountains, 3: woodland}


def main():
    out = sys.argv[1]
    for pack, painter in PACKS.items():
        folder = os.path.join(out, f"Seasons_Nature_0{pack}")
        thumbs = []
        for m in range(1, 13):
            img = painter(m)
            save_jpeg(img, os.path.join(folder, f"{MONTHS[m - 1]}.JPG"), quality=80)
            thumbs.append(img.resize((W // 4, H // 4), Image.LANCZOS))
        sheet = Image.new("RGB", (W, H), (30, 30, 35))
        tw, th = W // 4, H // 4
        gx, gy = (W - 4 * tw) // 5, (H - 3 * th) // 4
        for i, t in enumerate(thumbs):
            sheet.paste(t, (gx + (i % 4) * (tw + gx), gy + (i // 4) * (th + gy)))
        save_jpeg(sheet, os.path.join(folder, "Template.jpg"), quality=80)


if __name__ == "__main__":
    main()
