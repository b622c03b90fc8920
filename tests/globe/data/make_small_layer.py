#!/usr/bin/env python3
"""Writes small.lyr with the data files' own layer writer (scripts/media/lyrwriter.py).

The globe tests build the same layer with the program's record writers and
compare the bytes.  Run from anywhere: python3 tests/globe/data/make_small_layer.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "scripts", "media"))

from lyrwriter import (Brush, Font, GeoObject, Pen, PointPresenter, PolygonPresenter,  # noqa: E402
                       PP_CIRCLE, TA_TOPRIGHT, UNIT_KILOMETER, layer_bytes, rgb)

M = 90_000  # one arc-minute in globe units


def minutes(lon_deg, lat_deg):
    return (lon_deg * 60 * M, lat_deg * 60 * M)


presenters = [
    PolygonPresenter(1, "Land", Pen(rgb(0, 80, 0)), Brush(rgb(60, 160, 60))),
    PointPresenter(2, "City", PP_CIRCLE, 5, Pen(rgb(0, 0, 0)), Brush(rgb(255, 0, 0)),
                   title_font=Font("Arial", 40, rgb(255, 255, 255), UNIT_KILOMETER),
                   alignment=TA_TOPRIGHT, offset=4),
]
outer = [minutes(170, 10), minutes(-170, 10), minutes(-170, -10), minutes(170, -10)]
hole = [minutes(175, 5), minutes(175, -5), minutes(-175, -5), minutes(-175, 5)]
# 127 arc-minutes in one step needs the escape; the others are deltas.
line = [(0, 0), (M, M), (2 * M, M), (129 * M, M), (130 * M, 2 * M)]
# Points off whole minutes are stored uncompressed.
fine = [(1000, 2000), (1500, 2500), (2500, 2600)]
objects = [
    GeoObject("Island", 1, chains=[outer, hole], closed=True),
    GeoObject("", 1, chains=[line]),
    GeoObject("Fine", 1, chains=[fine], oid=7),
    GeoObject("Zürich", 2, point=(8 * 60 * M + 1234, 47 * 60 * M)),
]
with open(os.path.join(HERE, "small.lyr"), "wb") as f:
    f.write(layer_bytes(presenters, objects))
