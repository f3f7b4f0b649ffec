"""Writes the "people" fixture workbook with openpyxl. openpyxl stores formulas without cached
values and writes no rich text, so those cells read differently from the other producers'."""
import sys

import openpyxl

workbook = openpyxl.Workbook()
people = workbook.active
people.title = "People"
people.append(["Name", "Age", "Active", "Total", "Note"])
people.append(["Anna M\u00fcller", 42, True, "=B2*2", "x < y & z"])
people.append(["Bob", 7.5, False, "=B3*2", "bold plain"])
people.append([None, 0, None, '="a"&"b"', "  spaced  "])
second = workbook.create_sheet("Zweites Blatt")
second["A1"] = "only"
second["C3"] = "far"
workbook.save(sys.argv[1])
