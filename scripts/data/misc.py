"""The remaining text files of the program folder, written for this project:
the tips, the empty contacts list and 2010 diary, the diary-years folder and the
list of news feeds."""

import os

from common import write_bytes, write_lines

TIPS = [
    "Pick any date in the date box of the Calendar page to see it in the Gregorian, Julian and Jewish calendars, with its day of the year, week number and year in Roman numerals.",
    "Press Today on the Calendar page to come back to today's date.",
    "Closing the main window only hides it: Veltrano keeps running beside the clock until you choose Exit from its tray menu.",
    "Tick \"One Click To Open\" on the Options page to open Veltrano with a single click on its tray icon.",
    "Changes on the Options page are kept when you press \"Save Settings\".",
    "Hold down the left Shift key while Veltrano starts to stop the start and to switch off \"Run at Startup\".",
    "Hold down the left Ctrl key while Veltrano starts to restore every factory setting from the Backups folder.",
    "Hold down the right Ctrl key while Veltrano starts to restore your memorised and user-defined locations.",
    "The On This Day page shows events and birthdays of the picked day. You can edit the text and press Save; Restore brings back the text from before your first Save.",
    "Press \"Q\" on the On This Day page to open the quotation editor: step through the quotations, search them by author or type, and add or delete your own.",
    "Click the quotation under the month grid of the Calendar page to see another quotation picked at random.",
    "Press the right mouse button on the Save button of the quotation editor to export every quotation to the file QUOTES.TXT in the Diagnostics folder.",
    "The Location page lists cities of nine regions with their time zones and daylight-saving rules. \"Store\" adds the shown city to your eight favourites and \"Use\" makes it your home.",
    "Add places of your own with \"New\" on the Location page; the coloured boxes of the dialog fill in the UK and European, US and Canadian, and Australian daylight-saving rules.",
    "The Clocks page shows the time at your eight favourite places. Click a clock face to compare that place with your home.",
    "Tick \"Degrees° Minutes'\" to see latitudes and longitudes in degrees and minutes instead of decimal degrees.",
    "The Event Editor page keeps up to ten events schemes. Tick up to 50 events of a scheme to show them in the day view and on the Events page.",
    "An event can fall on a fixed date, on a weekday of a month such as the last Monday of May, or on a date Veltrano works out for each year, such as Easter Sunday, the equinoxes or Chinese New Year.",
    "A fixed-date event that falls on a weekend can move to the previous Friday, the next Monday or Tuesday, or the closest working day.",
    "Veltrano starts with the Great Britain events scheme. Choose the U.S.A., Australasia, Europe, Canada or World scheme on the Event Editor page.",
    "Tick \"Show Saints\" on the Options page to see the saint of the day beside the day's event.",
    "Each of the four alarm slots can ring once on a date, once at a date and time, or every day at a set time, each with its own sound and note.",
    "A timed alarm that rings can be snoozed for 5 or 10 minutes.",
    "Choose a chime on the Options page to hear it at the top of every hour; \"Random Chime\" plays a different one each time.",
    "The Moon Phases page shows the Moon's phase and how much of it is lit for the picked date.",
    "The Astronomy page shows sunrise, sunset, twilight, moonrise, moonset, eclipses and the star sign for your home location.",
    "Tick \"Real-Time Astronomy\" to keep the sun and moon data of the day view up to date minute by minute.",
    "The Sundial page draws the globe with day and night; press 2D/3D to switch between a flat map and a sphere.",
    "The Planets page shows where the planets stand for any date and time.",
    "The Reports page prints calendars, planners, moon phases and diaries through a print preview. \"Save Margins\" keeps the margins and font of each report.",
    "The Mini-View page shows the months of the Julian calendar back to the year 1, and the month of the Gregorian reform.",
    "Tick \"AD 1752 Changeover\" to see the British calendar reform of September 1752 instead of the reform of October 1582.",
    "The Convert page converts units and currencies. The euro rates are brought up to date each time Veltrano goes online.",
    "The Contacts page keeps up to 150 contacts. Click the line about dialling codes to see the international dialling codes of 221 countries.",
    "The diary keeps a note for every day from 2000 to 2150. Choose \"Daily Diary\" or \"Weekly Diary\" in the mini-calendar list of the Options page.",
    "The RSS page reads the headlines of 26 news feeds; click a headline to open its story in your web browser.",
    "The Atomic Clock window compares your PC clock with a time server on the Internet.",
    "Every 21st start Veltrano offers to back your data up. Tick \"Automatic Backups\" to back it up without being asked.",
    "The desk clock floats on your desktop in six styles, from a small clock to the times of all eight favourite places.",
    "Choose a calendar font and size on the Options page and press \"Save Scheme\" to keep up to ten looks.",
    "Click the coloured bands of the Calendar page to change their colours: the right mouse button chooses the background, the left one the text.",
    "Three nature packs give the Calendar page a picture for every month; choose one on the Options page.",
    "Click the \"Calendar Image\" picture on the Options page to show a picture of your own instead of the month picture.",
    "Tick \"Show Quotations\" to see a quotation in the day view of the Calendar page.",
    "The Help page shows the version of Veltrano and the date of your last backup.",
]

# Feed list of the RSS page: name, description, address of an RSS 2.0 document.
FEEDS = [
    ("BBC News - Top Stories", "The latest stories from the home page of BBC News.",
     "https://feeds.bbci.co.uk/news/rss.xml"),
    ("BBC News - World", "International news from BBC News.",
     "https://feeds.bbci.co.uk/news/world/rss.xml"),
    ("BBC News - UK", "News from across the United Kingdom.",
     "https://feeds.bbci.co.uk/news/uk/rss.xml"),
    ("BBC News - Business", "Business and economic news from BBC News.",
     "https://feeds.bbci.co.uk/news/business/rss.xml"),
    ("BBC News - Science and Environment", "Science and environment news from BBC News.",
     "https://feeds.bbci.co.uk/news/science_and_environment/rss.xml"),
    ("BBC News - Technology", "Technology news from BBC News.",
     "https://feeds.bbci.co.uk/news/technology/rss.xml"),
    ("BBC News - Health", "Health news from BBC News.",
     "https://feeds.bbci.co.uk/news/health/rss.xml"),
    ("BBC News - Entertainment and Arts", "Entertainment and arts news from BBC News.",
     "https://feeds.bbci.co.uk/news/entertainment_and_arts/rss.xml"),
    ("BBC Sport", "Sport news and results from BBC Sport.",
     "https://feeds.bbci.co.uk/sport/rss.xml"),
    ("The Guardian - World", "World news from The Guardian.",
     "https://www.theguardian.com/world/rss"),
    ("The Guardian - Science", "Science news from The Guardian.",
     "https://www.theguardian.com/science/rss"),
    ("NPR News", "News headlines from National Public Radio.",
     "https://feeds.npr.org/1001/rss.xml"),
    ("New York Times - Home Page", "Top stories from The New York Times.",
     "https://rss.nytimes.com/services/xml/rss/nyt/HomePage.xml"),
    ("New York Times - World", "World news from The New York Times.",
     "https://rss.nytimes.com/services/xml/rss/nyt/World.xml"),
    ("New York Times - Science", "Science news from The New York Times.",
     "https://rss.nytimes.com/services/xml/rss/nyt/Science.xml"),
    ("CBC News - Top Stories", "Top stories from CBC News, Canada.",
     "https://www.cbc.ca/webfeed/rss/rss-topstories"),
    ("RNZ - New Zealand News", "National news from Radio New Zealand.",
     "https://www.rnz.co.nz/rss/national.xml"),
    ("Al Jazeera", "News from Al Jazeera English.",
     "https://www.aljazeera.com/xml/rss/all.xml"),
    ("France 24", "International news from France 24 in English.",
     "https://www.france24.com/en/rss"),
    ("NASA News", "News releases of NASA.",
     "https://www.nasa.gov/news-release/feed/"),
    ("Sky & Telescope", "Astronomy news and observing guides.",
     "https://skyandtelescope.org/feed/"),
    ("Space.com", "News about space, astronomy and spaceflight.",
     "https://www.space.com/feeds/all"),
    ("Universe Today", "Space and astronomy news.",
     "https://www.universetoday.com/feed/"),
    ("ScienceDaily - Top News", "Top science news from ScienceDaily.",
     "https://www.sciencedaily.com/rss/top.xml"),
    ("Phys.org - Space News", "Space and astronomy news from Phys.org.",
     "https://phys.org/rss-feed/space-news/"),
    ("Ars Technica", "Technology news and analysis.",
     "https://feeds.arstechnica.com/arstechnica/index"),
]

DIARY_DAYS = 366


def generate(data):
    # The tips lie beside the executable, which is the staged program folder.
    assert all("\n" not in t and "\r" not in t for t in TIPS)
    write_lines(os.path.join(data, "TIPS.TXT"), TIPS)
    write_lines(os.path.join(data, "Data", "CONTACTS.TXT"), ["0", ""])
    write_lines(os.path.join(data, "Data", "DIARY_2010.TXT"), [""] * DIARY_DAYS)
    # The program writes the year files into this folder but never creates it.
    write_bytes(os.path.join(data, "Data", "DIARIES", ".keep"), b"")
    assert len(FEEDS) == 26
    lines = []
    for name, description, address in FEEDS:
        lines += [name, description, address, ""]
    write_lines(os.path.join(data, "Data", "BLOGS.TXT"), lines)
    return ["TIPS.TXT: %d tips" % len(TIPS), "BLOGS.TXT: %d feeds" % len(FEEDS),
            "CONTACTS.TXT, DIARY_2010.TXT, DIARIES"]
