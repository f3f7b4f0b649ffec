#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Reference for the whole-job benchmark: the same anonymisation with pandas.

usage: reference_pandas.py IN.csv OUT.csv COLUMNS   (COLUMNS like B,C,D,E; header row kept)
Every cell is read as text (no NA conversion), each chosen column is mapped value by value
through one shared consistent mapping, and the result is written as UTF-8 with BOM, ';', CR LF.
"""
import os
import sys

import pandas as pd

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from reference_common import Anonymizer, column_indices  # noqa: E402


def main():
    source, destination, letters = sys.argv[1:4]
    frame = pd.read_csv(source, sep=";", dtype=str, keep_default_na=False,
                        encoding="utf-8-sig")
    anonymizer = Anonymizer()
    for c in column_indices(letters):
        column = frame.iloc[:, c]
        # One replacement per distinct value, then a vectorised lookup.
        mapping = {value: anonymizer.value(value) for value in column.unique()}
        anonymizer.replaced += int((column != "").sum())
        frame.iloc[:, c] = column.map(mapping)
    frame.to_csv(destination, sep=";", index=False, encoding="utf-8-sig",
                 lineterminator="\r\n")
    print(anonymizer.replaced)


if __name__ == "__main__":
    main()
