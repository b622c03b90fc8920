"""Shared drawing helpers of the picture generators (python3-pil, python3-numpy).

Everything is seeded, so a run draws the same pixels every time; JPEG files
are written baseline, unoptimised, without metadata, so the same libjpeg
writes the same bytes.
"""

import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SERIF_DIR = "/usr/share/fonts/truetype/liberation2"


def font(size, bold=False, serif=False, italic=False):
    if serif:
        name = "LiberationSerif-" + ("BoldItalic" if bold and italic else "Bold" if bold else "Italic" if italic else "Regular")
        return ImageFont.truetype(os.path.join(SERIF_DIR, name + ".ttf"), size)
    return ImageFont.truetype(os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"), size)


def rng(seed):
    return np.random.RandomState(seed)


def noise(w, h, cell, seed, octaves=4, persistence=0.5):
    """Smooth value noise in 0..1, summed over octaves of halving cell size."""
    r = rng(seed)
    total = np.zeros((h, w))
    amp, norm = 1.0, 0.0
    for _ in range(octaves):
        gw, gh = max(2, int(w / cell) + 2), max(2, int(h / cell) + 2)
        grid = r.rand(gh, gw).astype(np.float32)
        layer = Image.fromarray((grid * 255).astype(np.uint8)).resize(
            (int(gw * cell), int(gh * cell)), Image.BICUBIC)
        total += amp * (np.asarray(layer, dtype=np.float64)[:h, :w] / 255.0)
        norm += amp
        amp *= persistence
        cell = max(1.0, cell / 2)
    return total / norm


def vgradient(w, h, stops):
    """A vertical gradient through (position 0..1, (r, g, b)) stops, as an RGB array."""
    ys = np.linspace(0, 1, h)
    out = np.zeros((h, w, 3))
    pos = [s[0] for s in stops]
    for c in range(3):
        col = np.interp(ys, pos, [s[1][c] for s in stops])
        out[:, :, c] = col[:, None]
    return out


def to_image(arr):
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB")


def mix(a, b, t):
    """Blend two RGB arrays (or colours) by t (array or scalar, 0 = a)."""
    t = np.asarray(t, dtype=np.float64)
    if t.ndim == 2:
        t = t[:, :, None]
    return a * (1 - t) + np.asarray(b, dtype=np.float64) * t


def starfield(w, h, seed, count, bright=255):
    img = Image.new("RGB", (w, h), (0, 0, 0))
    d = ImageDraw.Draw(img)
    r = rng(seed)
    for _ in range(count):
        x, y = r.randint(0, w), r.randint(0, h)
        v = int(bright * (0.3 + 0.7 * r.rand() ** 3))
        tint = r.randint(-20, 20)
        d.point((x, y), (max(0, v - tint), v, min(255, v + tint)))
    return np.asarray(img, dtype=np.float64)


def supersample(w, h, scale, painter, background=(0, 0, 0, 0), mode="RGBA"):
    """Runs painter(draw, scale) on a canvas scale times larger and shrinks it."""
    big = Image.new(mode, (w * scale, h * scale), background)
    painter(ImageDraw.Draw(big), scale, big)
    return big.resize((w, h), Image.LANCZOS)


def composite(base, layer):
    """Alpha-composites an RGBA image onto an RGB image of the same size."""
    out = base.convert("RGBA")
    out.alpha_composite(layer)
    return out.convert("RGB")


def shadow_text(draw, xy, text, fnt, fill, shadow=(0, 0, 0), offset=1, anchor="la"):
    x, y = xy
    draw.text((x + offset, y + offset), text, font=fnt, fill=shadow, anchor=anchor)
    draw.text((x, y), text, font=fnt, fill=fill, anchor=anchor)


def save_jpeg(img, path, quality=82):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.convert("RGB").save(path, "JPEG", quality=quality, optimize=False, progressive=False, subsampling="4:2:0")


def save_bmp(img, path):
    """24-bit BMP, or 8-bit when given a palette image."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if img.mode not in ("RGB", "P"):
        img = img.convert("RGB")
    img.save(path, "BMP")


def blur(img, radius):
    return img.filter(ImageFilter.GaussianBlur(radius))
