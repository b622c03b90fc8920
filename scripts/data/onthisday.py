"""Data\\OTHISDAY.TXT (366 blocks of 10 lines, in the day order of a leap year) and
the day files of the "On This Day" folder that the program splits it into.

Source: the calendar files of Debian's calendar package (BSD licence):
calendar.history and calendar.birthday first, then calendar.music and
calendar.computer where a day has room left."""

import datetime
import os
import re

from common import write_lines

CALENDARS = "/usr/share/calendar"
SOURCES = ["calendar.history", "calendar.birthday", "calendar.music", "calendar.computer"]
LINES_PER_DAY = 10

MONTH_FOLDERS = [
    ("001 - 031 January", "JAN"), ("032 - 060 February", "FEB"), ("061 - 091 March", "MAR"),
    ("092 - 121 April", "APR"), ("122 - 152 May", "MAY"), ("153 - 182 June", "JUN"),
    ("183 - 213 July", "JUL"), ("214 - 244 August", "AUG"), ("245 - 274 September", "SEP"),
    ("275 - 305 October", "OCT"), ("306 - 335 November", "NOV"), ("336 - 366 December", "DEC"),
]

# The year of an entry: ", 1959" or ", 1757?" or ", 44 BC" closing an entry or a
# clause of it; a four-digit year after a comma anywhere; "dies 1934"; "(323BC)".
YEAR_PATTERNS = [
    re.compile(r",\s+(\d{1,4})\??(\s*B\.?C\.?)?(?=\s*(?:[,.;)]|$))"),
    re.compile(r",\s+(\d{4})(\s*B\.?C\.?)?\b(?!-)"),
    re.compile(r"(?<=\b(?:dies|died|born))\s+(\d{4})()\b"),
    re.compile(r"\s*\((\d{1,4})\s*(BC)\)"),
    re.compile(r"\s+\(?(\d{4})()\)?\.?$"),
]


def read_calendar(path):
    """(month, day, text) for every entry with a plain MM/DD date."""
    entries, current = [], None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\n")
            m = re.match(r"^(\d\d)/(\d\d)\*?\t(.*)$", line)
            if m:
                current = [int(m.group(1)), int(m.group(2)), m.group(3).strip()]
                entries.append(current)
            elif line.startswith("\t") and current is not None:
                current[2] += " " + line.strip()
            else:
                current = None
    return [(mo, d, re.sub(r"\s+", " ", t)) for mo, d, t in entries]


def dated(text):
    """(year or None, the entry as the day file shows it)."""
    found = [m for m in (p.search(text) for p in YEAR_PATTERNS) if m]
    if not found:
        return None, text
    m = min(found, key=lambda m: m.start())
    year = int(m.group(1))
    bc = bool(m.group(2))
    rest = re.sub(r"\s+", " ", text[:m.start()] + text[m.end():]).strip().rstrip(",").strip()
    rest = re.sub(r"^[.;,]\s*", "", rest)
    if bc:
        return -year, "%d BC - %s" % (year, rest)
    return year, "%d - %s" % (year, rest)


def leap_year_days():
    day = datetime.date(2000, 1, 1)
    while day.year == 2000:
        yield day.month, day.day
        day += datetime.timedelta(days=1)


def day_blocks():
    by_day = {}
    for priority, name in enumerate(SOURCES):
        for month, day, text in read_calendar(os.path.join(CALENDARS, name)):
            by_day.setdefault((month, day), []).append((priority, text))
    blocks = []
    for month, day in leap_year_days():
        entries = by_day.get((month, day), [])
        seen, chosen = set(), []
        for priority, text in sorted(entries, key=lambda e: e[0]):
            year, shown = dated(text)
            if shown.lower() in seen:
                continue
            seen.add(shown.lower())
            chosen.append((year, priority, shown))
            if len(chosen) == LINES_PER_DAY:
                break
        if not chosen:
            raise ValueError("no entry for %02d/%02d" % (month, day))
        # Events in the order of their years; entries without a year close the day.
        chosen.sort(key=lambda e: (e[0] is None, e[0] if e[0] is not None else 0, e[1], e[2]))
        lines = [shown for _year, _priority, shown in chosen]
        blocks.append(lines + [""] * (LINES_PER_DAY - len(lines)))
    assert len(blocks) == 366
    return blocks


def day_file(n, month, day):
    folder, code = MONTH_FOLDERS[month - 1]
    return os.path.join("On This Day", folder, "%03d%s%02d.TXT" % (n, code, day))


def generate(data):
    blocks = day_blocks()
    write_lines(os.path.join(data, "Data", "OTHISDAY.TXT"), [l for b in blocks for l in b])
    # The day files exactly as the program's first start splits the source.
    for n, ((month, day), block) in enumerate(zip(leap_year_days(), blocks), 1):
        write_lines(os.path.join(data, day_file(n, month, day)), block)
    filled = sum(1 for b in blocks for l in b if l)
    return ["OTHISDAY.TXT: 366 days, %d entries, 366 day files" % filled]
