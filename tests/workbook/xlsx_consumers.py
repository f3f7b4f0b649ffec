#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Checks workbooks written by our XLSX writer with independent readers.

usage: xlsx_consumers.py FOLDER

FOLDER holds NAME.xlsx files, each with NAME.expect beside it (written by the C++ test):
    sheet <hex of the sheet name>
    header 0|1
    rows <number of table rows>
    cell <row> <column> n|s|b|d <hex of the text>  (zero-based; one line per non-empty cell)
  n a number, s a text, b a truth value (text 1 or 0), d a date, date-time or time (its ISO 8601
  text: 2010-01-01, 2010-01-01 08:30:00 or 08:30:00)

For every workbook:
  - Python's zipfile: the six parts, in their order, and nothing else;
  - openpyxl: sheet name, every cell's value and type (numbers as numbers, the rest as text,
    with the _xHHHH_ escapes openpyxl leaves undecoded decoded here),
    no other cells, header row bold and frozen at A2 (and nothing bold or frozen otherwise);
  - LibreOffice headless, all workbooks in one conversion to CSV with text cells quoted: the
    same cell texts, numbers unquoted and equal in value.

Exit status: 0 all good, 1 a check failed, 77 a tool is missing.
"""

import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

PARTS = [
    "[Content_Types].xml",
    "_rels/.rels",
    "xl/workbook.xml",
    "xl/_rels/workbook.xml.rels",
    "xl/styles.xml",
    "xl/worksheets/sheet1.xml",
]

failures = []


def fail(workbook, message):
    failures.append(f"{workbook}: {message}")


def read_expectation(path):
    sheet, header, rows, cells = None, False, 0, {}
    with open(path, encoding="ascii") as f:
        for line in f:
            fields = line.split()
            if fields[0] == "sheet":
                sheet = bytes.fromhex(fields[1] if len(fields) > 1 else "").decode("utf-8")
            elif fields[0] == "header":
                header = fields[1] == "1"
            elif fields[0] == "rows":
                rows = int(fields[1])
            elif fields[0] == "cell":
                text = bytes.fromhex(fields[4] if len(fields) > 4 else "").decode("utf-8")
                cells[(int(fields[1]), int(fields[2]))] = (fields[3], text)
    return sheet, header, rows, cells


def unescape_cell_text(value):
    """Decodes the _xHHHH_ escapes of string items, which openpyxl leaves as they are written
    (LibreOffice decodes them). A pair of escaped surrogates is one character."""
    units = re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), value)
    return units.encode("utf-16", "surrogatepass").decode("utf-16")


def iso_of(value, like):
    """The ISO 8601 text of a date, date-time or time value, in the form of `like`."""
    import datetime
    if isinstance(value, datetime.datetime):
        if len(like) == 10:
            return value.date().isoformat()
        if len(like) == 8:
            return value.time().isoformat()
        return value.strftime("%Y-%m-%d %H:%M:%S")
    if isinstance(value, (datetime.date, datetime.time)):
        return value.isoformat()
    return repr(value)


def check_zip(name, path):
    with zipfile.ZipFile(path) as archive:
        names = [info.filename for info in archive.infolist()]
        if names != PARTS:
            fail(name, f"zip entries {names}")
        bad = archive.testzip()
        if bad is not None:
            fail(name, f"zip entry {bad} fails its CRC")


def check_openpyxl(name, path, sheet, header, rows, cells):
    import openpyxl

    workbook = openpyxl.load_workbook(path)
    if workbook.sheetnames != [sheet]:
        fail(name, f"openpyxl sheet names {workbook.sheetnames!r}, expected [{sheet!r}]")
    ws = workbook.worksheets[0]
    seen = set()
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            key = (cell.row - 1, cell.column - 1)
            seen.add(key)
            if key not in cells:
                fail(name, f"openpyxl: unexpected cell {cell.coordinate} = {cell.value!r}")
                continue
            kind, text = cells[key]
            if kind == "b":
                if not isinstance(cell.value, bool) or cell.value != (text == "1"):
                    fail(name, f"openpyxl: {cell.coordinate} {cell.value!r} is not {text == '1'}")
            elif kind == "d":
                if iso_of(cell.value, text) != text:
                    fail(name, f"openpyxl: {cell.coordinate} {cell.value!r} is not the date {text}")
            elif kind == "n":
                if not isinstance(cell.value, (int, float)) or isinstance(cell.value, bool):
                    fail(name, f"openpyxl: {cell.coordinate} {cell.value!r} is not a number")
                elif float(cell.value) != float(text):
                    fail(name, f"openpyxl: {cell.coordinate} {cell.value!r} != {text}")
            else:
                if cell.data_type != "s" or unescape_cell_text(cell.value) != text:
                    fail(name, f"openpyxl: {cell.coordinate} {cell.value!r} ({cell.data_type}), "
                               f"expected text {text!r}")
            bold = bool(cell.font and cell.font.b)
            if bold != (header and key[0] == 0):
                fail(name, f"openpyxl: {cell.coordinate} bold is {bold}")
    for key in cells.keys() - seen:
        fail(name, f"openpyxl: cell {key} missing")
    frozen = "A2" if header and rows > 0 else None
    if ws.freeze_panes != frozen:
        fail(name, f"openpyxl: freeze panes {ws.freeze_panes!r}, expected {frozen!r}")


def parse_csv(text):
    """Rows of (field, quoted) pairs; RFC 4180 as LibreOffice writes it."""
    rows, row, field, quoted, i = [], [], [], False, 0
    in_quotes = False
    while i < len(text):
        c = text[i]
        if in_quotes:
            if c == '"':
                if i + 1 < len(text) and text[i + 1] == '"':
                    field.append('"')
                    i += 1
                else:
                    in_quotes = False
            else:
                field.append(c)
        elif c == '"':
            in_quotes, quoted = True, True
        elif c == ",":
            row.append(("".join(field), quoted))
            field, quoted = [], False
        elif c == "\n" or c == "\r":
            if c == "\r" and i + 1 < len(text) and text[i + 1] == "\n":
                i += 1
            row.append(("".join(field), quoted))
            rows.append(row)
            row, field, quoted = [], [], False
        else:
            field.append(c)
        i += 1
    if field or row or quoted:
        row.append(("".join(field), quoted))
        rows.append(row)
    return rows


def check_libreoffice(names, folder, expectations):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        print("LibreOffice (soffice) is missing: apt-get install libreoffice-calc-nogui")
        sys.exit(77)
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "out")
        command = [
            soffice, "--headless", f"-env:UserInstallation=file://{scratch}/profile",
            # comma, double quote, UTF-8, -, -, -, quote every text cell
            "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true",
            "--outdir", out,
        ] + [os.path.join(folder, n + ".xlsx") for n in names]
        result = subprocess.run(command, capture_output=True, text=True, timeout=300)
        for name in names:
            cells = expectations[name][3]
            csv_path = os.path.join(out, name + ".csv")
            if not os.path.exists(csv_path):
                fail(name, f"LibreOffice made no CSV: {result.stdout} {result.stderr}")
                continue
            with open(csv_path, encoding="utf-8", newline="") as f:
                rows = parse_csv(f.read())
            seen = set()
            for r, row in enumerate(rows):
                for c, (value, quoted) in enumerate(row):
                    if value == "" and not quoted:
                        continue
                    seen.add((r, c))
                    if (r, c) not in cells:
                        fail(name, f"LibreOffice: unexpected cell {(r, c)} = {value!r}")
                        continue
                    kind, text = cells[(r, c)]
                    # LibreOffice holds a line break in a cell as a paragraph break, so CR LF and
                    # CR come out as LF whatever the file says (openpyxl sees them as written).
                    text = text.replace("\r\n", "\n").replace("\r", "\n")
                    if kind == "b":
                        if quoted or value != ("TRUE" if text == "1" else "FALSE"):
                            fail(name, f"LibreOffice: {(r, c)} {value!r} (quoted: {quoted}), "
                                       f"expected the truth value {text}")
                    elif kind == "d":
                        if quoted or value != text:
                            fail(name, f"LibreOffice: {(r, c)} {value!r} (quoted: {quoted}), "
                                       f"expected the date {text}")
                    elif kind == "n":
                        if quoted:
                            fail(name, f"LibreOffice: {(r, c)} {value!r} is text, not a number")
                        elif not math.isclose(float(value), float(text), rel_tol=1e-14):
                            fail(name, f"LibreOffice: {(r, c)} {value!r} != {text}")
                    elif not quoted or value != text:
                        fail(name, f"LibreOffice: {(r, c)} {value!r} (quoted: {quoted}), "
                                   f"expected text {text!r}")
            for key in cells.keys() - seen:
                fail(name, f"LibreOffice: cell {key} missing")


def main():
    folder = sys.argv[1]
    try:
        import openpyxl  # noqa: F401
    except ImportError:
        print("openpyxl is missing: apt-get install python3-openpyxl")
        sys.exit(77)
    names = sorted(f[: -len(".xlsx")] for f in os.listdir(folder) if f.endswith(".xlsx"))
    if not names:
        print("no workbooks to check")
        sys.exit(1)
    expectations = {}
    for name in names:
        path = os.path.join(folder, name + ".xlsx")
        expectations[name] = read_expectation(os.path.join(folder, name + ".expect"))
        check_zip(name, path)
        check_openpyxl(name, path, *expectations[name])
    check_libreoffice(names, folder, expectations)
    for failure in failures:
        print(failure)
    print(f"{len(names)} workbooks checked, {len(failures)} problems")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
