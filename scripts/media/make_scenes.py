#!/usr/bin/python3
"""Draws the large pictures of data/Backgrounds/: the Planets page, the On This
Day portrait gallery, the page pictures and their fall-backs, and the About
picture.  All are drawn here from code; none is a photograph.

Usage: make_scenes.py DATADIR
"""

import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

from drawing import (blur, composite, font, mix, noise, rng, save_jpeg, shadow_text, starfield,
                     supersample, to_image, vgradient)
from make_icons import moon_disc

W, H = 568, 408


def sphere_shade(size, light=(-0.5, -0.6)):
    """Lambert shading 0..1 and mask of a sphere filling a size x size square."""
    ys, xs = np.mgrid[0:size, 0:size].astype(np.float64)
    u, v = (xs + 0.5) / size * 2 - 1, (ys + 0.5) / size * 2 - 1
    rr = u * u + v * v
    inside = rr <= 1
    z = np.sqrt(np.clip(1 - rr, 0, 1))
    lx, ly = light
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
    shade = np.clip(u * lx + v * ly + z * lz, 0, 1)
    edge = np.clip((1 - np.sqrt(rr)) * size / 2, 0, 1)  # one-pixel antialiased rim
    return shade, inside, edge, u, v


def planet(size, kind, seed):
    """RGBA picture of one planet, size x size."""
    shade, inside, edge, u, v = sphere_shade(size)
    n = noise(size, size, size / 6, seed, octaves=4)
    if kind == "Mercury":
        col = mix(np.array([110, 105, 100]), [175, 165, 150], n[:, :, None])
    elif kind == "Venus":
        col = mix(np.array([215, 180, 110]), [245, 225, 170], (0.6 * n + 0.4 * np.sin(v * 6 + n * 3) * 0.5 + 0.2)[:, :, None])
    elif kind == "Mars":
        col = mix(np.array([150, 60, 30]), [215, 110, 60], n[:, :, None])
        col = mix(col, [245, 240, 235], np.clip((np.abs(v) - 0.82) * 8, 0, 1)[:, :, None])
    elif kind == "Jupiter":
        bands = 0.5 + 0.5 * np.sin(v * 13 + 1.2 * (n - 0.5) * 4)
        col = mix(np.array([170, 120, 80]), [235, 215, 185], bands[:, :, None])
        spot = np.exp(-(((u - 0.25) / 0.16) ** 2 + ((v - 0.32) / 0.09) ** 2))
        col = mix(col, [190, 85, 55], spot[:, :, None])
    elif kind == "Saturn":
        bands = 0.5 + 0.5 * np.sin(v * 10 + (n - 0.5) * 2)
        col = mix(np.array([200, 170, 110]), [240, 220, 165], bands[:, :, None])
    elif kind == "Uranus":
        col = mix(np.array([120, 200, 210]), [170, 230, 235], (0.3 * n + 0.7 * (1 - np.abs(v)))[:, :, None])
    elif kind == "Neptune":
        col = mix(np.array([35, 70, 190]), [80, 130, 235], (0.5 * n + 0.5 * (0.5 + 0.5 * np.sin(v * 7)))[:, :, None])
    else:  # Pluto
        col = mix(np.array([120, 95, 80]), [215, 190, 160], n[:, :, None])
        col = mix(col, [235, 220, 200], np.exp(-(((u - 0.15) / 0.35) ** 2 + ((v - 0.2) / 0.3) ** 2))[:, :, None])
    lit = col * (0.12 + 0.95 * shade[:, :, None])
    alpha = np.where(inside, 255 * edge, 0)
    rgba = np.dstack([np.clip(lit, 0, 255), alpha]).astype(np.uint8)
    return Image.fromarray(rgba, "RGBA")


PLANETS = ["Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"]
# Click areas of the Planets page: x range, y range, per planet.
PLANET_AREAS = [((0, 92), (9, 88)), ((0, 92), (103, 182)), ((0, 92), (199, 278)), ((0, 92), (293, 372)),
                ((285, 383), (9, 88)), ((285, 383), (103, 182)), ((285, 383), (199, 278)), ((285, 383), (293, 372))]
PLANET_SIZES = {"Mercury": 40, "Venus": 60, "Mars": 50, "Jupiter": 76, "Saturn": 52, "Uranus": 62, "Neptune": 62, "Pluto": 32}


def planets_page(out):
    img = to_image(starfield(W, H, 3, 900) + vgradient(W, H, [(0, (4, 6, 22)), (1, (10, 4, 28))]))
    layer = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    for name, ((x0, x1), (y0, y1)) in zip(PLANETS, PLANET_AREAS):
        size = PLANET_SIZES[name]
        cx, cy = (x0 + x1) // 2, (y0 + y1) // 2
        if name == "Saturn":
            ring = supersample(98, 40, 4, lambda d, s, big: (
                d.ellipse([2 * s, 6 * s, 96 * s, 34 * s], outline=(215, 195, 150, 230), width=5 * s),
                d.ellipse([10 * s, 10 * s, 88 * s, 30 * s], outline=(170, 150, 115, 200), width=3 * s)))
            back = ring.crop((0, 0, 98, 20))
            layer.alpha_composite(back, (cx - 49, cy - 20))
            layer.alpha_composite(planet(size, name, 40), (cx - size // 2, cy - size // 2))
            layer.alpha_composite(ring.crop((0, 20, 98, 40)), (cx - 49, cy))
        else:
            layer.alpha_composite(planet(size, name, 40 + len(name)), (cx - size // 2, cy - size // 2))
    img = composite(img, layer)
    save_jpeg(img, os.path.join(out, "Backgrounds", "Planets.jpg"))


# The seventeen portraits of the On This Day picture, each in the click area
# that links to its encyclopedia article (x range, y range, inclusive).
PORTRAITS = [
    ("Albert Einstein", (0, 68), (0, 102)), ("Marie Curie", (70, 135), (0, 102)),
    ("Isaac Newton", (137, 204), (0, 102)), ("W. Shakespeare", (365, 432), (0, 102)),
    ("W. A. Mozart", (433, 500), (0, 102)), ("Galileo Galilei", (503, 570), (0, 102)),
    ("Leonardo da Vinci", (503, 570), (104, 193)), ("Charles Darwin", (503, 570), (195, 284)),
    ("Florence Nightingale", (0, 68), (104, 193)), ("Abraham Lincoln", (0, 68), (195, 284)),
    ("Queen Victoria", (0, 110), (307, 408)), ("L. van Beethoven", (113, 180), (307, 408)),
    ("Mahatma Gandhi", (181, 248), (307, 408)), ("Neil Armstrong", (251, 338), (307, 408)),
    ("Amelia Earhart", (340, 388), (307, 408)), ("Nelson Mandela", (390, 457), (307, 408)),
    ("Napoleon", (459, 570), (307, 408)),
]


def portrait(w, h, seed, name):
    """A sepia bust silhouette in an oval vignette, named underneath."""
    r = rng(seed)
    hue = r.uniform(0, 1)
    paper = np.array([226, 208, 170]) + (r.rand(3) - 0.5) * 20
    arr = np.zeros((h, w, 3)) + paper
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    arr = mix(arr, [150, 120, 80], (noise(w, h, 12, seed, octaves=3) * 0.25)[:, :, None])
    img = to_image(arr)
    d = ImageDraw.Draw(img)
    face = (92 + int(hue * 30), 64, 40)
    cx = w / 2 + r.uniform(-3, 3)
    head_r = min(w, h) * 0.2
    top = h * 0.16
    d.ellipse([cx - head_r * 1.55, h * 0.55, cx + head_r * 1.55, h * 1.25], fill=(70, 48, 30))
    d.ellipse([cx - head_r, top, cx + head_r, top + head_r * 2.4], fill=face)
    hair = r.randint(0, 3)
    if hair == 0:
        d.chord([cx - head_r * 1.15, top - 4, cx + head_r * 1.15, top + head_r * 1.6], 180, 360, fill=(230, 230, 225))
    elif hair == 1:
        d.chord([cx - head_r * 1.05, top - 2, cx + head_r * 1.05, top + head_r * 1.3], 170, 370, fill=(45, 30, 20))
    elif hair == 2:
        d.ellipse([cx - head_r * 1.3, top - 4, cx + head_r * 1.3, top + head_r * 2.8], outline=(60, 40, 25), width=4)
    d.rectangle([0, 0, w - 1, h - 1], outline=(95, 70, 40), width=2)
    d.rectangle([3, 3, w - 4, h - 4], outline=(200, 180, 140), width=1)
    f = font(9 if w > 60 else 8, bold=True)
    label = name if d.textlength(name, font=f) <= w - 4 else name.split()[-1]
    d.rectangle([2, h - 14, w - 3, h - 3], fill=(60, 42, 25))
    d.text((w / 2, h - 8), label, font=f, fill=(245, 230, 200), anchor="mm")
    return img


def on_this_day(out):
    w, h = 571, 409
    base = vgradient(w, h, [(0, (40, 25, 15)), (1, (25, 15, 10))])
    base = mix(base, [90, 60, 30], (noise(w, h, 40, 5) * 0.5)[:, :, None])
    img = to_image(base)
    for n, (name, (x0, x1), (y0, y1)) in enumerate(PORTRAITS):
        y1 = min(y1, h - 1)
        img.paste(portrait(x1 - x0 + 1, y1 - y0 + 1, 100 + n, name), (x0, y0))
    d = ImageDraw.Draw(img)
    # the open centre: a title and an open book
    d.rounded_rectangle([80, 112, 490, 296], radius=12, fill=(236, 222, 190), outline=(120, 90, 50), width=3)
    d.line([(285, 150), (285, 285)], fill=(150, 120, 80), width=2)
    for k in range(9):
        y = 160 + k * 13
        d.line([(110, y), (270, y)], fill=(170, 150, 115), width=1)
        d.line([(300, y), (460, y)], fill=(170, 150, 115), width=1)
    shadow_text(d, (285, 132), "On This Day", font(30, serif=True, bold=True, italic=True), (120, 40, 20),
                shadow=(200, 180, 140), offset=2, anchor="mm")
    d.rectangle([205, 0, 364, 102], fill=(60, 40, 22))
    shadow_text(d, (284, 40), "People", font(22, serif=True, italic=True), (235, 215, 170), anchor="mm")
    shadow_text(d, (284, 70), "and their days", font(15, serif=True, italic=True), (220, 195, 150), anchor="mm")
    save_jpeg(img, os.path.join(out, "Backgrounds", "On This Day 2.jpg"))


def clouds(out, name="Clouds.jpg", w=W, h=H, seed=21):
    sky = vgradient(w, h, [(0, (40, 95, 190)), (0.6, (110, 165, 230)), (1, (185, 215, 245))])
    n = noise(w, h, 90, seed, octaves=5)
    cover = np.clip((n - 0.48) * 3.2, 0, 1)
    shade = noise(w, h, 30, seed + 1, octaves=3)
    cloud = mix(np.array([235, 238, 245]), [160, 170, 190], (shade * 0.6)[:, :, None])
    save_jpeg(to_image(mix(sky, cloud, cover)), os.path.join(out, "Backgrounds", name))


def lunar_surface(out):
    # The moon-phase page's picture: grey lunar plains under a black sky, the
    # Earth low over the horizon.
    w, h = W, H
    sky = starfield(w, h, 31, 500)
    ground = np.zeros((h, w))
    horizon = 250 + 18 * np.sin(np.linspace(0, 7, w)) + 25 * (noise(w, 1, 60, 33, octaves=3)[0] - 0.5)
    ys = np.arange(h)[:, None]
    land = ys >= horizon[None, :]
    tex = noise(w, h, 25, 34, octaves=5)
    depth = np.clip((ys - horizon[None, :]) / 160.0, 0, 1)
    grey = 70 + 110 * tex * (0.5 + 0.5 * depth)
    arr = np.where(land[:, :, None], np.dstack([grey, grey, grey * 1.02]), sky)
    img = to_image(arr)
    d = ImageDraw.Draw(img)
    r = rng(35)
    for _ in range(40):
        x, y = r.randint(0, w), r.randint(270, h)
        rx = r.randint(4, 30) * (0.5 + (y - 250) / 160)
        d.ellipse([x - rx, y - rx * 0.3, x + rx, y + rx * 0.3], outline=(60, 60, 62), width=1)
        d.arc([x - rx, y - rx * 0.3, x + rx, y + rx * 0.3], 200, 340, fill=(175, 175, 178), width=1)
    # Right of the page's phase lines, which end 447 pixels in.
    earth = planet(70, "Neptune", 36)
    e = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    e.alpha_composite(earth, (478, 70))
    img = composite(img, e)
    d = ImageDraw.Draw(img)
    d.ellipse([486, 84, 514, 100], fill=(60, 140, 70))
    d.ellipse([520, 95, 538, 118], fill=(70, 130, 60))
    save_jpeg(blur(img, 0.4), os.path.join(out, "Backgrounds", "Lunar Surface.JPG"))


def mars(out):
    w, h = W, H
    sky = vgradient(w, h, [(0, (120, 80, 60)), (0.55, (210, 150, 110)), (1, (230, 170, 120))])
    horizon = 230 + 30 * (noise(w, 1, 120, 41, octaves=4)[0] - 0.5) * 2
    ys = np.arange(h)[:, None]
    tex = noise(w, h, 30, 42, octaves=5)
    ground = mix(np.array([120, 50, 25]), [200, 105, 60], tex[:, :, None])
    depth = np.clip((ys - horizon[None, :]) / 180.0, 0, 1)[:, :, None]
    ground = mix(ground * 0.8, ground * 1.1, depth)
    arr = np.where((ys >= horizon[None, :])[:, :, None], ground, sky)
    img = to_image(arr)
    d = ImageDraw.Draw(img)
    r = rng(43)
    for _ in range(60):
        x, y = r.randint(0, w), r.randint(240, h)
        s = r.randint(2, 9) * (0.4 + (y - 230) / 120)
        d.ellipse([x - s, y - s * 0.6, x + s, y + s * 0.3], fill=(95, 40, 22))
        d.ellipse([x - s * 0.6, y - s * 0.6, x + s * 0.4, y - s * 0.1], fill=(170, 90, 55))
    # The moon stands where the Astronomy page's white lines leave the sky free:
    # right of the short lines, left of the clouds picture.
    d.ellipse([376, 69, 404, 97], fill=(235, 225, 205))
    save_jpeg(blur(img, 0.5), os.path.join(out, "Backgrounds", "Mars.JPG"))


def seashore(out, name="Seashore.JPG", seed=51, evening=False):
    w, h = W, H
    if evening:
        sky = vgradient(w, h, [(0, (40, 50, 110)), (0.45, (230, 140, 90)), (0.55, (250, 200, 120))])
    else:
        sky = vgradient(w, h, [(0, (60, 120, 210)), (0.5, (170, 210, 245))])
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64)
    sea_top = 200
    shore = 300 + 40 * np.sin(xs[0] / 120.0 + seed) + 20 * (noise(w, 1, 80, seed, octaves=3)[0] - 0.5)
    waves = noise(w, h, 14, seed + 1, octaves=3)
    sea = mix(np.array([20, 70, 130] if not evening else [40, 50, 90]), [70, 150, 190] if not evening else [200, 130, 90],
              np.clip((ys - sea_top) / 140.0, 0, 1)[:, :, None] * 0.6 + waves[:, :, None] * 0.3)
    sand = mix(np.array([215, 190, 140]), [240, 220, 175], noise(w, h, 10, seed + 2, octaves=3)[:, :, None])
    arr = np.where((ys < sea_top)[:, :, None], sky, np.where((ys < shore[None, :])[:, :, None], sea, sand))
    foam = np.exp(-((ys - shore[None, :]) / 3.0) ** 2)
    arr = mix(arr, [250, 250, 250], foam * 0.8)
    img = to_image(arr)
    d = ImageDraw.Draw(img)
    if evening:
        d.ellipse([380, 160, 440, 220], fill=(255, 225, 150))
        d.rectangle([370, sea_top, 450, 222], fill=tuple(int(c) for c in sea[sea_top + 2, 410]))
    else:
        d.ellipse([450, 40, 500, 90], fill=(255, 250, 210))
    # a few gulls
    r = rng(seed + 3)
    for _ in range(5):
        x, y = r.randint(60, 500), r.randint(40, 150)
        d.arc([x - 8, y - 4, x, y + 4], 200, 340, fill=(60, 60, 70), width=2)
        d.arc([x, y - 4, x + 8, y + 4], 200, 340, fill=(60, 60, 70), width=2)
    img = composite(img, Image.new("RGBA", (w, h), (0, 0, 0, 0)))
    if evening:
        arr = np.asarray(img, dtype=np.float64)
        glow = np.exp(-(((xs - 410) / 30.0) ** 2)) * ((ys > sea_top) & (ys < 300)) * (0.5 + 0.5 * waves)
        img = to_image(mix(arr, [255, 210, 140], glow * 0.7))
    save_jpeg(img, os.path.join(out, "Backgrounds", name))


def nebula(out):
    w, h = W, H
    n1 = noise(w, h, 120, 61, octaves=6)
    n2 = noise(w, h, 80, 62, octaves=6)
    glow = np.clip((n1 - 0.35) * 2.2, 0, 1) ** 1.5
    col = mix(np.array([120, 30, 110]), [40, 110, 200], n2[:, :, None])
    col = mix(col, [255, 200, 150], (np.clip(n1 - 0.62, 0, 1) * 3)[:, :, None])
    arr = starfield(w, h, 63, 1200) + col * glow[:, :, None]
    save_jpeg(to_image(arr), os.path.join(out, "Backgrounds", "NEBULA.JPG"))


def spaceman(out):
    # A suited figure with a flag on a grey plain; 580 pixels wide.
    w, h = 580, H
    sky = starfield(w, h, 71, 300)
    ys = np.arange(h)[:, None]
    tex = noise(w, h, 20, 72, octaves=4)
    grey = 90 + 120 * tex
    arr = np.where((ys > 300)[:, :, None], np.dstack([grey, grey, grey]), sky)
    img = to_image(arr)

    def paint(d, s, big):
        def b(*v):
            return [int(x * s) for x in v]
        d.rectangle(b(330, 120, 333, 310), fill=(200, 200, 200, 255))
        d.rectangle(b(333, 122, 400, 165), fill=(235, 235, 235, 255))
        for k in range(5):
            d.rectangle(b(333, 122 + k * 9, 400, 126 + k * 9), fill=(200, 40, 40, 255))
        d.rectangle(b(333, 122, 360, 146), fill=(40, 60, 150, 255))
        d.rounded_rectangle(b(215, 190, 285, 280), radius=int(14 * s), fill=(235, 235, 230, 255))
        d.rounded_rectangle(b(200, 195, 222, 265), radius=int(8 * s), fill=(215, 215, 210, 255))
        d.ellipse(b(222, 140, 278, 196), fill=(240, 240, 235, 255))
        d.ellipse(b(230, 152, 270, 184), fill=(200, 150, 60, 255))
        d.ellipse(b(236, 156, 256, 170), fill=(250, 220, 150, 255))
        d.rounded_rectangle(b(222, 275, 247, 335), radius=int(8 * s), fill=(225, 225, 220, 255))
        d.rounded_rectangle(b(253, 275, 278, 335), radius=int(8 * s), fill=(225, 225, 220, 255))
        d.rounded_rectangle(b(278, 200, 300, 250), radius=int(8 * s), fill=(225, 225, 220, 255))
        d.rounded_rectangle(b(300, 200, 335, 216), radius=int(7 * s), fill=(225, 225, 220, 255))
        d.ellipse(b(180, 330, 330, 350), fill=(40, 40, 40, 140))
    img = composite(img, supersample(w, h, 3, paint))
    save_jpeg(img, os.path.join(out, "Backgrounds", "Apollo 11 Spaceman_580.JPG"))


def about(out):
    w, h = W, H
    arr = starfield(w, h, 81, 700) + vgradient(w, h, [(0, (5, 10, 40)), (1, (10, 30, 70))])
    img = to_image(arr)
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    globe = planet(230, "Neptune", 82)
    layer.alpha_composite(globe, (300, 120))
    bright, inside = moon_disc(90, 44, 45, 45)
    moon = np.dstack([bright * 240, bright * 238, bright * 225, inside * 255]).astype(np.uint8)
    layer.alpha_composite(Image.fromarray(moon, "RGBA"), (90, 60))
    img = composite(img, layer)
    d = ImageDraw.Draw(img)
    for k in range(12):
        a = math.radians(-90 + 30 * k)
        x, y = 415 + 150 * math.cos(a), 235 + 150 * math.sin(a)
        d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=(255, 220, 120))
    shadow_text(d, (40, 200), "Veltrano", font(54, serif=True, bold=True, italic=True), (255, 230, 150),
                shadow=(0, 0, 0), offset=3)
    shadow_text(d, (44, 268), "Calendar and Almanac", font(20, serif=True, italic=True), (220, 230, 255), offset=2)
    save_jpeg(img, os.path.join(out, "Backgrounds", "QZ 2001 About.JPG"))


def main():
    out = sys.argv[1]
    planets_page(out)
    on_this_day(out)
    clouds(out)
    lunar_surface(out)
    mars(out)
    seashore(out)
    seashore(out, "Sea3.JPG", seed=57, evening=True)
    nebula(out)
    spaceman(out)
    about(out)


if __name__ == "__main__":
    main()
