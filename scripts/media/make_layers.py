#!/usr/bin/python3
"""Builds the nine globe layer files of data/Data/ and data/tglobe.env.

Usage: make_layers.py WORKDIR DATADIR
WORKDIR holds what export_naturalearth.R and geonames_dump wrote
(countries50.rings/.attr, states50.rings/.attr, cities.tsv).

Polygons come from Natural Earth 1:50m (public domain), snapped to whole
arc-minutes and simplified; towns from GeoNames (CC BY 4.0) through Debian's
libgeonames, capitals from the tables in places.py.
"""

import os
import sys
import unicodedata

import places
from lyrwriter import (
    BS_CLEAR, BS_SOLID, FS_BOLD, PP_CIRCLE, PP_DIAMOND, PP_SQUARE, TA_NONE, TA_RIGHT,
    UNIT_KILOMETER, UNIT_PIXEL, UNITS_PER_MINUTE, Brush, Font, GeoObject, Pen,
    PointPresenter, PolygonPresenter, layer_bytes, rgb)

# Douglas-Peucker tolerance in arc-minutes: under 2 km, well under a screen
# pixel until the globe is zoomed in eight times from the whole-world view.
SIMPLIFY_MINUTES = 1.0


def read_rings(path):
    rings = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fid, _, hole, pts = line.rstrip("\n").split("\t")
            ring = []
            for p in pts.split(";"):
                lon, lat = (float(v) for v in p.split(","))
                ring.append((round(lon * 60), round(lat * 60)))
            rings.setdefault(int(fid), []).append((hole == "1", ring))
    return rings


def read_attrs(path):
    attrs = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fid, name, admin, iso, colour = line.rstrip("\n").split("\t")
            attrs[int(fid)] = dict(name=name, admin=admin, iso=iso,
                                   colour=int(colour) if colour.isdigit() else 1)
    return attrs


def simplify(ring, tol):
    """Douglas-Peucker on a closed ring of arc-minute points, iteratively."""
    pts = [p for i, p in enumerate(ring) if i == 0 or p != ring[i - 1]]
    if len(pts) < 4:
        return pts
    keep = [False] * len(pts)
    keep[0] = keep[-1] = True
    # split the ring at its farthest point from the start so both halves are open
    far = max(range(len(pts)), key=lambda i: (pts[i][0] - pts[0][0]) ** 2 + (pts[i][1] - pts[0][1]) ** 2)
    keep[far] = True
    stack = [(0, far), (far, len(pts) - 1)]
    while stack:
        a, b = stack.pop()
        if b <= a + 1:
            continue
        (x0, y0), (x1, y1) = pts[a], pts[b]
        dx, dy = x1 - x0, y1 - y0
        norm = (dx * dx + dy * dy) ** 0.5
        best, best_i = -1.0, -1
        for i in range(a + 1, b):
            x, y = pts[i]
            d = abs(dy * (x - x0) - dx * (y - y0)) / norm if norm else ((x - x0) ** 2 + (y - y0) ** 2) ** 0.5
            if d > best:
                best, best_i = d, i
        if best > tol:
            keep[best_i] = True
            stack += [(a, best_i), (best_i, b)]
    return [p for p, k in zip(pts, keep) if k]


def to_units(ring):
    return [(lon * UNITS_PER_MINUTE, lat * UNITS_PER_MINUTE) for lon, lat in ring]


def polygon_objects(rings, attrs, presenter_of, title_of, keep=lambda a: True):
    objects = []
    for fid in sorted(rings):
        a = attrs[fid]
        if not keep(a):
            continue
        chains = []
        for hole, ring in rings[fid]:
            ring = simplify(ring, SIMPLIFY_MINUTES)
            if len(ring) < 4:
                continue
            xs = [p[0] for p in ring]
            ys = [p[1] for p in ring]
            if max(xs) - min(xs) < 2 and max(ys) - min(ys) < 2:
                continue  # islets under two arc-minutes across vanish at every zoom
            chains.append(to_units(ring))
        if chains:
            objects.append(GeoObject(title_of(a), presenter_of(a), chains=chains, closed=True))
    return objects


def fold(text):
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode().lower()


class Towns:
    def __init__(self, path):
        self.rows = []
        with open(path, encoding="utf-8") as f:
            for line in f:
                name, state, _, cc, lat, lon, pop, _ = line.rstrip("\n").split("\t")
                self.rows.append(dict(name=name, state=state, cc=cc, lat=float(lat), lon=float(lon), pop=int(pop)))

    def find(self, cc, name, state=None, lat=None, lon=None):
        """The most populous town of that name, in that state when given."""
        def best(cands):
            return max(cands, key=lambda r: r["pop"]) if cands else None

        rows = [r for r in self.rows if r["cc"] == cc]
        tests = (lambda r: r["name"] == name, lambda r: fold(r["name"]) == fold(name),
                 lambda r: fold(r["name"]).startswith(fold(name) + " "))
        in_state = (lambda r: fold(state) in fold(r["state"]) or fold(r["state"]) in fold(state)) if state else None
        # A town in the named state first; any town of the name only when the
        # table has no position of its own.
        for state_test in ([in_state] if state else []) + ([None] if lat is None else []):
            for test in tests:
                found = best([r for r in rows if test(r) and (state_test is None or state_test(r))])
                if found:
                    return dict(found, name=name)
        if lat is not None:
            return dict(name=name, state=state or "", cc=cc, lat=lat, lon=lon, pop=0)
        raise SystemExit(f"no position for {name} ({cc} {state or ''}); add one to places.py")


def entry(t):
    """Country, title, GeoNames name, latitude, longitude of a capital entry."""
    cc, name, *rest = t
    lookup = rest.pop(0) if rest and isinstance(rest[0], str) else name
    return cc, name, lookup, (rest[0] if rest else None), (rest[1] if rest else None)


def point_object(town, presenter_id):
    lon = int(round(town["lon"] * 5_400_000))
    lat = int(round(town["lat"] * 5_400_000))
    return GeoObject(town["name"], presenter_id, point=(lon, lat))


def city_presenter(name, point_type, size, fill, title_colour, title_km, bold=False):
    return PointPresenter(
        1, name, point_type, size, Pen(rgb(0, 0, 0)), Brush(fill),
        title_font=Font("Arial", title_km, title_colour, UNIT_KILOMETER, FS_BOLD if bold else 0),
        alignment=TA_RIGHT, offset=25)


def write(path, presenters, objects):
    data = layer_bytes(presenters, objects)
    with open(path, "wb") as f:
        f.write(data)
    print(f"{os.path.basename(path)}: {len(objects)} objects, {len(data)} bytes")


def main():
    work, datadir = sys.argv[1], sys.argv[2]
    out = os.path.join(datadir, "Data")
    os.makedirs(out, exist_ok=True)

    # Countries: five greens by Natural Earth's seven-colour scheme, so that
    # neighbours differ; names show under the pointer, not on the map.
    greens = [rgb(40, 150, 40), rgb(70, 170, 60), rgb(30, 125, 55), rgb(95, 160, 45), rgb(55, 140, 80)]
    world_presenters = [
        PolygonPresenter(i + 1, f"Land {i + 1}", Pen(rgb(0, 80, 0)), Brush(g), alignment=TA_NONE)
        for i, g in enumerate(greens)]
    rings = read_rings(os.path.join(work, "countries50.rings"))
    attrs = read_attrs(os.path.join(work, "countries50.attr"))
    world = polygon_objects(rings, attrs, lambda a: (a["colour"] - 1) % len(greens) + 1,
                            lambda a: a["name"] or a["admin"])
    write(os.path.join(out, "TGWorld_Green.lyr"), world_presenters, world)

    # States and provinces: outlines over the countries, titled for the pointer.
    state_presenters = [PolygonPresenter(1, "State", Pen(rgb(0, 90, 0)), Brush(rgb(60, 160, 60), BS_CLEAR),
                                         alignment=TA_NONE)]
    rings = read_rings(os.path.join(work, "states50.rings"))
    attrs = read_attrs(os.path.join(work, "states50.attr"))
    wanted = {"United States of America", "Canada", "Australia", "Mexico"}
    states = polygon_objects(rings, attrs, lambda a: 1, lambda a: a["name"], keep=lambda a: a["admin"] in wanted)
    write(os.path.join(out, "TGStates_Green.lyr"), state_presenters, states)

    towns = Towns(os.path.join(work, "cities.tsv"))

    capitals = []
    for t in places.NATIONAL_CAPITALS:
        cc, name, lookup, lat, lon = entry(t)
        capitals.append(dict(towns.find(cc, lookup, lat=lat, lon=lon), name=name))
    capital_keys = {(c["cc"], c["name"]) for c in capitals}

    def regional(table, cc):
        found = []
        for region, name, *pos in table:
            found.append(towns.find(cc, name, state=region, lat=pos[0] if pos else None,
                                    lon=pos[1] if pos else None))
        return found

    us_caps = regional(places.US_STATE_CAPITALS, "US")
    ca_caps = [t for t in regional(places.CANADA_CAPITALS, "CA") if (t["cc"], t["name"]) not in capital_keys]
    mx_caps = [t for t in regional(places.MEXICO_CAPITALS, "MX") if (t["cc"], t["name"]) not in capital_keys]
    au_caps = [t for t in regional(places.AUSTRALIA_CAPITALS, "AU") if (t["cc"], t["name"]) not in capital_keys]
    shown = capital_keys | {(t["cc"], t["name"]) for t in us_caps + ca_caps + mx_caps + au_caps}

    def near_shown(r, keys):
        return (r["cc"], r["name"]) in keys

    by_pop = sorted(towns.rows, key=lambda r: -r["pop"])
    big = []
    for r in by_pop:
        if len(big) == 80:
            break
        if not near_shown(r, shown) and r["cc"] not in places.AUSTRALASIA_COUNTRIES:
            big.append(r)
    shown |= {(t["cc"], t["name"]) for t in big}

    others = [r for r in by_pop if r["pop"] >= 1_000_000 and not near_shown(r, shown)
              and r["cc"] not in places.AUSTRALASIA_COUNTRIES]
    shown |= {(t["cc"], t["name"]) for t in others}

    australasia = list(au_caps)
    for r in by_pop:
        if r["cc"] in places.AUSTRALASIA_COUNTRIES and r["pop"] >= 60_000 and not near_shown(r, shown):
            australasia.append(r)
            shown.add((r["cc"], r["name"]))

    layers = [
        ("TGCities_80G.lyr", city_presenter("Large City", PP_CIRCLE, 7, rgb(0, 200, 0), rgb(255, 255, 255), 70), big),
        ("Statecap_Black_72.lyr", city_presenter("State Capital", PP_SQUARE, 5, rgb(0, 0, 0), rgb(0, 0, 0), 45), us_caps),
        ("Other_Capitals76.lyr", city_presenter("Capital", PP_SQUARE, 6, rgb(230, 0, 0), rgb(255, 255, 255), 80, bold=True), capitals),
        ("Other_Cities64.lyr", city_presenter("City", PP_CIRCLE, 4, rgb(255, 255, 255), rgb(255, 255, 255), 40), others),
        ("Australasia5.lyr", city_presenter("Australasian Town", PP_CIRCLE, 5, rgb(255, 160, 0), rgb(255, 255, 255), 60), australasia),
        ("Can_Caps3.lyr", city_presenter("Provincial Capital", PP_DIAMOND, 6, rgb(0, 0, 0), rgb(0, 0, 0), 45), ca_caps),
        ("Mx_Caps4.lyr", city_presenter("State Capital", PP_DIAMOND, 6, rgb(0, 0, 0), rgb(0, 0, 0), 40), mx_caps),
    ]
    for name, presenter, rows in layers:
        write(os.path.join(out, name), [presenter], [point_object(r, presenter.pid) for r in rows])

    # The environment file: data folder only; the layers come from the files
    # above, which the start-up adds itself.  Titles are sized in kilometres
    # and grow with the zoom, so their height is capped.
    with open(os.path.join(datadir, "tglobe.env"), "wb") as f:
        f.write(b'<TGlobe DataDirectory="Data" MaxTextHeight="14" />\r\n')


if __name__ == "__main__":
    main()
