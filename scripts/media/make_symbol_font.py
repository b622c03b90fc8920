#!/usr/bin/env python3
"""Builds the program's symbol font: the picture symbols of the "WingDings" family
at the character codes the program and its map files use ("l" a black circle,
"J" a smiling face, "0" a folder, ...), taken from open fonts.

Each code has a list of Unicode characters that show its symbol, best first. The
glyph comes from Noto Sans Symbols2 (which covers the Unicode picture symbols made
for these codes); a character it lacks comes from DejaVu Sans, scaled to Noto's
em square. A code none of them covers stays empty.

Usage: make_symbol_font.py NOTO_SYMBOLS2.ttf DEJAVU_SANS.ttf OUT.ttf
Needs python3-fonttools.
"""
import sys

from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.subset import Options, Subsetter
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4

FAMILY = "Veltrano Symbols"


def run(first, *points):
    return {first + i: [p] for i, p in enumerate(points)}


# Character code -> Unicode characters that show its symbol, best first.
TABLE = {
    0x20: [0x20],
    0x21: [0x1F589, 0x270F], 0x22: [0x2702], 0x23: [0x2701], 0x24: [0x1F453],
    0x25: [0x1F56D, 0x1F514], 0x26: [0x1F56E], 0x27: [0x1F56F], 0x28: [0x1F57F, 0x260E],
    0x29: [0x2706], 0x2A: [0x1F582, 0x2709], 0x2B: [0x1F583], 0x2C: [0x1F4EA],
    0x2D: [0x1F4EB], 0x2E: [0x1F4EC], 0x2F: [0x1F4ED], 0x30: [0x1F5C0], 0x31: [0x1F5C1],
    0x32: [0x1F5CE], 0x33: [0x1F5CF], 0x34: [0x1F5D0], 0x35: [0x1F5C4], 0x36: [0x231B],
    0x37: [0x1F5AE], 0x38: [0x1F5B0], 0x39: [0x1F5B2], 0x3A: [0x1F5B3], 0x3B: [0x1F5B4],
    0x3C: [0x1F5AB], 0x3D: [0x1F5AC], 0x3E: [0x2707], 0x3F: [0x270D], 0x40: [0x1F58E],
    0x41: [0x270C], 0x42: [0x1F58F, 0x1F44C], 0x43: [0x1F44D, 0x1F592],
    0x44: [0x1F44E, 0x1F593], 0x45: [0x261C], 0x46: [0x261E], 0x47: [0x261D],
    0x48: [0x261F], 0x49: [0x1F590, 0x270B], 0x4A: [0x263A], 0x4B: [0x1F610],
    0x4C: [0x2639], 0x4D: [0x1F4A3], 0x4E: [0x2620], 0x4F: [0x1F3F3, 0x2690],
    0x50: [0x1F3F1], 0x51: [0x2708], 0x52: [0x263C], 0x53: [0x1F4A7, 0x1F322],
    0x54: [0x2744], 0x55: [0x1F546, 0x271D], 0x56: [0x271E], 0x57: [0x1F548, 0x2719],
    0x58: [0x2720], 0x59: [0x2721], 0x5A: [0x262A], 0x5B: [0x262F], 0x5C: [0x0950],
    0x5D: [0x2638],
    **run(0x5E, *range(0x2648, 0x2654)),
    0x6A: [0x1F670], 0x6B: [0x1F675], 0x6C: [0x25CF], 0x6D: [0x1F53E, 0x274D],
    0x6E: [0x25A0], 0x6F: [0x25A1], 0x70: [0x1F790, 0x25FB], 0x71: [0x2751],
    0x72: [0x2752], 0x73: [0x2B27], 0x74: [0x29EB], 0x75: [0x25C6], 0x76: [0x2756],
    0x77: [0x2B25], 0x78: [0x2327], 0x79: [0x2BB9], 0x7A: [0x2318], 0x7B: [0x1F3F5],
    0x7C: [0x1F3F6], 0x7D: [0x1F676], 0x7E: [0x1F677],
    0x80: [0x24EA],
    **run(0x81, *range(0x2460, 0x246A)),
    0x8B: [0x24FF],
    **run(0x8C, *range(0x2776, 0x2780)),
    0x96: [0x1F662], 0x97: [0x1F660], 0x98: [0x1F661], 0x99: [0x1F663],
    0x9A: [0x1F65E], 0x9B: [0x1F65C], 0x9C: [0x1F65D], 0x9D: [0x1F65F],
    0x9E: [0x00B7], 0x9F: [0x2022], 0xA0: [0x25AA], 0xA1: [0x26AA, 0x25CB],
    0xA2: [0x1F786, 0x25EF], 0xA3: [0x1F788], 0xA4: [0x25C9], 0xA5: [0x25CE],
    0xA6: [0x1F53F], 0xA7: [0x25AA], 0xA8: [0x25FB], 0xA9: [0x1F7C2], 0xAA: [0x2726],
    0xAB: [0x2605], 0xAC: [0x2736], 0xAD: [0x2734], 0xAE: [0x2739], 0xAF: [0x2735],
    0xB0: [0x2BD0], 0xB1: [0x2316], 0xB2: [0x27E1], 0xB3: [0x2311], 0xB4: [0x2BD1],
    0xB5: [0x272A], 0xB6: [0x2730],
    **run(0xB7, *range(0x1F550, 0x1F55C)),
    **run(0xC3, *range(0x2BB0, 0x2BB8)),
    0xCB: [0x1F66A], 0xCC: [0x1F66B], 0xCD: [0x1F655], 0xCE: [0x1F654],
    0xCF: [0x1F657], 0xD0: [0x1F656], 0xD1: [0x1F650], 0xD2: [0x1F651],
    0xD3: [0x1F652], 0xD4: [0x1F653], 0xD5: [0x232B], 0xD6: [0x2326],
    0xD7: [0x2B98], 0xD8: [0x2B9A], 0xD9: [0x2B99], 0xDA: [0x2B9B],
    0xDB: [0x2B88], 0xDC: [0x2B8A], 0xDD: [0x2B89], 0xDE: [0x2B8B],
    0xDF: [0x1F868], 0xE0: [0x1F86A], 0xE1: [0x1F869], 0xE2: [0x1F86B],
    0xE3: [0x1F86C], 0xE4: [0x1F86D], 0xE5: [0x1F86F], 0xE6: [0x1F86E],
    0xE7: [0x1F878], 0xE8: [0x1F87A], 0xE9: [0x1F879], 0xEA: [0x1F87B],
    0xEB: [0x1F87C], 0xEC: [0x1F87D], 0xED: [0x1F87F], 0xEE: [0x1F87E],
    0xEF: [0x21E6], 0xF0: [0x21E8], 0xF1: [0x21E7], 0xF2: [0x21E9], 0xF3: [0x2B04],
    0xF4: [0x21F3], 0xF5: [0x2B00], 0xF6: [0x2B01], 0xF7: [0x2B03], 0xF8: [0x2B02],
    0xF9: [0x1F8AC, 0x25AD], 0xFA: [0x1F8AD, 0x25AB], 0xFB: [0x1F5F6, 0x2717],
    0xFC: [0x1F5F8, 0x2713], 0xFD: [0x1F5F7, 0x2612], 0xFE: [0x1F5F9, 0x2611],
    0xFF: [0x229E],
}


def main(noto_path, dejavu_path, out_path):
    noto, dejavu = TTFont(noto_path), TTFont(dejavu_path)
    noto_map, dejavu_map = noto.getBestCmap(), dejavu.getBestCmap()

    chosen = {}  # code -> ("noto" | "dejavu", character)
    for code, characters in sorted(TABLE.items()):
        for source, cmap in (("noto", noto_map), ("dejavu", dejavu_map)):
            found = next((c for c in characters if c in cmap), None)
            if found is not None:
                chosen[code] = (source, found)
                break

    options = Options()
    options.layout_features = []
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    subsetter = Subsetter(options)
    subsetter.populate(unicodes=[c for s, c in chosen.values() if s == "noto"])
    subsetter.subset(noto)
    for table in ("GSUB", "GPOS", "GDEF"):
        if table in noto:
            del noto[table]

    noto_map = noto.getBestCmap()
    glyf, hmtx = noto["glyf"], noto["hmtx"]
    scale = noto["head"].unitsPerEm / dejavu["head"].unitsPerEm
    dejavu_glyphs = dejavu.getGlyphSet()
    order = list(noto.getGlyphOrder())
    names = {}
    for code, (source, character) in sorted(chosen.items()):
        if source == "noto":
            names[code] = noto_map[character]
            continue
        name = "dv_" + dejavu_map[character]
        if name not in order:
            recording = DecomposingRecordingPen(dejavu_glyphs)
            dejavu_glyphs[dejavu_map[character]].draw(recording)
            pen = TTGlyphPen(None)
            recording.replay(TransformPen(pen, (scale, 0, 0, scale, 0, 0)))
            glyph = pen.glyph()
            glyf.glyphs[name] = glyph
            order.append(name)
            glyph.recalcBounds(glyf)
            advance = round(dejavu["hmtx"][dejavu_map[character]][0] * scale)
            hmtx[name] = (advance, getattr(glyph, "xMin", 0))
        names[code] = name
    noto.setGlyphOrder(order)
    glyf.glyphOrder = order

    # Only the codes: a Unicode table and the symbol-font table with the same
    # symbols at U+F0xx, as symbol fonts carry them.
    cmap = newTable("cmap")
    cmap.tableVersion = 0
    cmap.tables = []
    for platform, encoding, offset in ((3, 1, 0), (0, 3, 0), (3, 0, 0xF000)):
        table = cmap_format_4(4)
        table.platformID, table.platEncID, table.language = platform, encoding, 0
        table.cmap = {offset + code: name for code, name in names.items()}
        cmap.tables.append(table)
    noto["cmap"] = cmap

    for record in list(noto["name"].names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 21, 22):
            noto["name"].removeNames(nameID=record.nameID)
    for name_id, text in ((1, FAMILY), (2, "Regular"), (3, FAMILY + " Regular"),
                          (4, FAMILY + " Regular"), (6, FAMILY.replace(" ", "") + "-Regular")):
        noto["name"].setName(text, name_id, 3, 1, 0x409)
        noto["name"].setName(text, name_id, 1, 0, 0)
    os2 = noto["OS/2"]
    os2.usFirstCharIndex, os2.usLastCharIndex = min(names), max(names)
    os2.recalcUnicodeRanges(noto)
    os2.ulCodePageRange1, os2.ulCodePageRange2 = 1 << 31, 0  # a symbol character set
    noto.save(out_path)
    missing = sorted(set(TABLE) - set(chosen))
    print(f"{out_path}: {len(names)} codes, {sum(1 for s, _ in chosen.values() if s == 'dejavu')} "
          f"from DejaVu Sans; no symbol for {', '.join(f'0x{c:02X}' for c in missing) or 'none'}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
