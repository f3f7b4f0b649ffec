#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Writes the small files in this folder: files named like tables that hold no text, text files
in encodings whose bytes include NUL, which must still be read, and a table with a cell longer
than a workbook cell can hold.

    /usr/bin/python3 tests/data/csv/make_fixtures.py
"""

import gzip
import io
import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    table = "Name;Stadt\r\nJürgen;Köln\r\nZoë;Zürich\r\n"
    # A workbook or archive saved under a table's name: a ZIP package.
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("people.csv", date_time=(2026, 1, 2, 0, 0, 0)), table)
    write("zip_named_csv.csv", archive.getvalue())
    # A compressed export that lost its .gz.
    write("gzip_named_csv.csv", gzip.compress(table.encode("utf-8"), mtime=0))
    # A binary file with NUL bytes and no known signature.
    write("nul_bytes.txt", b"Name;Stadt\r\n" + bytes(range(0, 64)) * 4)
    # A cell longer than spreadsheet programs keep in one cell (32 767 characters): B2.
    write("long_cell.csv", ("Name;Note\r\nAnna;" + "x" * 32768 + "\r\nBen;short\r\n").encode())
    # Real text whose encoding has NUL bytes: UTF-16 with its byte-order mark, both orders.
    write("utf16le.csv", b"\xff\xfe" + table.encode("utf-16-le"))
    write("utf16be.tsv", b"\xfe\xff" + table.replace(";", "\t").encode("utf-16-be"))


if __name__ == "__main__":
    main()
