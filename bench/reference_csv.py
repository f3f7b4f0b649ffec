#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Reference for the whole-job benchmark: the same anonymisation with the csv module.

usage: reference_csv.py IN.csv OUT.csv COLUMNS   (COLUMNS like B,C,D,E; header row kept)
Reads ';'-delimited UTF-8, writes UTF-8 with BOM, ';', CR LF, minimal quoting.
"""
import csv
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_common import Anonymizer, column_indices  # noqa: E402


def main():
    source, destination, letters = sys.argv[1:4]
    columns = column_indices(letters)
    anonymizer = Anonymizer()
    with open(source, newline="", encoding="utf-8-sig") as inp, \
            open(destination, "w", newline="", encoding="utf-8-sig") as out:
        reader = csv.reader(inp, delimiter=";")
        writer = csv.writer(out, delimiter=";", lineterminator="\r\n")
        writer.writerow(next(reader))
        for row in reader:
            for c in columns:
                if c < len(row) and row[c]:
                    row[c] = anonymizer.value(row[c])
                    anonymizer.replaced += 1
            writer.writerow(row)
    print(anonymizer.replaced)


if __name__ == "__main__":
    main()
