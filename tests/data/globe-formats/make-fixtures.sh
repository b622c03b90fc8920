#!/usr/bin/env bash
# Writes the shapefile, dBASE and MapInfo fixtures from the GeoJSON files here
# with an independent writer (GDAL's ogr2ogr). The outputs are committed: the
# build never needs GDAL. Run it again only after changing a GeoJSON file.
set -euo pipefail
cd "$(dirname "$0")"
if ! command -v ogr2ogr >/dev/null; then
  apt-get install -y gdal-bin
fi
rm -rf out && mkdir out
for kind in points multipoints lines polygons; do
  ogr2ogr -f "ESRI Shapefile" -lco ENCODING=CP1252 "out/$kind.shp" "$kind.geojson"
done
# One MapInfo pair holding every kind of feature, in the files' order.
python3 - <<'PY'
import json
features = []
for kind in ("points", "multipoints", "lines", "polygons"):
    features += json.load(open(kind + ".geojson", encoding="utf-8"))["features"]
json.dump({"type": "FeatureCollection", "features": features}, open("out/all.geojson", "w", encoding="utf-8"))
PY
ogr2ogr -f "MapInfo File" -dsco FORMAT=MIF -lco ENCODING=CP1252 out/all.mif out/all.geojson
rm out/all.geojson
rm -f out/*.prj out/*.cpg
ls -l out
