# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Reads the first sheet of a workbook with openpyxl in read-only mode, every row as values:
the reference for our reader. Usage: xlsx_read_openpyxl.py BOOK.xlsx"""
import sys

import openpyxl

workbook = openpyxl.load_workbook(sys.argv[1], read_only=True)
rows = 0
for row in workbook.worksheets[0].iter_rows(values_only=True):
    rows += 1
workbook.close()
print(f"openpyxl rows: {rows}")
