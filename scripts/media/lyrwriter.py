"""Writer for the globe's own layer files (".lyr", file version 0x0405).

The byte layout is the globe library's: little-endian values, booleans as
"T"/"F", short strings as a length byte and Windows-1252 text, positions in
globe units (5,400,000 to the degree).  Presenters come first, then runs of
objects; chains are compressed to whole arc-minutes and delta-coded when that
is smaller, decided exactly as the library's own record writer decides.
"""

import struct
import unicodedata

VERSION = 0x0405
UNITS_PER_DEGREE = 5_400_000
UNITS_PER_MINUTE = 90_000

# TGlobeUnitTypes
UNIT_DEGREE, UNIT_KILOMETER, UNIT_PIXEL = 0, 3, 16
# TPenStyle, TGlobeBrushStyle
PS_SOLID, PS_CLEAR = 0, 5
BS_SOLID, BS_CLEAR = 0, 1
# TTitleAlignment, in declaration order
TA_NONE, TA_CENTER, TA_LEFT, TA_RIGHT, TA_TOPLEFT, TA_TOP, TA_TOPRIGHT = range(7)
TA_BOTTOMLEFT, TA_BOTTOM, TA_BOTTOMRIGHT = 7, 8, 9
# TPointPresenterType
PP_NONE, PP_FONTSYMBOL, PP_IMAGE, PP_DOT, PP_CIRCLE, PP_SQUARE, PP_DIAMOND = range(7)
PP_TRIANGLEUP = 7
# font style bits
FS_BOLD, FS_ITALIC = 1, 2

# object mask bits
M_TITLE, M_ID, M_HEIGHT, M_COMPRESSED, M_DELTA, M_NOCHAIN, M_LONGCOUNT = (
    0x0001, 0x0002, 0x0004, 0x0008, 0x0010, 0x0020, 0x0040)
M_ZOOM, M_CLOSED, M_MULTICHAIN, M_GUID = 0x0080, 0x0100, 0x0400, 0x0800


def rgb(r, g, b):
    """TColor: 0x00BBGGRR."""
    return (b << 16) | (g << 8) | r


def ansi(text):
    """Windows-1252 bytes of a title; letters outside it lose their accents."""
    out = bytearray()
    for ch in text:
        try:
            out += ch.encode("cp1252")
        except UnicodeEncodeError:
            base = unicodedata.normalize("NFKD", ch).encode("ascii", "ignore")
            out += base if base else b"?"
    return bytes(out[:255])


def degrees_to_units(x):
    """Whole globe units of a degree value, rounded to the nearest unit."""
    return int(round(x * UNITS_PER_DEGREE))


class Stream:
    def __init__(self):
        self.b = bytearray()

    def boolean(self, v):
        self.b += b"T" if v else b"F"

    def byte(self, v):
        self.b += struct.pack("<B", v & 0xFF)

    def smallint(self, v):
        self.b += struct.pack("<h", v)

    def word(self, v):
        self.b += struct.pack("<H", v)

    def integer(self, v):
        self.b += struct.pack("<i", v)

    def color(self, v):
        self.b += struct.pack("<I", v)

    def shortstring(self, text):
        data = ansi(text) if isinstance(text, str) else bytes(text)[:255]
        self.byte(len(data))
        self.b += data

    def rect(self, left, top, width, height):
        self.b += struct.pack("<iiii", left, top, width, height)

    def point(self, lon, lat, compressed):
        if compressed:
            self.smallint(int(lon / UNITS_PER_MINUTE))
            self.smallint(int(lat / UNITS_PER_MINUTE))
        else:
            self.integer(lon)
            self.integer(lat)


class Pen:
    def __init__(self, color=0, style=PS_SOLID, width=0, unit=UNIT_PIXEL):
        self.color, self.style, self.width, self.unit = color, style, width, unit

    def write(self, s):
        s.color(self.color)
        s.byte(self.style)
        s.integer(self.width)
        s.byte(self.unit)


class Brush:
    def __init__(self, color=0, style=BS_SOLID, bkcolor=None):
        self.color, self.style = color, style
        self.bkcolor = color if bkcolor is None else bkcolor

    def write(self, s):
        s.color(self.color)
        s.color(self.bkcolor)
        s.byte(self.style)


class Font:
    def __init__(self, name="Arial", size=9, color=0, unit=UNIT_PIXEL, style=0, angle=0):
        self.name, self.size, self.color = name, size, color
        self.unit, self.style, self.angle = unit, style, angle

    def write(self, s):
        s.color(self.color)
        s.byte(self.unit)
        s.smallint(self.size)
        s.smallint(self.angle)
        s.byte(self.style)
        s.shortstring(self.name)


class Presenter:
    cls = None

    def __init__(self, pid, name, title_font=None, alignment=TA_NONE, offset=0):
        self.pid, self.name = pid, name
        self.title_font = title_font or Font()
        self.alignment, self.offset = alignment, offset

    def write(self, s):
        s.integer(self.pid)
        s.integer(self.offset)
        s.shortstring(self.name)
        s.byte(self.alignment)
        self.title_font.write(s)


class PolygonPresenter(Presenter):
    cls = "TPolygonPresenter"

    def __init__(self, pid, name, pen, brush, **kw):
        super().__init__(pid, name, **kw)
        self.pen, self.brush = pen, brush

    def write(self, s):
        super().write(s)
        self.pen.write(s)
        self.brush.write(s)


class PointPresenter(Presenter):
    cls = "TPointPresenter"

    def __init__(self, pid, name, point_type, size, pen, brush, unit=UNIT_PIXEL,
                 max_size=0, symbol=0, image="", point_font=None, **kw):
        super().__init__(pid, name, **kw)
        self.point_type, self.size, self.unit = point_type, size, unit
        self.max_size, self.symbol, self.image = max_size, symbol, image
        self.pen, self.brush = pen, brush
        self.point_font = point_font or Font("WingDings", 9)

    def write(self, s):
        super().write(s)
        s.byte(self.point_type)
        s.byte(self.unit)
        if self.max_size > 0:
            s.integer(-self.size)
            s.integer(self.max_size)
        else:
            s.integer(self.size)
        s.smallint(self.symbol)
        s.shortstring(self.image)
        self.pen.write(s)
        self.brush.write(s)
        self.point_font.write(s)


class GeoObject:
    """A TGeoDataObject: a titled point (no chain) or a set of chains.

    Chains are lists of (lon, lat) in globe units; heights are always 0.
    """

    cls = "TGeoDataObject"

    def __init__(self, title, presenter_id, chains=None, point=None, closed=False, oid=0):
        self.title, self.presenter_id = title, presenter_id
        self.chains = [list(c) for c in (chains or []) if c]
        self.point, self.closed, self.oid = point, closed, oid

    def bounds(self):
        pts = [p for c in self.chains for p in c] or [self.point]
        lons = [p[0] for p in pts]
        lats = [p[1] for p in pts]
        return min(lons), min(lats), max(lons) - min(lons), max(lats) - min(lats)

    @staticmethod
    def chain_mask(chain):
        """The writer's per-chain flags; also drops repeated points at index 2 on."""
        mask = M_COMPRESSED
        i = len(chain) - 1
        while i >= 0:
            lon, lat = chain[i]
            if lon % UNITS_PER_MINUTE or lat % UNITS_PER_MINUTE:
                mask &= ~M_COMPRESSED
            if i >= 2 and i + 1 < len(chain) and chain[i] == chain[i + 1]:
                del chain[i]
            i -= 1
        unit, escape = (UNITS_PER_MINUTE, 127) if mask & M_COMPRESSED else (1, 32767)
        size = 8
        for a, b in zip(chain, chain[1:]):
            dl = (b[0] - a[0]) // unit if unit == 1 else int((b[0] - a[0]) / unit)
            dt = (b[1] - a[1]) // unit if unit == 1 else int((b[1] - a[1]) / unit)
            size += 4 if abs(dl) < escape and abs(dt) < escape else 10
        if size < 8 * len(chain):
            mask |= M_DELTA
        if len(chain) > 65535:
            mask |= M_LONGCOUNT
        return mask

    @staticmethod
    def write_chain(s, chain, mask):
        compressed = bool(mask & M_COMPRESSED)
        if mask & M_LONGCOUNT:
            s.integer(len(chain))
        else:
            s.word(len(chain))
        if not mask & M_DELTA:
            for lon, lat in chain:
                s.point(lon, lat, compressed)
            return
        unit, escape = (UNITS_PER_MINUTE, 127) if compressed else (1, 32767)
        run = None
        for lon, lat in chain:
            cur = (lon // unit, lat // unit) if unit == 1 else (int(lon / unit), int(lat / unit))
            if run is not None:
                dl, dt = cur[0] - run[0], cur[1] - run[1]
                if abs(dl) < escape and abs(dt) < escape:
                    if compressed:
                        s.b += struct.pack("<bb", dl, dt)
                    else:
                        s.smallint(dl)
                        s.smallint(dt)
                    run = cur
                    continue
                if compressed:
                    s.b += struct.pack("<b", escape)
                else:
                    s.smallint(escape)
            s.point(lon, lat, compressed)
            run = cur

    def write(self, s):
        masks = [self.chain_mask(c) for c in self.chains]
        mask = 0
        if self.title:
            mask |= M_TITLE
        if self.oid:
            mask |= M_ID
        if self.closed:
            mask |= M_CLOSED
        if not self.chains:
            mask |= M_NOCHAIN
        else:
            mask |= masks[0]
            if len(self.chains) > 1:
                mask |= M_MULTICHAIN
        s.smallint(mask if mask < 0x8000 else mask - 0x10000)
        if mask & M_TITLE:
            s.shortstring(self.title)
        if mask & M_ID:
            s.integer(self.oid)
        s.smallint(self.presenter_id)
        if not self.chains:
            s.point(self.point[0], self.point[1], False)
            return
        if len(self.chains) > 1:
            s.word(len(self.chains))
        for k, chain in enumerate(self.chains):
            if k > 0:
                s.smallint(masks[k])
            self.write_chain(s, chain, masks[k])


def layer_bytes(presenters, objects):
    """The whole layer file: header, presenter groups, object runs."""
    s = Stream()
    s.word(VERSION)
    if objects:
        boxes = [o.bounds() for o in objects]
        left = min(b[0] for b in boxes)
        top = min(b[1] for b in boxes)
        right = max(b[0] + b[2] for b in boxes)
        bottom = max(b[1] + b[3] for b in boxes)
        s.rect(left, top, right - left, bottom - top)
    else:
        s.rect(0, 0, 0, 0)
    groups = []
    for p in presenters:
        if groups and groups[-1][0] == p.cls:
            groups[-1][1].append(p)
        else:
            groups.append((p.cls, [p]))
    for cls, members in groups:
        s.integer(len(members))
        s.shortstring(cls)
        for p in members:
            p.write(s)
    s.integer(0)
    if objects:
        s.integer(len(objects))
        s.shortstring(GeoObject.cls)
        for o in objects:
            o.write(s)
    s.integer(0)
    return bytes(s.b)
