"""The six factory events schemes, Data\\Scheme601.TXT to Scheme606.TXT, and the
empty files of the unnamed slots 7 to 10.

Holidays and observances are plain facts, written here. A date that moves each
year uses the program's own rules: a weekday of a month (the last Monday of May),
or a computed code (Easter and the days counted from it, the seasons, Advent,
Chinese New Year, Passover). A holiday whose rule neither can express exactly
(Victoria Day, the Monday before 25 May; US Election Day, the Tuesday after the
first Monday of November) is left out rather than shown on a wrong day in some
years."""

import os

from common import write_lines

# Categories of the event dialog.
PUBLIC, RELIGIOUS, ASTRONOMY, FIXED, ANNIVERSARY, SPORTS = 14, 15, 1, 11, 0, 16

MONTHS = {m: i for i, m in enumerate(
    ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"])}
WEEKDAYS = {d: i for i, d in enumerate(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"])}

# Weekend rules of a fixed date.
NO_MOVE, PREV_FRIDAY, NEXT_MONDAY, NEXT_TUESDAY, CLOSEST = 0, 1, 2, 3, 4


def fixed(name, day, month, category, weekend=NO_MOVE, active=True):
    return [name, str(day), "7", str(MONTHS[month]), str(weekend), "0",
            str(active), "False", str(category), "False", "2002"]


def weekday_rule(name, occurrence, weekday, month, category, active=True):
    """occurrence 1..4, or "last"."""
    day = "0" if occurrence == "last" else str(occurrence)
    return [name, day, str(WEEKDAYS[weekday]), str(MONTHS[month]), "0", "0",
            str(active), "False", str(category), "False", "2002"]


def computed(name, code, category, active=True):
    # Weekday and month are not read for computed codes; they hold the values a
    # weekday-less entry of the first month carries.
    return [name, str(code), "7", "0", "0", "0", str(active), "True", str(category), "False", "2002"]


# Names of the computed events whose reader builds its own (seasons, Chinese New
# Year, Passover); the writer stores these.
def seasons():
    return [computed("Spring Begins", 47, ASTRONOMY), computed("Summer Begins", 48, ASTRONOMY),
            computed("Autumn Begins", 49, ASTRONOMY), computed("Winter Begins", 50, ASTRONOMY)]


def chinese_new_year(active=True):
    return computed("Chinese New Year", 52, FIXED, active)


def passover(active=True):
    return computed("Passover", 53, RELIGIOUS, active)


def easter_family():
    return {
        33: "Shrove Tuesday", 34: "Ash Wednesday", 35: "Mothering Sunday", 36: "Palm Sunday",
        37: "Maundy Thursday", 38: "Good Friday", 39: "Holy Saturday", 40: "Easter Sunday",
        41: "Easter Monday", 42: "Ascension Day", 43: "Whit Sunday", 44: "Whit Monday",
        45: "Trinity Sunday", 46: "Corpus Christi",
    }


def easter(codes, names=None, inactive=()):
    names = {**easter_family(), **(names or {})}
    category = {38: PUBLIC, 41: PUBLIC, 44: PUBLIC}
    return [computed(names[c], c, category.get(c, RELIGIOUS), c not in inactive) for c in codes]


def great_britain():
    return [
        fixed("New Year's Day", 1, "Jan", PUBLIC),
        fixed("2nd January (Scotland)", 2, "Jan", PUBLIC, active=False),
        fixed("Epiphany", 6, "Jan", RELIGIOUS),
        fixed("Burns Night", 25, "Jan", FIXED),
        chinese_new_year(),
        fixed("Valentine's Day", 14, "Feb", FIXED),
        fixed("St David's Day", 1, "Mar", FIXED),
        weekday_rule("Commonwealth Day", 2, "Mon", "Mar", FIXED),
        fixed("St Patrick's Day", 17, "Mar", FIXED),
        weekday_rule("British Summer Time Begins", "last", "Sun", "Mar", FIXED),
        fixed("April Fools' Day", 1, "Apr", FIXED),
        fixed("St George's Day", 23, "Apr", FIXED),
        passover(),
        weekday_rule("Early May Bank Holiday", 1, "Mon", "May", PUBLIC),
        weekday_rule("Spring Bank Holiday", "last", "Mon", "May", PUBLIC),
        weekday_rule("Father's Day", 3, "Sun", "Jun", FIXED),
        fixed("Battle of the Boyne (Northern Ireland)", 12, "Jul", PUBLIC),
        weekday_rule("Summer Bank Holiday", "last", "Mon", "Aug", PUBLIC),
        weekday_rule("British Summer Time Ends", "last", "Sun", "Oct", FIXED),
        fixed("Halloween", 31, "Oct", FIXED),
        fixed("All Saints' Day", 1, "Nov", RELIGIOUS),
        fixed("Guy Fawkes Night", 5, "Nov", FIXED),
        weekday_rule("Remembrance Sunday", 2, "Sun", "Nov", ANNIVERSARY),
        fixed("Armistice Day", 11, "Nov", ANNIVERSARY),
        fixed("St Andrew's Day", 30, "Nov", FIXED),
        computed("Advent Sunday", 51, RELIGIOUS),
        fixed("Christmas Eve", 24, "Dec", RELIGIOUS),
        fixed("Christmas Day", 25, "Dec", PUBLIC),
        fixed("Boxing Day", 26, "Dec", PUBLIC),
        fixed("New Year's Eve", 31, "Dec", FIXED),
    ] + easter([33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 45]) + seasons()


def usa():
    return [
        fixed("New Year's Day", 1, "Jan", PUBLIC, CLOSEST),
        weekday_rule("Martin Luther King Jr. Day", 3, "Mon", "Jan", PUBLIC),
        fixed("Groundhog Day", 2, "Feb", FIXED),
        chinese_new_year(),
        fixed("Lincoln's Birthday", 12, "Feb", ANNIVERSARY),
        fixed("Valentine's Day", 14, "Feb", FIXED),
        weekday_rule("Presidents' Day", 3, "Mon", "Feb", PUBLIC),
        computed("Mardi Gras", 54, FIXED),
        # The names the program's conversion of older schemes recognises.
        weekday_rule("US DST Begins (02:00, US)", 2, "Sun", "Mar", FIXED),
        fixed("St Patrick's Day", 17, "Mar", FIXED),
        fixed("April Fools' Day", 1, "Apr", FIXED),
        passover(),
        fixed("Earth Day", 22, "Apr", FIXED),
        weekday_rule("Arbor Day", "last", "Fri", "Apr", FIXED),
        fixed("Cinco de Mayo", 5, "May", FIXED),
        weekday_rule("Mother's Day", 2, "Sun", "May", FIXED),
        weekday_rule("Armed Forces Day", 3, "Sat", "May", ANNIVERSARY),
        weekday_rule("Memorial Day", "last", "Mon", "May", PUBLIC),
        fixed("Flag Day", 14, "Jun", FIXED),
        weekday_rule("Father's Day", 3, "Sun", "Jun", FIXED),
        fixed("Juneteenth", 19, "Jun", PUBLIC, CLOSEST),
        fixed("Independence Day", 4, "Jul", PUBLIC, CLOSEST),
        weekday_rule("Labor Day", 1, "Mon", "Sep", PUBLIC),
        fixed("Patriot Day", 11, "Sep", ANNIVERSARY),
        weekday_rule("Columbus Day", 2, "Mon", "Oct", PUBLIC),
        fixed("Halloween", 31, "Oct", FIXED),
        weekday_rule("US DST Ends (02:00, US)", 1, "Sun", "Nov", FIXED),
        fixed("Veterans Day", 11, "Nov", PUBLIC, CLOSEST),
        weekday_rule("Thanksgiving Day", 4, "Thu", "Nov", PUBLIC),
        fixed("Pearl Harbor Remembrance Day", 7, "Dec", ANNIVERSARY),
        computed("First Sunday of Advent", 51, RELIGIOUS),
        fixed("Christmas Eve", 24, "Dec", RELIGIOUS),
        fixed("Christmas Day", 25, "Dec", PUBLIC, CLOSEST),
        fixed("Kwanzaa Begins", 26, "Dec", FIXED),
        fixed("New Year's Eve", 31, "Dec", FIXED),
    ] + easter([34, 36, 38, 40]) + seasons()


def australasia():
    return [
        fixed("New Year's Day", 1, "Jan", PUBLIC, NEXT_MONDAY),
        fixed("Australia Day", 26, "Jan", PUBLIC, NEXT_MONDAY),
        fixed("Waitangi Day (NZ)", 6, "Feb", PUBLIC, NEXT_MONDAY),
        chinese_new_year(),
        fixed("Valentine's Day", 14, "Feb", FIXED),
        weekday_rule("Labour Day (Victoria)", 2, "Mon", "Mar", PUBLIC),
        fixed("St Patrick's Day", 17, "Mar", FIXED),
        weekday_rule("Daylight Saving Ends (Australia, NZ)", 1, "Sun", "Apr", FIXED),
        passover(),
        fixed("ANZAC Day", 25, "Apr", PUBLIC),
        weekday_rule("Mother's Day", 2, "Sun", "May", FIXED),
        weekday_rule("King's Birthday (NZ)", 1, "Mon", "Jun", PUBLIC),
        weekday_rule("King's Birthday (Australia)", 2, "Mon", "Jun", PUBLIC),
        weekday_rule("Father's Day", 1, "Sun", "Sep", FIXED),
        weekday_rule("Daylight Saving Begins (NZ)", "last", "Sun", "Sep", FIXED),
        weekday_rule("Daylight Saving Begins (Australia)", 1, "Sun", "Oct", FIXED),
        weekday_rule("Labour Day (NSW, ACT, SA)", 1, "Mon", "Oct", PUBLIC),
        weekday_rule("Labour Day (NZ)", 4, "Mon", "Oct", PUBLIC),
        fixed("Halloween", 31, "Oct", FIXED),
        weekday_rule("Melbourne Cup Day", 1, "Tue", "Nov", SPORTS),
        fixed("Remembrance Day", 11, "Nov", ANNIVERSARY),
        computed("Advent Sunday", 51, RELIGIOUS),
        fixed("Christmas Eve", 24, "Dec", RELIGIOUS),
        fixed("Christmas Day", 25, "Dec", PUBLIC),
        fixed("Boxing Day", 26, "Dec", PUBLIC),
        fixed("New Year's Eve", 31, "Dec", FIXED),
    ] + easter([34, 36, 38, 39, 40, 41], names={39: "Easter Saturday"}) + seasons()


def europe():
    return [
        fixed("New Year's Day", 1, "Jan", PUBLIC),
        fixed("Epiphany", 6, "Jan", RELIGIOUS),
        fixed("Candlemas", 2, "Feb", RELIGIOUS),
        chinese_new_year(),
        fixed("Valentine's Day", 14, "Feb", FIXED),
        computed("Carnival (Shrove Tuesday)", 54, FIXED),
        fixed("International Women's Day", 8, "Mar", FIXED),
        weekday_rule("European Summer Time Begins", "last", "Sun", "Mar", FIXED),
        passover(),
        fixed("Walpurgis Night", 30, "Apr", FIXED),
        fixed("May Day (Labour Day)", 1, "May", PUBLIC),
        fixed("Victory in Europe Day", 8, "May", ANNIVERSARY),
        fixed("Europe Day", 9, "May", FIXED),
        weekday_rule("Mother's Day", 2, "Sun", "May", FIXED),
        fixed("Midsummer Day (St John's Day)", 24, "Jun", RELIGIOUS),
        fixed("Bastille Day (France)", 14, "Jul", PUBLIC),
        fixed("Assumption of Mary", 15, "Aug", RELIGIOUS),
        fixed("German Unity Day", 3, "Oct", PUBLIC),
        weekday_rule("European Summer Time Ends", "last", "Sun", "Oct", FIXED),
        fixed("All Saints' Day", 1, "Nov", RELIGIOUS),
        fixed("All Souls' Day", 2, "Nov", RELIGIOUS),
        fixed("Armistice Day", 11, "Nov", ANNIVERSARY),
        computed("First Sunday of Advent", 51, RELIGIOUS),
        fixed("St Nicholas Day", 6, "Dec", RELIGIOUS),
        fixed("Immaculate Conception", 8, "Dec", RELIGIOUS),
        fixed("Christmas Eve", 24, "Dec", RELIGIOUS),
        fixed("Christmas Day", 25, "Dec", PUBLIC),
        fixed("St Stephen's Day", 26, "Dec", PUBLIC),
        fixed("New Year's Eve", 31, "Dec", FIXED),
    ] + easter([34, 36, 37, 38, 40, 41, 42, 43, 44, 46]) + seasons()


def canada():
    return [
        fixed("New Year's Day", 1, "Jan", PUBLIC, NEXT_MONDAY),
        fixed("Groundhog Day", 2, "Feb", FIXED),
        chinese_new_year(),
        fixed("Valentine's Day", 14, "Feb", FIXED),
        weekday_rule("Family Day", 3, "Mon", "Feb", PUBLIC),
        weekday_rule("Daylight Saving Time Begins", 2, "Sun", "Mar", FIXED),
        fixed("St Patrick's Day", 17, "Mar", FIXED),
        fixed("April Fools' Day", 1, "Apr", FIXED),
        passover(),
        weekday_rule("Mother's Day", 2, "Sun", "May", FIXED),
        weekday_rule("Father's Day", 3, "Sun", "Jun", FIXED),
        fixed("National Indigenous Peoples Day", 21, "Jun", FIXED),
        fixed("Saint-Jean-Baptiste Day (Quebec)", 24, "Jun", PUBLIC),
        fixed("Canada Day", 1, "Jul", PUBLIC, NEXT_MONDAY),
        weekday_rule("Civic Holiday", 1, "Mon", "Aug", PUBLIC),
        weekday_rule("Labour Day", 1, "Mon", "Sep", PUBLIC),
        fixed("National Day for Truth and Reconciliation", 30, "Sep", ANNIVERSARY),
        weekday_rule("Thanksgiving Day", 2, "Mon", "Oct", PUBLIC),
        fixed("Halloween", 31, "Oct", FIXED),
        weekday_rule("Daylight Saving Time Ends", 1, "Sun", "Nov", FIXED),
        fixed("Remembrance Day", 11, "Nov", ANNIVERSARY),
        computed("First Sunday of Advent", 51, RELIGIOUS),
        fixed("Christmas Eve", 24, "Dec", RELIGIOUS),
        fixed("Christmas Day", 25, "Dec", PUBLIC),
        fixed("Boxing Day", 26, "Dec", PUBLIC),
        fixed("New Year's Eve", 31, "Dec", FIXED),
    ] + easter([34, 36, 38, 40, 41]) + seasons()


def world():
    return [
        fixed("New Year's Day", 1, "Jan", PUBLIC),
        fixed("Holocaust Remembrance Day", 27, "Jan", ANNIVERSARY),
        chinese_new_year(),
        fixed("International Mother Language Day", 21, "Feb", FIXED),
        fixed("International Women's Day", 8, "Mar", FIXED),
        fixed("World Water Day", 22, "Mar", FIXED),
        fixed("World Health Day", 7, "Apr", FIXED),
        passover(),
        fixed("Earth Day", 22, "Apr", FIXED),
        fixed("World Book Day", 23, "Apr", FIXED),
        fixed("International Workers' Day", 1, "May", PUBLIC),
        fixed("World Environment Day", 5, "Jun", FIXED),
        fixed("World Refugee Day", 20, "Jun", FIXED),
        fixed("International Literacy Day", 8, "Sep", FIXED),
        fixed("International Day of Peace", 21, "Sep", FIXED),
        fixed("World Teachers' Day", 5, "Oct", FIXED),
        fixed("World Food Day", 16, "Oct", FIXED),
        fixed("United Nations Day", 24, "Oct", FIXED),
        fixed("World AIDS Day", 1, "Dec", FIXED),
        fixed("Human Rights Day", 10, "Dec", FIXED),
        computed("First Sunday of Advent", 51, RELIGIOUS),
        fixed("Christmas Day", 25, "Dec", RELIGIOUS),
        fixed("New Year's Eve", 31, "Dec", FIXED),
    ] + easter([34, 38, 40, 43]) + seasons()


SCHEMES = [great_britain, usa, australasia, europe, canada, world]
SLOTS = 10
MAX_ACTIVE = 50


def v6_extra_events():
    """The 21 events that the upgrade of a previous-generation scheme appends.
    Inactive, so that an upgraded scheme keeps its active events within the
    table's fifty; the user ticks those wanted on the Event Editor page."""
    return [
        fixed("World Braille Day", 4, "Jan", FIXED, active=False),
        fixed("Holocaust Memorial Day", 27, "Jan", FIXED, active=False),
        fixed("World Wetlands Day", 2, "Feb", FIXED, active=False),
        fixed("World Cancer Day", 4, "Feb", FIXED, active=False),
        fixed("International Women's Day", 8, "Mar", FIXED, active=False),
        fixed("World Water Day", 22, "Mar", FIXED, active=False),
        fixed("World Health Day", 7, "Apr", FIXED, active=False),
        fixed("Earth Day", 22, "Apr", FIXED, active=False),
        fixed("World Book Day", 23, "Apr", FIXED, active=False),
        fixed("International Workers' Day", 1, "May", FIXED, active=False),
        fixed("Europe Day", 9, "May", FIXED, active=False),
        fixed("World Environment Day", 5, "Jun", FIXED, active=False),
        fixed("World Oceans Day", 8, "Jun", FIXED, active=False),
        fixed("World Population Day", 11, "Jul", FIXED, active=False),
        fixed("International Literacy Day", 8, "Sep", FIXED, active=False),
        fixed("International Day of Peace", 21, "Sep", FIXED, active=False),
        fixed("World Teachers' Day", 5, "Oct", FIXED, active=False),
        fixed("World Food Day", 16, "Oct", FIXED, active=False),
        fixed("United Nations Day", 24, "Oct", FIXED, active=False),
        fixed("World Science Day", 10, "Nov", FIXED, active=False),
        fixed("Human Rights Day", 10, "Dec", FIXED, active=False),
    ]


def sort_by_name(entries):
    # The program keeps its tables in name order, bytes compared (capitals first).
    return sorted(entries, key=lambda e: e[0].encode("cp1252"))


def scheme_lines(entries):
    lines = ["7.00", str(len(entries)), ""]
    for e in entries:
        assert len(e) == 11
        lines += e + [""]
    return lines


def generate(data):
    summary = []
    for slot in range(1, SLOTS + 1):
        entries = sort_by_name(SCHEMES[slot - 1]()) if slot <= len(SCHEMES) else []
        names = [e[0] for e in entries]
        assert len(names) == len(set(names)), "duplicate names in scheme %d" % slot
        active = sum(e[6] == "True" for e in entries)
        assert active <= MAX_ACTIVE, "scheme %d has %d active events" % (slot, active)
        write_lines(os.path.join(data, "Data", "Scheme6%02d.TXT" % slot), scheme_lines(entries))
        summary.append("Scheme6%02d.TXT: %d events, %d active" % (slot, len(entries), active))
    # The entry layout without the header lines: the upgrade appends the entries.
    extra = sort_by_name(v6_extra_events())
    assert len(extra) == 21
    write_lines(os.path.join(data, "Data", "v6 Extra Events.TXT"), scheme_lines(extra)[3:])
    summary.append("v6 Extra Events.TXT: %d events" % len(extra))
    return summary
