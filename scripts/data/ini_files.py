"""The factory settings files of the program folder.

Every key the program reads is present with the value a first start should see.
Where the program names a factory value (the six events schemes, the location
numbers, the start counter, the upgrade switches, the sundial brightness, the
time-server defaults, the version of the news file) that value is used; the other
values are this project's choice, listed in data/SOURCES.md."""

import os

from common import flag, write_ini

SCHEME_NAMES = ["Great Britain", "U.S.A.", "Australasia", "Europe", "Canada", "World"]
SCHEME_SLOTS = 10

# Home is favourite 2 of the memorised locations (London); QZ600.INI holds the
# older numbers and Data\SCHEMES.INI, read after it, decides.
QZ600_LOCATION = {"Location Code: ": 0, "Continent: ": 10, "Mem Location: ": 1, "Mem Continent: ": 10}
SCHEMES_LOCATION = {"Location Code: ": 1, "Continent: ": 10, "Mem Location: ": 2, "Mem Continent: ": 10}

REPORT_SLOTS = 23
NTP_SERVERS = [
    "pool.ntp.org",
    "europe.pool.ntp.org",
    "north-america.pool.ntp.org",
    "asia.pool.ntp.org",
    "oceania.pool.ntp.org",
    "time.nist.gov",
    "time.cloudflare.com",
    "ntp.ubuntu.com",
]

# Calendar look of a first start: one stored scheme, which is also the current one.
CALENDAR_FONT = "DejaVu Sans"
CALENDAR_FONT_SIZE = 9
TOP_TEXT = 0xFFFFFF      # white
TOP_BACK = 0x800000      # navy (red in the low byte)
BOTTOM_TEXT = 0x800000   # navy
BOTTOM_BACK = 0xF0FBFF   # cream


def scheme_names():
    return [SCHEME_NAMES[n] if n < len(SCHEME_NAMES) else "" for n in range(SCHEME_SLOTS)]


def alarm_keys():
    # A valid date and time, so the alarm pickers never receive an impossible one.
    return [("Day: ", 1), ("Month: ", 1), ("Year: ", 2025), ("Hours: ", 7), ("Minutes: ", 0),
            ("Seconds: ", 0), ("Sound: ", 0), ("Path: ", ""), ("Note: ", ""),
            ("Alarm On: ", flag(False)), ("Alarm Date: ", flag(False)), ("Alarm Time: ", flag(False))]


def qz600():
    settings = [
        ("Distance Type: ", 1),          # kilometres
        ("Twilight Type: ", 0),          # civil
        ("24 Hour Clock: ", flag(True)),
        ("Wallpapers By: ", 1),          # nature pack 1
        ("Location Code: ", QZ600_LOCATION["Location Code: "]),
        ("Continent: ", QZ600_LOCATION["Continent: "]),
        ("Daylight Type: ", 0),          # automatic
        ("Mem Location: ", QZ600_LOCATION["Mem Location: "]),
        ("Mem Continent: ", QZ600_LOCATION["Mem Continent: "]),
        ("Sunday Monday: ", flag(False)),  # weeks start on Monday
        ("Page Index: ", 0),
        ("Scheme Count: ", len(SCHEME_NAMES)),
        ("Scheme Chosen: ", 1),
        ("System Clock: ", 0),
        ("Always On Top: ", flag(False)),
        ("Hide Icons: ", flag(False)),
        ("Hide Title Bar: ", flag(False)),
        ("Run At Startup: ", flag(False)),
        ("Times QZ Used: ", 0),          # 0 runs the first-start tasks
        ("Show At Startup: ", flag(True)),
        ("Disable Sundial: ", flag(False)),
        ("One Click: ", flag(True)),
        ("Auto Centre: ", flag(True)),
    ]
    pictures = [("Wallpapers By: ", ""), ("Events Image ", ""), ("Astronomy Image ", ""),
                ("Moon Phase Image ", "")]
    fonts, colours = [], []
    for slot in range(1, 13):
        if slot in (1, 11):
            name, size, c = CALENDAR_FONT, CALENDAR_FONT_SIZE, (TOP_TEXT, TOP_BACK, BOTTOM_TEXT, BOTTOM_BACK)
        elif slot == 12:
            # The next save fills slot 2; the marker carries the colours of the
            # scheme last loaded, as the first start's load writes them.
            name, size, c = "CurrentPosition", 2, (TOP_TEXT, TOP_BACK, BOTTOM_TEXT, BOTTOM_BACK)
        else:
            name, size, c = "", 0, (0, 0, 0, 0)
        fonts += [("Font Name: %d" % slot, name), ("Font Size: %d" % slot, size)]
        colours += [("Top Text: %d" % slot, c[0]), ("Top Back: %d" % slot, c[1]),
                    ("Bottom Text: %d" % slot, c[2]), ("Bottom Back: %d" % slot, c[3])]
    events = [("Scheme Name: %d" % (n + 1), name) for n, name in enumerate(scheme_names())]
    return [
        ("Settings", settings),
        ("Pictures", pictures),
        ("MSINFO", [("MSInfo Path ", "")]),
        ("Statistics", [("Current Date ", flag(True)), ("Chosen Date ", "01/01/2000")]),
        ("Chimes", [("Chime ", 2), ("Chime Path ", "")]),   # no hourly chime until chosen
        ("Fonts", fonts),
        ("Colours", colours),
        ("Events", events),
    ]


def qz2002():
    return [
        ("Horoscope", [("Starsign: ", 0)]),
        ("Saints", [("Show Saints: ", flag(True))]),
        ("Upgrade", [("Stage: ", flag(False))]),
    ]


def qz2003():
    prefs = [
        ("Big Sundial: ", flag(False)),
        ("Solar Event: ", flag(True)),
        ("Win 95 Compatibility: ", flag(False)),
        ("Auto-Detect News: ", flag(True)),
        ("Night-Day Icon: ", flag(True)),
        ("Mini Calendar: ", 0),          # moon phases
        ("Clock Face: ", 14),            # white
        ("Clock Hands: ", 4),            # navy
        ("Clock Digits: ", flag(True)),
        ("Clock Text: ", flag(False)),
        ("Restart Prompt: ", flag(True)),
        ("Show Quotes: ", flag(True)),
        ("Hide Quote Editor: ", flag(False)),
        ("Real Time Astronomy: ", flag(True)),
        ("Favourite Contact: ", 2),      # all contacts
        ("Favourite Report: ", 1),       # 12 month calendar
    ]
    preview = []
    for n in range(1, REPORT_SLOTS + 1):
        preview += [("X Offset %d:" % n, "0.75"), ("Y Offset %d:" % n, "0.75"),
                    ("FontName %d:" % n, "Arial"), ("Font Bit %d:" % n, 2)]
    preview.append(("DPI:", 300))
    return [
        ("Prefs 2003", prefs),
        ("Alarm Clock", alarm_keys()),
        ("Print Preview", preview),
    ]


def qz2004():
    sections = [
        ("Zone", [("Zone Map: ", flag(True))]),        # Location globe not maximised
        ("Cursor", [("Cursor Position: ", flag(False))]),
        ("Labels", [("City Labels: ", flag(True))]),
        ("Contrast", [("Sundial Brightness: ", 128)]),
        ("Location", [("Holiday: ", 5)]),               # New York, second desk clock
        ("Julian Calendar", [("AD1752: ", flag(True))]),  # the British reform
    ]
    for n in range(1, 5):
        sections.append(("Alarm Clock %d" % n, alarm_keys()))
    return sections


def qz2005():
    return [
        ("Location", [("3D:", flag(True)), ("Locked Zoom:", flag(False)),
                      ("Show Time Zone Map:", flag(False)), ("X:", 0), ("Y:", 0),
                      ("DMS:", flag(False)), ("Outlook:", flag(False))]),
        ("Sundial", [("3D:", flag(True)), ("Chosen Map:", 0)]),   # centred on home
        ("Image", [("User:", flag(False)), ("Report Path:", "")]),
    ]


def qz2006():
    selection = []
    for n in range(1, REPORT_SLOTS + 1):
        selection += [("Italic %d:" % n, flag(False)), ("Centre %d:" % n, flag(False))]
    return [
        ("Print Selection", selection),
        ("Atomic Clock", [("Synchro:", flag(False))]),
        ("Auto Backups", [("Automatic:", flag(False))]),
    ]


def qz2003up():
    return [("Upgrade", [("Copy Data: ", flag(False))])]


def contrast():
    return [("Contrast", [("AutoBrightness: ", flag(False)), ("Moon Contrast: ", 0),
                          ("Events Contrast: ", 0), ("Astronomy Contrast: ", 0)])]


def qzclock():
    return [("Settings", [
        ("Clock Size: ", 1),             # medium
        ("X: ", 100), ("Y: ", 100),
        ("On Top: ", flag(True)),
        ("Font Name: ", "DejaVu Sans"),
        ("Font Size: ", 24),
        ("Position: ", 1),               # top right
        ("Foreground: ", 0xFFFFFF),
        ("Background: ", 0x800000),
        ("Opened: ", flag(False)),
    ])]


def schemes_ini():
    location = [(key, SCHEMES_LOCATION[key]) for key in
                ("Location Code: ", "Continent: ", "Mem Location: ", "Mem Continent: ")]
    location += [("Scheme Count: ", len(SCHEME_NAMES)), ("Scheme Chosen: ", 1)]
    events = [("Scheme Name: %d" % (n + 1), name) for n, name in enumerate(scheme_names())]
    return [("Location", location), ("Events", events)]


# The date of the news issue that ships; OLDNEWS8.INI holds the same date, so the
# first download of this issue is not announced as news.
NEWS_DATE = (15, 9, 2008)

WEB_LINKS = [
    # The program's own pages: Veltrano has no web site, so these stay empty.
    ("Updates", ""),
    ("Bugs", ""),
    ("Revisions", ""),
    ("Nasa", "https://www.nasa.gov/"),
    ("Sky", "https://skyandtelescope.org/observing/"),
    ("News", "https://www.bbc.co.uk/news"),
    ("NewsUS", "https://www.npr.org/sections/news/"),
    ("Sports", "https://www.bbc.co.uk/sport"),
    ("SportsUS", "https://www.espn.com/"),
    ("WeatherUK", "https://www.metoffice.gov.uk/weather/maps-and-charts/satellite-images"),
    ("Weather", "https://www.star.nesdis.noaa.gov/GOES/conus.php?sat=G19"),
    ("Currency", "https://www.ecb.europa.eu/stats/policy_and_exchange_rates/euro_reference_exchange_rates/html/index.en.html"),
    ("TV", "https://www.bbc.co.uk/schedules"),
    ("TVUS", "https://www.pbs.org/"),
    ("History2", "https://www.onthisday.com/birthdays/date.php?"),
    ("Finance", "https://www.londonstockexchange.com/indices/ftse-100"),
    ("FinanceUS", "https://www.nasdaq.com/market-activity/index/spx"),
    ("Chronicle2", "https://www.onthisday.com/events/date.php?"),
    ("Chronicle", "http://news.bbc.co.uk/onthisday/hi/dates/stories/"),
    ("Clothing", "https://en.wikipedia.org/wiki/Clothing_sizes"),
    ("Unit", "https://www.nist.gov/pml/owm/metric-si/unit-conversion"),
    ("Convert", "https://www.bipm.org/en/measurement-units"),
    ("Body", "https://www.nhs.uk/health-assessment-tools/calculate-your-body-mass-index/calculate-bmi-for-adults"),
    ("CIA", "https://www.cia.gov/the-world-factbook/"),
    ("Getty", "https://www.gettyimages.co.uk/"),
    ("Eclipses", "https://eclipse.gsfc.nasa.gov/eclipse.html"),
    ("Flexible", "https://www.moneyhelper.org.uk/en/homes/buying-a-home/mortgage-calculator"),
    ("Tax", "https://www.gov.uk/estimate-income-tax"),
    ("Tourist", "https://www.xe.com/currencyconverter/"),
    ("Weather01", "https://www.eumetsat.int/real-time-imagery"),
    ("Weather02", "https://www.data.jma.go.jp/sat_info/himawari/satobs.html"),
    ("Weather03", "https://mausam.imd.gov.in/imd_latest/contents/satellite.php"),
    ("Weather04", "https://www.data.jma.go.jp/sat_info/himawari/satobs.html"),
    ("Weather05", "http://www.bom.gov.au/australia/satellite/"),
    ("Weather06", "https://www.star.nesdis.noaa.gov/GOES/sector.php?sat=G19&sector=cam"),
    ("Weather07", "https://www.star.nesdis.noaa.gov/GOES/conus.php?sat=G19"),
    ("Weather08", "https://www.star.nesdis.noaa.gov/GOES/sector.php?sat=G19&sector=nsa"),
    ("Weather09", "https://www.eumetsat.int/real-time-imagery"),
    ("Weather10", "https://www.eumetsat.int/real-time-imagery"),
    ("Weather11", "https://www.metoffice.gov.uk/weather/maps-and-charts/satellite-images"),
    ("Weather12", "https://www.eumetsat.int/real-time-imagery"),
    ("Comic1", "https://www.gocomics.com/andycapp"),
    ("Comic2", "https://dilbert.com/"),
    ("Comic3", "https://www.gocomics.com/garfield"),
    ("Comic4", "https://www.gocomics.com/peanuts"),
    ("Query", "not available"),
]


def news2008():
    day, month, year = NEWS_DATE
    return [
        ("News", [("Day: ", day), ("Month: ", month), ("Year: ", year)]),
        ("Web", WEB_LINKS),
        # The program's own version and build, so no new-version notice is shown.
        ("Latest", [("Version", "1.02"), ("Build", "1"), ("Date", "15th September 2008")]),
    ]


def oldnews8():
    day, month, year = NEWS_DATE
    return [("Updates", [("Day: ", day), ("Month: ", month), ("Year: ", year)])]


def timememo():
    return [("Default", [("RefRate", 15), ("SyncEvery", 60), ("MinSync", "0.1"),
                         ("MaxSync", "3600.0"), ("NTPhost", NTP_SERVERS[0]),
                         ("FileName", "TIMEMEMO.TXT"), ("RecFile", 1), ("AutoSync", 1)])]


# Euro foreign exchange reference rates of the European Central Bank for
# 31 December 2008 (units of each currency per euro). The first successful
# download replaces them; until then the conversions work offline with these.
EURO_RATES_DATE = "31/12/2008"
EURO_RATES = [
    ("USD", "1.3917"), ("JPY", "126.14"), ("BGN", "1.9558"), ("CZK", "26.875"),
    ("DKK", "7.4506"), ("EEK", "15.6466"), ("GBP", "0.95250"), ("HUF", "266.70"),
    ("LTL", "3.4528"), ("LVL", "0.7083"), ("PLN", "4.1535"), ("RON", "4.0225"),
    ("SEK", "10.8700"), ("SKK", "30.126"), ("CHF", "1.4850"), ("NOK", "9.7500"),
    ("HRK", "7.3555"), ("RUB", "41.2830"), ("TRY", "2.1488"), ("AUD", "2.0274"),
    ("BRL", "3.2436"), ("CAD", "1.6998"), ("CNY", "9.4956"), ("HKD", "10.7858"),
    ("KRW", "1839.13"), ("MXN", "19.2333"), ("MYR", "4.8048"), ("NZD", "2.4191"),
    ("SGD", "2.0040"), ("THB", "48.285"), ("ZAR", "13.0667"),
]


def eurorate_lines():
    # The layout the rates download writes: "CODE:=rate", no blank around ":=".
    lines = ["[EURORATES]"]
    lines += ["%s:=%s" % (code, rate) for code, rate in EURO_RATES]
    lines += ["", "[DATES]", "Date:=" + EURO_RATES_DATE]
    return lines


# Files of the program folder, and of its Data folder, in the form they ship.
PROGRAM_FOLDER_INI = [
    ("QZ600.INI", qz600),
    ("QZ2002.INI", qz2002),
    ("QZ2003.INI", qz2003),
    ("QZ2004.INI", qz2004),
    ("QZ2005.INI", qz2005),
    ("QZ2006.INI", qz2006),
    ("QZ2003UP.INI", qz2003up),
    ("CONTRAST.INI", contrast),
    ("QZCLOCK.INI", qzclock),
    ("news2008.ini", news2008),
    ("OLDNEWS8.INI", oldnews8),
    ("TIMEMEMO.INI", timememo),
]


def generate(data):
    from common import write_lines
    for name, build in PROGRAM_FOLDER_INI:
        write_ini(os.path.join(data, name), build())
    write_lines(os.path.join(data, "EURORATE2.INI"), eurorate_lines())
    write_ini(os.path.join(data, "Data", "SCHEMES.INI"), schemes_ini())
    write_lines(os.path.join(data, "TIMESERVER.TXT"), NTP_SERVERS)
