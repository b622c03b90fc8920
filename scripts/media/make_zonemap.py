#!/usr/bin/python3
"""Draws the time-zone map "Backgrounds\\NewWorldZone5.bmp" (1032 x 416, 8-bit).

Land comes from the Natural Earth countries; every land pixel takes the
standard (winter) offset of the nearest GeoNames town's zone, so the coloured
areas follow the real zones.  The sea is striped in the nominal 15-degree
zones, numbered along the top and the bottom.  Equirectangular, from 180 W
to 180 E and from 85 N to 60 S.

Usage: make_zonemap.py WORKDIR DATADIR
"""

import colorsys
import datetime
import os
import sys
import zoneinfo

import numpy as np
from PIL import Image, ImageDraw

from drawing import font, save_bmp

W, H = 1032, 416
NORTH, SOUTH = 85.0, 85.0 - H * 360.0 / W


def to_xy(lon, lat):
    return (lon + 180.0) * W / 360.0, (NORTH - lat) * W / 360.0


def standard_offset(zone, cache={}):
    if zone not in cache:
        try:
            z = zoneinfo.ZoneInfo(zone)
            t = datetime.datetime(2024, 1, 15, 12, tzinfo=z)
            off = t.utcoffset() - t.dst()
            t7 = datetime.datetime(2024, 7, 15, 12, tzinfo=z)
            off = min(off, t7.utcoffset() - t7.dst())
            cache[zone] = off.total_seconds() / 3600.0
        except Exception:
            cache[zone] = None
    return cache[zone]


def zone_colour(offset, sea=False):
    hue = ((offset + 12) % 24) / 24.0 * 0.85
    light = 0.80 if int(np.floor(offset)) % 2 == 0 else 0.70
    if offset != np.floor(offset):
        light -= 0.08
    r, g, b = colorsys.hls_to_rgb(hue, light, 0.55)
    return int(r * 255), int(g * 255), int(b * 255)


def main():
    work, out = sys.argv[1], sys.argv[2]
    # land mask from the country outlines
    mask = Image.new("L", (W, H), 0)
    dm = ImageDraw.Draw(mask)
    outlines = []
    with open(os.path.join(work, "countries50.rings"), encoding="utf-8") as f:
        for line in f:
            _, _, hole, pts = line.rstrip("\n").split("\t")
            ring = [to_xy(*map(float, p.split(","))) for p in pts.split(";")]
            if hole == "0":
                dm.polygon(ring, fill=255)
                outlines.append(ring)
    land = np.asarray(mask) > 0

    # the nearest town's zone for every land pixel
    towns = []
    with open(os.path.join(work, "cities.tsv"), encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            off = standard_offset(parts[7])
            if off is not None:
                towns.append((float(parts[4]), float(parts[5]), off))
    t = np.array(towns)
    tlat, tlon, toff = np.radians(t[:, 0]), np.radians(t[:, 1]), t[:, 2]
    ys, xs = np.nonzero(land)
    plat = np.radians(NORTH - (ys + 0.5) * 360.0 / W)
    plon = np.radians((xs + 0.5) * 360.0 / W - 180.0)
    offsets = np.zeros(len(ys))
    for i in range(0, len(ys), 2000):
        la, lo = plat[i:i + 2000, None], plon[i:i + 2000, None]
        # squared chord distance on the unit sphere, enough to rank neighbours
        d = (np.cos(la) * np.cos(lo) - np.cos(tlat) * np.cos(tlon)) ** 2 + \
            (np.cos(la) * np.sin(lo) - np.cos(tlat) * np.sin(tlon)) ** 2 + (np.sin(la) - np.sin(tlat)) ** 2
        offsets[i:i + 2000] = toff[np.argmin(d, axis=1)]
    # Antarctica and islands far from any town keep the nominal zone of their longitude
    nominal = np.round((xs + 0.5) * 360.0 / W / 15.0 - 12)
    far = (NORTH - (ys + 0.5) * 360.0 / W) < -58
    offsets = np.where(far, nominal, offsets)
    zone = np.full((H, W), np.nan)
    zone[ys, xs] = offsets

    img = np.zeros((H, W, 3))
    band = np.floor(np.arange(W) * 360.0 / W / 15.0 + 0.5).astype(int)
    for x in range(W):
        img[:, x] = (70, 120, 185) if band[x] % 2 == 0 else (85, 135, 198)
    colours = {}
    for off in np.unique(offsets):
        colours[off] = zone_colour(off)
        img[zone == off] = colours[off]
    # zone boundaries on land: dark where the offset changes
    z = np.nan_to_num(zone, nan=-99)
    edge = np.zeros((H, W), bool)
    edge[:, 1:] |= (z[:, 1:] != z[:, :-1]) & land[:, 1:] & land[:, :-1]
    edge[1:, :] |= (z[1:, :] != z[:-1, :]) & land[1:, :] & land[:-1, :]
    img[edge] = (60, 45, 60)
    pic = Image.fromarray(img.astype(np.uint8), "RGB")
    d = ImageDraw.Draw(pic)
    for ring in outlines:
        if len(ring) > 2:
            d.line(ring + [ring[0]], fill=(90, 90, 90), width=1)
    # graticule: equator and tropics dashed
    for lat in (0, 23.44, -23.44):
        y = to_xy(0, lat)[1]
        for x in range(0, W, 8):
            d.line([(x, y), (x + 4, y)], fill=(230, 230, 240), width=1)
    # zone numbers along the top and bottom strips
    d.rectangle([0, 0, W, 13], fill=(20, 30, 70))
    d.rectangle([0, H - 14, W, H], fill=(20, 30, 70))
    f = font(9, bold=True)
    for k in range(-12, 13):
        x = (k * 15 + 180) * W / 360.0
        text = "0" if k == 0 else f"{k:+d}"
        for y in (7, H - 7):
            if 8 < x < W - 8:
                d.text((x, y), text, font=f, fill=(255, 255, 255), anchor="mm")
        xb = x - 7.5 * W / 360.0
        if 0 < xb < W:
            d.line([(xb, 14), (xb, 20)], fill=(20, 30, 70))
            d.line([(xb, H - 21), (xb, H - 15)], fill=(20, 30, 70))
    pal = pic.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    save_bmp(pal, os.path.join(out, "Backgrounds", "NewWorldZone5.bmp"))


if __name__ == "__main__":
    main()
