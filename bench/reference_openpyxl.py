#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Reference for the whole-job benchmark: the same anonymisation of a workbook with openpyxl.

usage: reference_openpyxl.py IN.xlsx OUT.xlsx COLUMNS   (COLUMNS like B,C,D,E; header kept)
Reads the first sheet in read-only mode and writes a one-sheet workbook of the same name in
write-only mode (the fastest modes openpyxl has). Anonymised cells are written as text.
"""
import os
import sys

from openpyxl import Workbook, load_workbook

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_common import Anonymizer, column_indices  # noqa: E402


def main():
    source, destination, letters = sys.argv[1:4]
    columns = column_indices(letters)
    anonymizer = Anonymizer()
    book = load_workbook(source, read_only=True)
    sheet = book.worksheets[0]
    out_book = Workbook(write_only=True)
    out_sheet = out_book.create_sheet(sheet.title)
    first = True
    for values in sheet.iter_rows(values_only=True):
        row = list(values)
        if not first:
            for c in columns:
                if c < len(row) and row[c] is not None and row[c] != "":
                    row[c] = anonymizer.value(str(row[c]))
                    anonymizer.replaced += 1
        first = False
        out_sheet.append(row)
    out_book.save(destination)
    book.close()
    print(anonymizer.replaced)


if __name__ == "__main__":
    main()
