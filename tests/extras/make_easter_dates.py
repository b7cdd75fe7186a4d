#!/usr/bin/env python3
"""Writes the Easter dates the calendar tests expect, computed by python3-dateutil.

  make_easter_dates.py > easter_dates.tsv      writes the table
  make_easter_dates.py --check easter_dates.tsv  fails when the stored table differs
"""
import sys

from dateutil.easter import EASTER_ORTHODOX, EASTER_WESTERN, easter

FIRST_YEAR, LAST_YEAR = 1900, 2100


def table():
    lines = ["# year\tOrthodox Easter\tCatholic Easter"]
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        orthodox = easter(year, EASTER_ORTHODOX).isoformat()
        western = easter(year, EASTER_WESTERN).isoformat()
        lines.append(f"{year}\t{orthodox}\t{western}")
    return "\n".join(lines) + "\n"


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        with open(argv[2], encoding="ascii") as stored:
            if stored.read() != table():
                print(f"{argv[2]} differs from dateutil's dates; regenerate it", file=sys.stderr)
                return 1
        return 0
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    sys.stdout.write(table())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
