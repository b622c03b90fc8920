#!/usr/bin/python3
"""Writes the reference tables of the events tests (tests/data/events/).

Run with Debian's Python and its packages:
    apt-get install python3-convertdate python3-lunardate
    /usr/bin/python3 scripts/events/gen_references.py
"""
import os

from convertdate import hebrew
from lunardate import LunarDate

OUT = os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'data', 'events')


def main():
    os.makedirs(OUT, exist_ok=True)
    # 1 Tishri of every Jewish year whose days touch 1900..2100; the year length is
    # the gap to the next row, and with it every month length.
    with open(os.path.join(OUT, 'jewish_new_years.tsv'), 'w') as f:
        f.write('# jewish_year\tgregorian_date_of_1_tishri\n')
        for j in range(5660, 5863):
            y, m, d = hebrew.to_gregorian(j, 7, 1)
            f.write(f'{j}\t{y:04d}-{m:02d}-{d:02d}\n')
    with open(os.path.join(OUT, 'chinese_new_years.tsv'), 'w') as f:
        f.write('# gregorian_year\tdate_of_the_first_day_of_the_first_month\n')
        for y in range(1900, 2100):
            s = LunarDate(y, 1, 1).toSolarDate()
            f.write(f'{y}\t{s.year:04d}-{s.month:02d}-{s.day:02d}\n')


if __name__ == '__main__':
    main()
