"""Cities, time zones and daylight-saving rules of the Data folder.

Cities: GeoNames (CC BY 4.0) as Debian's libgeonames0 ships it (cities of 15,000
inhabitants and more). Zones and rules: the time zone database (public domain)
as Debian's tzdata ships it; the last line of each compiled zone file is a POSIX
TZ string with the zone's standard offset and its current daylight-saving rule.
Every place's zone goes into "Data\\Place Zones.TXT" besides, so that the program
can show it on that zone's clock."""

import ctypes
import json
import math
import os
import re

from common import plain_text, to_cp1252, write_lines

ZONEINFO = "/usr/share/zoneinfo"
ISO_3166 = "/usr/share/iso-codes/json/iso_3166-1.json"

# ---------------------------------------------------------------- time zones

# One line per zone of "Data\TimeZones.TXT". Characters 2 to 7 carry the standard
# offset in hours east. A zone of the time zone database goes to the line that
# names it (an entry ending in "/" names every zone of that area), else to the
# line of its offset marked as the default.
ZONE_LINES = [
    (-12.0, "International Date Line West", True, []),
    (-11.0, "Pago Pago, Niue, Midway Island", True, []),
    (-10.0, "Hawaii, Cook Islands, Tahiti", True, []),
    (-9.5, "Marquesas Islands", True, []),
    (-9.0, "Alaska, Gambier Islands", True, []),
    (-8.0, "Pacific Time (US & Canada), Tijuana", True, []),
    (-7.0, "Mountain Time (US & Canada), Arizona, Sonora", True, []),
    (-6.0, "Central Time (US & Canada), Mexico City, Central America", True, []),
    (-5.0, "Eastern Time (US & Canada), Bogota, Lima, Quito, Havana", True, []),
    (-4.0, "Atlantic Time (Canada), Bermuda", False,
     ["America/Halifax", "America/Glace_Bay", "America/Moncton", "America/Goose_Bay",
      "America/Thule", "Atlantic/Bermuda"]),
    (-4.0, "Caribbean, Caracas, La Paz, Manaus, Santiago", True, []),
    (-3.5, "Newfoundland", True, []),
    (-3.0, "Buenos Aires, Brasilia, Montevideo, Asuncion, Cayenne", True, []),
    (-2.0, "Nuuk, Fernando de Noronha, South Georgia", True, []),
    (-1.0, "Azores, Cape Verde", True, []),
    (0.0, "Greenwich Mean Time: Dublin, Edinburgh, Lisbon, London", False,
     ["Europe/", "Atlantic/Canary", "Atlantic/Faroe", "Atlantic/Madeira"]),
    (0.0, "Reykjavik, Accra, Dakar, Abidjan, Monrovia", True, []),
    (1.0, "Central European Time: Amsterdam, Berlin, Paris, Rome, Madrid", True, []),
    (1.0, "West Central Africa: Lagos, Kinshasa, Algiers, Casablanca, Tunis", False, ["Africa/"]),
    (2.0, "Eastern European Time: Athens, Bucharest, Helsinki, Kyiv, Riga", True,
     ["Asia/Nicosia", "Asia/Famagusta"]),
    (2.0, "Cairo, Jerusalem, Beirut, Gaza", False,
     ["Africa/Cairo", "Asia/Jerusalem", "Asia/Beirut", "Asia/Gaza", "Asia/Hebron"]),
    (2.0, "Johannesburg, Harare, Maputo, Tripoli, Kaliningrad", False,
     ["Africa/", "Europe/Kaliningrad"]),
    (3.0, "Moscow, St Petersburg, Istanbul, Minsk", False, ["Europe/"]),
    (3.0, "Baghdad, Riyadh, Kuwait, Amman, Nairobi, Addis Ababa", True, []),
    (3.5, "Tehran", True, []),
    (4.0, "Dubai, Muscat, Baku, Tbilisi, Yerevan, Samara, Mauritius", True, []),
    (4.5, "Kabul", True, []),
    (5.0, "Karachi, Tashkent, Almaty, Yekaterinburg, Maldives", True, []),
    (5.5, "Mumbai, Kolkata, New Delhi, Chennai, Colombo", True, []),
    (5.75, "Kathmandu", True, []),
    (6.0, "Dhaka, Bishkek, Omsk, Thimphu", True, []),
    (6.5, "Yangon, Cocos Islands", True, []),
    (7.0, "Bangkok, Hanoi, Jakarta, Krasnoyarsk, Novosibirsk", True, []),
    (8.0, "Beijing, Hong Kong, Singapore, Taipei, Perth, Manila, Kuala Lumpur", True, []),
    (8.75, "Eucla", True, []),
    (9.0, "Tokyo, Seoul, Pyongyang, Yakutsk, Palau", True, []),
    (9.5, "Adelaide, Darwin", True, []),
    (10.0, "Brisbane, Guam, Port Moresby, Vladivostok", True, []),
    (10.0, "Canberra, Melbourne, Sydney, Hobart", False,
     ["Australia/Sydney", "Australia/Melbourne", "Australia/Hobart", "Australia/Canberra",
      "Australia/ACT", "Australia/NSW", "Australia/Victoria", "Australia/Tasmania",
      "Australia/Currie", "Antarctica/Macquarie"]),
    (10.5, "Lord Howe Island", True, []),
    (11.0, "Magadan, Sakhalin, Solomon Islands, New Caledonia, Norfolk Island", True, []),
    (12.0, "Auckland, Wellington", False, ["Pacific/Auckland"]),
    (12.0, "Fiji, Kamchatka, Marshall Islands, Tuvalu", True, []),
    (12.75, "Chatham Islands", True, []),
    (13.0, "Nuku'alofa, Apia, Phoenix Islands", True, []),
    (14.0, "Kiritimati (Line Islands)", True, []),
]


def zone_line_text(offset, text):
    sign = "-" if offset < 0 else "+"
    return "(%s%05.2f) %s" % (sign, abs(offset), text)


def zone_number(tz, offset):
    """1-based line of the zone file for a zone of the time zone database."""
    default = None
    for n, (off, _text, is_default, members) in enumerate(ZONE_LINES, 1):
        if off != offset:
            continue
        for m in members:
            if tz == m or (m.endswith("/") and tz.startswith(m)):
                return n
        if is_default:
            default = n
    if default is None:
        raise ValueError("no zone line for %s (%+g hours)" % (tz, offset))
    return default


# ---------------------------------------------------------------- POSIX TZ rules

_NAME = r"(?:[A-Za-z]{3,}|<[+\-0-9A-Za-z]+>)"
_OFFSET = r"[+\-]?\d{1,2}(?::\d{2}){0,2}"


def _hours(text):
    sign = -1.0 if text.startswith("-") else 1.0
    parts = [int(p) for p in text.lstrip("+-").split(":")]
    while len(parts) < 3:
        parts.append(0)
    return sign * (parts[0] + parts[1] / 60.0 + parts[2] / 3600.0)


def posix_tail(tz):
    with open(os.path.join(ZONEINFO, tz), "rb") as f:
        data = f.read()
    if not data.startswith(b"TZif"):
        raise ValueError("%s is not a compiled zone file" % tz)
    return data.rstrip(b"\n").rsplit(b"\n", 1)[-1].decode("ascii")


def parse_posix(tz_string):
    """(standard hours east, summer hours east or None, start rule, end rule);
    each rule is (month, week 1..5, weekday 0 Sunday..6, time in hours)."""
    m = re.fullmatch(r"(%s)(%s)(?:(%s)(%s)?(?:,(.*))?)?" % (_NAME, _OFFSET, _NAME, _OFFSET), tz_string)
    if not m:
        raise ValueError("unreadable TZ string %r" % tz_string)
    std = -_hours(m.group(2))
    if not m.group(3):
        return std, None, None, None
    dst = -_hours(m.group(4)) if m.group(4) else std + 1.0
    rules = m.group(5).split(",")
    parsed = []
    for rule in rules:
        rm = re.fullmatch(r"M(\d+)\.(\d)\.(\d)(?:/(%s))?" % _OFFSET, rule)
        if not rm:
            raise ValueError("rule %r of %r cannot be read" % (rule, tz_string))
        time = _hours(rm.group(4)) if rm.group(4) else 2.0
        parsed.append((int(rm.group(1)), int(rm.group(2)), int(rm.group(3)), time))
    return std, dst, parsed[0], parsed[1]


def record_rule_half(rule):
    """A POSIX rule half as the record's (ordinal, weekday 0 Monday, month).
    The program changes the clock at 02:00 on the rule's day. A transition set at
    another hour (24:00 on a Saturday, 50:00 on a Thursday) moves to the weekday
    whose 02:00 lies nearest to it."""
    month, week, weekday, time = rule
    shift = min((-1, 0, 1, 2, 3), key=lambda k: abs(k * 24 + 2 - time))
    ordinal = 0 if week == 5 else week
    return ordinal, (weekday + shift + 6) % 7, month


def zone_facts(tz):
    """(standard offset, [six rule integers] or None) for a zone."""
    std, dst, start, end = parse_posix(posix_tail(tz))
    if dst is None:
        return std, None
    if dst < std:
        # Negative daylight saving (Dublin): the winter time is the standard one.
        std, start, end = dst, end, start
    return std, list(record_rule_half(start) + record_rule_half(end))


# ---------------------------------------------------------------- cities

def geonames_cities():
    lib = ctypes.CDLL("libgeonames.so.0")
    lib.geonames_get_n_cities.restype = ctypes.c_int
    lib.geonames_get_city.restype = ctypes.c_void_p
    lib.geonames_get_city.argtypes = [ctypes.c_int]
    lib.geonames_city_free.argtypes = [ctypes.c_void_p]
    for field in ("name", "country_code", "timezone"):
        f = getattr(lib, "geonames_city_get_" + field)
        f.restype, f.argtypes = ctypes.c_char_p, [ctypes.c_void_p]
    for field in ("latitude", "longitude"):
        f = getattr(lib, "geonames_city_get_" + field)
        f.restype, f.argtypes = ctypes.c_double, [ctypes.c_void_p]
    lib.geonames_city_get_population.restype = ctypes.c_uint
    lib.geonames_city_get_population.argtypes = [ctypes.c_void_p]
    cities = []
    for i in range(lib.geonames_get_n_cities()):
        c = lib.geonames_get_city(i)
        cities.append({
            "name": lib.geonames_city_get_name(c).decode("utf-8"),
            "cc": lib.geonames_city_get_country_code(c).decode("ascii"),
            "tz": lib.geonames_city_get_timezone(c).decode("ascii"),
            "lat": lib.geonames_city_get_latitude(c),
            "lon": lib.geonames_city_get_longitude(c),
            "pop": lib.geonames_city_get_population(c),
        })
        lib.geonames_city_free(c)
    return cities


# Country names from iso-codes, shortened where the register's form is a long
# official one; "USA" is the form the program compares with for its US links.
COUNTRY_OVERRIDES = {
    "US": "USA", "CD": "DR Congo", "CG": "Congo", "FM": "Micronesia", "PS": "Palestine",
    "FK": "Falkland Islands", "VG": "British Virgin Islands", "VI": "US Virgin Islands",
    "MF": "Saint Martin", "SX": "Sint Maarten", "SH": "Saint Helena",
    "BQ": "Caribbean Netherlands", "CC": "Cocos Islands", "VA": "Vatican City",
    "XK": "Kosovo", "KN": "Saint Kitts and Nevis", "VC": "Saint Vincent",
    "HK": "Hong Kong", "RU": "Russia", "BN": "Brunei", "MO": "Macao", "ST": "Sao Tome and Principe",
}


def country_names():
    with open(ISO_3166, encoding="utf-8") as f:
        entries = json.load(f)["3166-1"]
    names = {e["alpha_2"]: e.get("common_name", e["name"]) for e in entries}
    names.update(COUNTRY_OVERRIDES)
    return names


REGIONS = [
    # (file, countries, quota of cities, most cities from one country)
    ("UK.TXT", "GB IM JE GG", 150, 150),
    ("Europe.TXT", "AD AL AT AX BA BE BG BY CH CY CZ DE DK EE ES FI FO FR GI GR HR HU IE IS "
                   "IT LI LT LU LV MC MD ME MK MT NL NO PL PT RO RS SE SI SJ SK SM UA VA XK RU:Europe",
     200, 25),
    ("North America.TXT", "US CA MX GL BM PM BZ GT SV HN NI CR PA", 200, 80),
    ("South America.TXT", "AR BO BR CL CO EC FK GF GY PE PY SR UY VE", 150, 40),
    ("Africa.TXT", "DZ AO BJ BW BF BI CM CV CF TD KM CG CD CI DJ EG GQ ER SZ ET GA GM GH GN GW "
                   "KE LS LR LY MG MW ML MR MU YT MA MZ NA NE NG RE RW SH ST SN SC SL SO ZA SS "
                   "SD TZ TG TN UG EH ZM ZW", 200, 15),
    ("Middle East.TXT", "AE BH IL IQ IR JO KW LB OM PS QA SA SY TR YE", 150, 30),
    ("Asia.TXT", "AF AM AZ BD BN BT CN GE HK ID IN JP KG KH KP KR KZ LA LK MM MN MO MV MY NP PH "
                 "PK SG TH TJ TL TM TW UZ VN IO CC CX RU:Asia", 200, 25),
    ("Australasia.TXT", "AU NZ PG FJ NC PF SB VU WS TO KI TV NR FM MH PW GU MP AS CK NU NF WF TK",
     150, 70),
    ("Caribbean.TXT", "AG AI AW BB BL BQ BS CU CW DM DO GD GP HT JM KN KY LC MF MQ MS PR SX TC TT "
                      "VC VG VI", 120, 25),
]

# Capitals that are not their country's largest city, by their GeoNames name.
CAPITALS = {
    "AU": "Canberra", "BR": "Brasília", "CA": "Ottawa", "US": "Washington D.C.", "NZ": "Wellington",
    "TR": "Ankara", "CH": "Bern", "NG": "Abuja", "PK": "Islamabad", "IN": "New Delhi",
    "CN": "Beijing", "VN": "Hanoi", "MA": "Rabat", "ZA": "Pretoria", "TZ": "Dodoma",
    "CI": "Yamoussoukro", "KZ": "Nur-Sultan", "MM": "Nay Pyi Taw", "BO": "La Paz", "EC": "Quito",
    "AE": "Abu Dhabi Island and Internal Islands City", "BZ": "Belmopan", "MT": "Valletta", "BJ": "Porto-Novo", "BI": "Gitega",
    "CM": "Yaoundé", "GM": "Banjul", "LK": "Sri Jayewardenepura Kotte", "PW": "Ngerulmud",
    "MH": "Majuro", "FM": "Palikir", "SB": "Honiara", "VU": "Port Vila", "WS": "Apia",
    "TO": "Nuku'alofa", "KI": "Tarawa", "MW": "Lilongwe", "PG": "Port Moresby",
    "IL": "Jerusalem", "SY": "Damascus", "GL": "Nuuk", "GU": "Hagåtña",
}

# Names as a user would look for them.
CITY_RENAMES = {
    ("US", "Washington D.C."): "Washington",
    ("KZ", "Nur-Sultan"): "Astana",
    ("AE", "Abu Dhabi Island and Internal Islands City"): "Abu Dhabi",
    ("AE", "Sharjah city"): "Sharjah",
    ("RU", "Kazan’"): "Kazan",
}

# GeoNames entries whose population describes a district, a county or a census
# area rather than a town of that name.
NOT_TOWNS = {
    ("US", "Meads"), ("US", "Ironville"), ("PH", "Budta"), ("PH", "Malingao"),
    ("IR", "Pasragad Branch"), ("HT", "Delmas 73"), ("SN", "Thiès Nones"),
    ("HT", "Ti Port-de-Paix"), ("CA", "Okanagan"), ("CA", "Ladner"), ("ES", "Sant Martí"),
    ("AU", "Adelaide Hills"), ("AU", "Frankston East"), ("AU", "Saint Albans"),
    ("NZ", "Pukekohe East"), ("GB", "Fylde"), ("GB", "High Peak"), ("GB", "Rossendale"),
    ("GB", "Saint Peters"), ("US", "Brooklyn"), ("US", "Borough of Queens"), ("US", "The Bronx"),
    ("US", "Staten Island"), ("US", "Manhattan"), ("BR", "Jaboatão"), ("PK", "Battagram"),
    ("DO", "Santo Domingo Este"), ("DO", "Santo Domingo Oeste"), ("HK", "Kowloon"),
    ("TR", "Çankaya"), ("TR", "Maltepe"), ("TR", "Sultanbeyli"), ("TR", "Merkezefendi"),
    ("TR", "Muratpasa"), ("AE", "Musaffah City"), ("CI", "Abobo"),
}

# A place this close to one at least this many times its size is a district of
# it; the reach grows from 15 km to 25 km with the size of the larger city.
SUBURB_RATIO = 5


def suburb_reach_km(population):
    return 15.0 + 10.0 * min(1.0, max(0.0, (population - 1e6) / 4e6))


def distance_km(a, b):
    la1, la2 = math.radians(a["lat"]), math.radians(b["lat"])
    dlon = math.radians(b["lon"] - a["lon"])
    c = math.sin(la1) * math.sin(la2) + math.cos(la1) * math.cos(la2) * math.cos(dlon)
    return 6371.0 * math.acos(max(-1.0, min(1.0, c)))


def mark_suburbs(cities):
    grid = {}
    for c in cities:
        grid.setdefault((int(c["lat"] * 2), int(c["lon"] * 2)), []).append(c)
    for c in cities:
        c["suburb"] = False
        gy, gx = int(c["lat"] * 2), int(c["lon"] * 2)
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                for b in grid.get((gy + dy, gx + dx), ()):
                    if (b["pop"] >= SUBURB_RATIO * max(c["pop"], 1)
                            and distance_km(b, c) < suburb_reach_km(b["pop"])):
                        c["suburb"] = True


def region_of(city, spec):
    for item in spec.split():
        cc, _, part = item.partition(":")
        if cc != city["cc"]:
            continue
        if part and not city["tz"].startswith(part + "/"):
            continue
        return True
    return False


def select_region(cities, spec, quota, per_country):
    pool = [c for c in cities if region_of(c, spec) and (c["cc"], c["name"]) not in NOT_TOWNS]
    pool.sort(key=lambda c: (-c["pop"], c["name"], c["lat"]))
    chosen, names, counts = [], set(), {}

    def take(c):
        key = plain_text(c["display"]).casefold()
        if key in names:
            return
        names.add(key)
        chosen.append(c)
        counts[c["cc"]] = counts.get(c["cc"], 0) + 1

    for c in pool:
        c["display"] = CITY_RENAMES.get((c["cc"], c["name"]), c["name"])
    firsts = {}
    for c in pool:
        firsts.setdefault(c["cc"], c)
    for cc, capital in CAPITALS.items():
        for c in pool:
            if c["cc"] == cc and c["name"] == capital:
                take(c)
                break
    for c in firsts.values():
        take(c)
    for c in pool:
        if len(chosen) >= quota:
            break
        if counts.get(c["cc"], 0) < per_country and not c["suburb"]:
            take(c)
    return chosen


# Where GeoNames lags behind the time zone database: a place whose zone was split
# off since, and the old names of zones the database now lists under new ones.
CITY_ZONE_MENDS = {
    ("MX", "Ciudad Juárez"): "America/Ciudad_Juarez",
}
ZONE_RENAMES = {
    "Europe/Kiev": "Europe/Kyiv",
    "Europe/Zaporozhye": "Europe/Kyiv",
}


def mend_zones(cities):
    for c in cities:
        tz = CITY_ZONE_MENDS.get((c["cc"], c["name"]), c["tz"])
        c["tz"] = ZONE_RENAMES.get(tz, tz)


def city_record(city, countries, marker="0", name=None):
    std, rule = zone_facts(city["tz"])
    zone = zone_number(city["tz"], std)
    lat, lon = city["lat"], city["lon"]
    lines = [
        name or city["display"],
        countries[city["cc"]],
        "%.2f" % abs(lat), "S" if lat < 0 else "N",
        "%.2f" % abs(lon), "E" if lon > 0 else "W",
        str(zone),
    ]
    if rule:
        lines.append("Yes")
        lines += [str(v) for v in rule]
    else:
        lines.append("No")
        lines += ["0"] * 6
    lines.append(marker)
    return lines


def byte_key(text):
    return to_cp1252(text)


def place_list(records, separated):
    lines = [str(len(records)), ""]
    for r in records:
        lines += r
        if separated:
            lines.append("")
    return lines


# Every shipped place with the zone of the time zone database it keeps, so that the
# program can show it on that zone's clock: the records themselves say only a zone
# line and a yearly rule. The line carries the record's zone line and rule as
# shipped too, so that a place the user made or changed keeps its own.
PLACE_ZONES_FILE = "Place Zones.TXT"


# The eight favourites (sorted by city; London, the home, is favourite 2, as the
# factory "Mem Location: " says) and the eight user-defined places.
FAVOURITES = [("HK", "Hong Kong"), ("GB", "London"), ("US", "Los Angeles"), ("RU", "Moscow"),
              ("US", "New York"), ("FR", "Paris"), ("AU", "Sydney"), ("JP", "Tokyo")]
HOME_FAVOURITE = 2
REPLACE_FAVOURITE = 8
USER_DEFINED = [("NZ", "Auckland"), ("AR", "Buenos Aires"), ("EG", "Cairo"), ("ZA", "Cape Town"),
                ("US", "Honolulu"), ("IN", "Mumbai"), ("IS", "Reykjavik"), ("CA", "Vancouver")]


def find_city(cities, cc, name):
    found = [c for c in cities if c["cc"] == cc and c["name"] == name]
    if not found:
        raise ValueError("GeoNames has no %s in %s" % (name, cc))
    c = max(found, key=lambda c: c["pop"])
    c.setdefault("display", CITY_RENAMES.get((cc, name), name))
    return c


def place_zone_line(record, tz):
    """The zone file's line of a place: its city, country, latitude with its letter,
    longitude with its letter, zone line, "Yes" or "No" for daylight saving and the
    six rule numbers exactly as its record writes them, then its zone, separated by
    tabs."""
    return "\t".join(record[0:14] + [tz])


def generate(data):
    cities = geonames_cities()
    mend_zones(cities)
    mark_suburbs(cities)
    countries = country_names()
    folder = os.path.join(data, "Data")
    write_lines(os.path.join(folder, "TimeZones.TXT"),
                [zone_line_text(off, text) for off, text, _d, _m in ZONE_LINES])

    zones = {}

    def keep_zone(record, tz):
        key = tuple(plain_text(line) for line in record[0:14])
        if zones.setdefault(key, tz) != tz:
            raise ValueError("%s listed with two zones" % record[0])
        return record

    summary = []
    for file_name, spec, quota, per_country in REGIONS:
        chosen = select_region(cities, spec, quota, per_country)
        records = sorted((keep_zone(city_record(c, countries), c["tz"]) for c in chosen),
                         key=lambda r: byte_key(r[0]))
        write_lines(os.path.join(folder, file_name), place_list(records, separated=False))
        summary.append("%s: %d cities" % (file_name, len(records)))

    favourites = []
    for n, (cc, name) in enumerate(FAVOURITES, 1):
        marker = "8" if n == HOME_FAVOURITE else "1" if n == REPLACE_FAVOURITE else "0"
        city = find_city(cities, cc, name)
        favourites.append(keep_zone(city_record(city, countries, marker), city["tz"]))
    assert [r[0] for r in favourites] == sorted((r[0] for r in favourites), key=byte_key)
    write_lines(os.path.join(folder, "Memorised Locations.TXT"), place_list(favourites, separated=True))

    users = []
    for rank, (cc, name) in enumerate(USER_DEFINED, 1):
        city = find_city(cities, cc, name)
        record = keep_zone(city_record(city, countries, str(rank)), city["tz"])
        assert len(record[0]) <= 15 and len(record[1]) <= 15, record[:2]
        users.append(record)
    assert [r[0] for r in users] == sorted((r[0] for r in users), key=byte_key)
    write_lines(os.path.join(folder, "User Defined.TXT"), place_list(users, separated=True))

    lines = [place_zone_line(list(key), tz) for key, tz in zones.items()]
    write_lines(os.path.join(folder, PLACE_ZONES_FILE), sorted(lines, key=byte_key))
    summary.append("%s: %d places" % (PLACE_ZONES_FILE, len(lines)))
    return summary


if __name__ == "__main__":
    import sys
    for line in generate(sys.argv[1]):
        print(line)
