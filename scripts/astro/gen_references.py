#!/usr/bin/python3
"""Generates the reference tables of the astronomy tests (tests/data/astronomy/).

The references are independent of the program's own series:
  - ERFA (Debian python3-erfa, BSD licence): Julian days of Gregorian dates
    (eraCal2jd), the IAU 1980 nutation with all 106 terms (eraNut80), the Sun's
    apparent ecliptic longitude of date computed rigorously from the Earth's
    ephemeris eraEpv00 with light time, stellar aberration (eraAb) and the
    IAU 2006/2000A precession-nutation (eraPnm06a, eraObl06, eraNut06a), and the
    Earth's perihelia and aphelia found on eraEpv00 distances;
  - PyEphem (Debian python3-ephem, LGPL): the Moon's distance, new moons, the
    instants of least Sun-Moon (or shadow-Moon) separation near the nodes, lunar
    perigees and apogees.

Every time in the tables is a date-time value (days since 30 December 1899 00:00)
in dynamical time (TT). PyEphem works in UT; its own ΔT (ephem.delta_t) converts.

Usage: /usr/bin/python3 scripts/astro/gen_references.py   (apt-get install python3-erfa python3-ephem)
"""

import math
import random
from pathlib import Path

import ephem
import erfa
import numpy as np

OUT = Path(__file__).resolve().parents[2] / "tests" / "data" / "astronomy"
JD_OFFSET = 2415018.5          # JD of date-time value 0
EPHEM_EPOCH_JD = 2415020.0     # JD of ephem.Date(0): 1899 Dec 31 12:00
C_AU_PER_DAY = 173.1446326846693
KM_PER_AU = 149597870.7


def jd_of(t):
    return t + JD_OFFSET


# ---------------------------------------------------------------- time scales

def ut_of_tt(t):
    """ephem.Date (UT) of the TT date-time value t."""
    d = jd_of(t) - EPHEM_EPOCH_JD
    ut = d
    for _ in range(3):
        ut = d - ephem.delta_t(ephem.Date(ut)) / 86400.0
    return ephem.Date(ut)


def tt_of_ut(d):
    """TT date-time value of the ephem.Date (UT) d."""
    return float(d) + EPHEM_EPOCH_JD + ephem.delta_t(d) / 86400.0 - JD_OFFSET


# ---------------------------------------------------------------- ERFA quantities

def sun_apparent_longitude(t):
    jd1, jd2 = 2400000.5, jd_of(t) - 2400000.5
    pvh, pvb = erfa.epv00(jd1, jd2)
    earth_b, earth_bv = pvb[0], pvb[1]
    sun_b = pvb[0] - pvh[0]
    sun_bv = pvb[1] - pvh[1]
    # Light time from the Sun.
    p = sun_b - earth_b
    for _ in range(2):
        tau = np.linalg.norm(p) / C_AU_PER_DAY
        p = (sun_b - sun_bv * tau) - earth_b
    dist = np.linalg.norm(p)
    v = earth_bv / C_AU_PER_DAY
    bm1 = math.sqrt(1 - float(np.dot(v, v)))
    pa = erfa.ab(p / dist, v, dist, bm1)
    rbpn = erfa.pnm06a(jd1, jd2)
    x, y, z = rbpn @ pa
    dpsi, deps = erfa.nut06a(jd1, jd2)
    eps = erfa.obl06(jd1, jd2) + deps
    lon = math.atan2(y * math.cos(eps) + z * math.sin(eps), x)
    return math.degrees(lon) % 360.0, float(np.linalg.norm(pvh[0]))


def earth_sun_distance(t):
    pvh, _ = erfa.epv00(2400000.5, jd_of(t) - 2400000.5)
    return float(np.linalg.norm(pvh[0]))


def moon_distance_km(t):
    return ephem.Moon(ut_of_tt(t)).earth_distance * KM_PER_AU


def golden_extremum(f, a, b, minimum, tol=1e-6):
    """Extremum of a unimodal f on [a, b] (days), to tol days."""
    g = (math.sqrt(5) - 1) / 2
    sign = 1 if minimum else -1
    c, d = b - g * (b - a), a + g * (b - a)
    fc, fd = sign * f(c), sign * f(d)
    while b - a > tol:
        if fc < fd:
            b, d, fd = d, c, fc
            c = b - g * (b - a)
            fc = sign * f(c)
        else:
            a, c, fc = c, d, fd
            d = a + g * (b - a)
            fd = sign * f(d)
    x = (a + b) / 2
    return x, f(x)


def bracket_extremum(f, around, half_width, step, minimum):
    """Scan [around − half_width, around + half_width] and polish the best sample."""
    n = int(2 * half_width / step)
    xs = [around - half_width + i * step for i in range(n + 1)]
    vs = [f(x) for x in xs]
    i = (min if minimum else max)(range(len(vs)), key=lambda j: vs[j])
    i = min(max(i, 1), len(xs) - 2)
    return golden_extremum(f, xs[i - 1], xs[i + 1], minimum)


# ---------------------------------------------------------------- tables

def write(name, header, rows, comment):
    path = OUT / name
    with path.open("w") as f:
        for line in comment:
            f.write(f"# {line}\n")
        f.write(header + "\n")
        for r in rows:
            f.write(",".join(r) + "\n")
    print(f"{path}: {len(rows)} rows")


def dt_value(y, m, d, frac=0.0):
    jd1, jd2 = erfa.cal2jd(y, m, d)
    return float(jd1 + jd2 - JD_OFFSET + frac)


def julian_days():
    rng = random.Random(1582)
    rows = []
    for _ in range(300):
        y = rng.randint(1583, 9999)
        m = rng.randint(1, 12)
        d = rng.randint(1, 28)
        jd1, jd2 = erfa.cal2jd(y, m, d)
        rows.append([str(y), str(m), str(d), f"{jd1 + jd2:.1f}"])
    for y, m, d in [(1582, 10, 15), (1600, 2, 29), (1900, 2, 28), (1900, 3, 1), (2000, 2, 29),
                    (2000, 3, 1), (2100, 2, 28), (2100, 3, 1), (9999, 12, 31)]:
        jd1, jd2 = erfa.cal2jd(y, m, d)
        rows.append([str(y), str(m), str(d), f"{jd1 + jd2:.1f}"])
    write("julian_days.csv", "year,month,day,jd", rows,
          ["Julian day at 00:00 of Gregorian dates, from ERFA eraCal2jd."])


def sun_and_nutation():
    rows_sun, rows_nut = [], []
    t = dt_value(1900, 1, 1, 0.37)
    end = dt_value(2100, 12, 31)
    while t < end:
        lon, r = sun_apparent_longitude(t)
        rows_sun.append([f"{t:.6f}", f"{lon:.9f}", f"{r:.10f}"])
        dpsi, _ = erfa.nut80(2400000.5, jd_of(t) - 2400000.5)
        rows_nut.append([f"{t:.6f}", f"{math.degrees(dpsi) * 3600:.6f}"])
        t += 36.53
    write("sun_longitude.csv", "datetime_tt,apparent_longitude_deg,earth_sun_au", rows_sun,
          ["The Sun's apparent geocentric ecliptic longitude of date and the Earth-Sun",
           "distance, from ERFA: eraEpv00 with light time, eraAb, eraPnm06a and the true",
           "obliquity (eraObl06 + eraNut06a). Times are TT date-time values."])
    write("nutation.csv", "datetime_tt,dpsi_arcsec", rows_nut,
          ["Nutation in longitude of the IAU 1980 theory, all 106 terms, from ERFA eraNut80."])


def moon_distance():
    rows = []
    t = dt_value(1900, 1, 1, 0.21)
    end = dt_value(2100, 12, 31)
    while t < end:
        rows.append([f"{t:.6f}", f"{moon_distance_km(t):.3f}"])
        t += 18.37
    write("moon_distance.csv", "datetime_tt,distance_km", rows,
          ["Distance between the centres of the Earth and the Moon, from PyEphem.",
           "Times are TT date-time values (PyEphem's delta_t converts to UT)."])


def new_moons():
    rows = []
    d = ephem.Date("1900/1/1")
    end = ephem.Date("2101/1/1")
    while True:
        d = ephem.next_new_moon(d)
        if d > end:
            break
        rows.append([f"{tt_of_ut(d):.7f}"])
        d = ephem.Date(d + 1)
    write("new_moons.csv", "datetime_tt", rows,
          ["New moons 1900-2100 from PyEphem (next_new_moon: equal apparent geocentric",
           "ecliptic longitudes of the Sun and the Moon), converted to TT date-time values."])


def lunar_apsides():
    rows = []
    start, end = dt_value(2000, 1, 1), dt_value(2031, 1, 1)
    # Mean anomalistic month; start near the perigee of 2000 January 19.
    t = dt_value(1999, 12, 25)
    step = 27.554550 / 2
    minimum = True
    while t < end:
        x, v = bracket_extremum(moon_distance_km, t, 4.0, 0.125, minimum)
        if start <= x < end:
            rows.append(["perigee" if minimum else "apogee", f"{x:.6f}", f"{v:.3f}"])
        t = x + step
        minimum = not minimum
    write("lunar_apsides.csv", "event,datetime_tt,distance_km", rows,
          ["Lunar perigees and apogees 2000-2030: extrema of the PyEphem Moon distance.",
           "Times are TT date-time values."])


def earth_apsides():
    rows = []
    for year in range(1900, 2101):
        for event, month, day, minimum in (("perihelion", 1, 3, True), ("aphelion", 7, 4, False)):
            x, v = bracket_extremum(earth_sun_distance, dt_value(year, month, day), 6.0, 0.25,
                                    minimum)
            rows.append([event, f"{x:.6f}", f"{v:.10f}"])
    write("earth_apsides.csv", "event,datetime_tt,distance_au", rows,
          ["The Earth's perihelia and aphelia 1900-2100: extrema of the Earth-Sun distance",
           "of ERFA eraEpv00. Times are TT date-time values."])


def separation_deg(t, lunar):
    d = ut_of_tt(t)
    sun, moon = ephem.Sun(d), ephem.Moon(d)
    if lunar:
        anti = ((sun.g_ra + math.pi) % (2 * math.pi), -sun.g_dec)
        return math.degrees(float(ephem.separation((moon.g_ra, moon.g_dec), anti)))
    return math.degrees(float(ephem.separation((moon.g_ra, moon.g_dec), (sun.g_ra, sun.g_dec))))


def greatest_eclipses():
    """Times of least geocentric separation of the Moon from the Sun (new moons) or
    from the centre of the Earth's shadow (full moons) near the nodes."""
    rows = []
    for phase, lunar, finder in (("new", False, ephem.next_new_moon),
                                 ("full", True, ephem.next_full_moon)):
        d = ephem.Date("1900/1/1")
        end = ephem.Date("2101/1/1")
        while True:
            d = finder(d)
            if d > end:
                break
            t = tt_of_ut(d)
            if separation_deg(t, lunar) < 1.9:
                x, v = golden_extremum(lambda u: separation_deg(u, lunar), t - 0.25, t + 0.25, True,
                                       tol=1e-7)
                rows.append([phase, f"{x:.7f}", f"{v:.5f}"])
            d = ephem.Date(d + 1)
    write("greatest_eclipses.csv", "phase,datetime_tt,separation_deg", rows,
          ["Least geocentric separation of the Moon from the Sun (new moons) or from the",
           "antisolar point (full moons), for every syzygy 1900-2100 closer than 1.9 degrees:",
           "the instant of greatest eclipse when there is one. PyEphem apparent positions,",
           "times as TT date-time values."])


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    julian_days()
    sun_and_nutation()
    moon_distance()
    new_moons()
    lunar_apsides()
    earth_apsides()
    greatest_eclipses()


if __name__ == "__main__":
    main()
