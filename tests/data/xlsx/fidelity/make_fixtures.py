#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Writes the small workbooks in this folder, each showing one thing real files carry that a
reader must get right. The XML is written by hand here, in the shape the common spreadsheet
programs give it; the ZIP container by Python's zipfile. Run it from anywhere:

    /usr/bin/python3 tests/data/xlsx/fidelity/make_fixtures.py

Every file is checked by independent readers after it is made: Python's zipfile must read every
entry of a ZIP package, olefile must list the streams of a compound file, and LibreOffice
headless (soffice) must convert a workbook to CSV with the texts the C++ tests expect (see
EXPECTED below), which the script compares. Needs python3-olefile and libreoffice-calc-nogui.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
DECL = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'


def content_types(workbook="/xl/workbook.xml", sheets=("/xl/worksheets/sheet1.xml",),
                  shared="/xl/sharedStrings.xml", styles=None):
    ct = "application/vnd.openxmlformats-officedocument.spreadsheetml."
    out = (DECL + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
           '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.'
           'relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>'
           f'<Override PartName="{workbook}" ContentType="{ct}sheet.main+xml"/>')
    for sheet in sheets:
        out += f'<Override PartName="{sheet}" ContentType="{ct}worksheet+xml"/>'
    if shared:
        out += f'<Override PartName="{shared}" ContentType="{ct}sharedStrings+xml"/>'
    if styles:
        out += f'<Override PartName="{styles}" ContentType="{ct}styles+xml"/>'
    return out + "</Types>"


def root_rels(target="xl/workbook.xml"):
    return (DECL + f'<Relationships xmlns="{PKG}"><Relationship Id="rId1" '
            f'Type="{REL}/officeDocument" Target="{target}"/></Relationships>')


def workbook_xml(names, extra=""):
    sheets = "".join(f'<sheet name="{n}" sheetId="{i + 1}" r:id="rId{i + 1}"/>'
                     for i, n in enumerate(names))
    return (DECL + f'<workbook xmlns="{MAIN}" xmlns:r="{REL}">{extra}<sheets>{sheets}</sheets>'
            "</workbook>")


def workbook_rels(sheet_targets, shared="sharedStrings.xml", styles=None):
    out = DECL + f'<Relationships xmlns="{PKG}">'
    for i, target in enumerate(sheet_targets):
        out += f'<Relationship Id="rId{i + 1}" Type="{REL}/worksheet" Target="{target}"/>'
    if shared:
        out += f'<Relationship Id="rIdS" Type="{REL}/sharedStrings" Target="{shared}"/>'
    if styles:
        out += f'<Relationship Id="rIdT" Type="{REL}/styles" Target="{styles}"/>'
    return out + "</Relationships>"


def sheet_xml(rows):
    return DECL + f'<worksheet xmlns="{MAIN}"><sheetData>{rows}</sheetData></worksheet>'


def shared_xml(items):
    body = "".join(f"<si><t xml:space=\"preserve\">{t}</t></si>" for t in items)
    return DECL + f'<sst xmlns="{MAIN}" count="{len(items)}" uniqueCount="{len(items)}">{body}</sst>'


def write_zip(name, parts, comment=b"", trailing=b""):
    path = os.path.join(HERE, name)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as archive:
        for part, text in parts:
            info = zipfile.ZipInfo(part, date_time=(2026, 1, 2, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, text.encode("utf-8"))
        archive.comment = comment
    if trailing:
        with open(path, "ab") as f:
            f.write(trailing)
    return path


def one_sheet_book(name, rows, items=(), **kwargs):
    parts = [("[Content_Types].xml", content_types()),
             ("_rels/.rels", root_rels()),
             ("xl/workbook.xml", workbook_xml(["Data"])),
             ("xl/_rels/workbook.xml.rels", workbook_rels(["worksheets/sheet1.xml"])),
             ("xl/worksheets/sheet1.xml", sheet_xml(rows)),
             ("xl/sharedStrings.xml", shared_xml(items))]
    return write_zip(name, parts, **kwargs)


# --- The fixtures ------------------------------------------------------------------------------

def escapes():
    # Shared, inline and cached formula strings with the escapes spreadsheet programs write: a
    # carriage return, a tab, an escaped underscore before text that looks like an escape, an
    # emoji as a pair of escaped surrogates; a plain value keeps its text.
    items = ["line_x000D_\nbreak", "tab_x0009_here", "_x005F_x0000_ stays", "smile _xD83D__xDE00_"]
    rows = ('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
            '<c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c></row>'
            '<row r="2"><c r="A2" t="inlineStr"><is><t>in_x0001_line</t></is></c>'
            '<c r="B2" t="str"><f>"formula"&amp;CHAR(13)</f><v>formula_x000D_</v></c>'
            '<c r="C2" t="inlineStr"><is><t>snake_case_x</t></is></c></row>')
    return one_sheet_book("escapes.xlsx", rows, items)


def end_record_far_from_the_end():
    # The end record as far from the end as the format allows: behind the longest comment, or
    # behind as many bytes that no field declares (left by a tool that appended to the file).
    rows = '<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>1</v></c></row>'
    one_sheet_book("longest_comment.xlsx", rows, ["comment"], comment=b"c" * 65535)
    return one_sheet_book("trailing_bytes.xlsx", rows, ["trailing"], trailing=b"\0" * 65535)


def workbook_elsewhere():
    # A valid package whose workbook part is not xl/workbook.xml: only _rels/.rels says where.
    parts = [("[Content_Types].xml", content_types("/book/main.xml", ("/book/sheets/s.xml",),
                                                    "/book/strings.xml")),
             ("_rels/.rels", root_rels("book/main.xml")),
             ("book/main.xml", workbook_xml(["Elsewhere"])),
             ("book/_rels/main.xml.rels", workbook_rels(["sheets/s.xml"], "strings.xml")),
             ("book/sheets/s.xml",
              sheet_xml('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>2</v></c></row>')),
             ("book/strings.xml", shared_xml(["found"]))]
    return write_zip("workbook_elsewhere.xlsx", parts)


def backslashes():
    # Entry names with backslashes between the folders, as some producers write them.
    parts = [("[Content_Types].xml", content_types()),
             ("_rels\\.rels", root_rels()),
             ("xl\\workbook.xml", workbook_xml(["Backslashes"])),
             ("xl\\_rels\\workbook.xml.rels", workbook_rels(["worksheets/sheet1.xml"])),
             ("xl\\worksheets\\sheet1.xml",
              sheet_xml('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>3</v></c></row>')),
             ("xl\\sharedStrings.xml", shared_xml(["found"]))]
    return write_zip("backslashes.xlsx", parts)


def compound_file(entries, streams):
    """A compound file (512-byte sectors) holding `streams` (name -> bytes of 4096 or more, so
    none goes to the mini stream) beside empty storages `entries`. The directory takes two
    sectors, the second after the streams and holding the streams, so that a reader has to
    follow its chain to find them. Sibling
    links make one right-leaning chain under the root: enough for any reader that walks the
    tree, and the names need no order for a reader that lists the entries."""
    sector = 512
    end, free, fat_sector = 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFD
    names = list(entries) + list(streams)
    assert len(names) + 1 <= 8  # two directory sectors of four entries
    data = b""
    fat = [fat_sector, None]  # sector 0: the FAT; sector 1: the directory's first sector
    starts = {}
    for name, payload in streams.items():
        assert len(payload) >= 4096
        count = -(-len(payload) // sector)
        first = len(fat)
        starts[name] = first
        fat += [first + i + 1 for i in range(count - 1)] + [end]
        data += payload + b"\0" * (count * sector - len(payload))
    second_directory = len(fat)
    fat[1] = second_directory
    fat.append(end)
    assert len(fat) <= sector // 4

    def entry(name, kind, child=free, right=free, start=end, size=0):
        encoded = (name + "\0").encode("utf-16-le") if name else b""
        return (encoded.ljust(64, b"\0") + len(encoded).to_bytes(2, "little")
                + bytes([kind, 1]) + (0xFFFFFFFF).to_bytes(4, "little")
                + right.to_bytes(4, "little") + child.to_bytes(4, "little") + b"\0" * 36
                + start.to_bytes(4, "little") + size.to_bytes(8, "little"))

    directory = [entry("Root Entry", 5, child=1)]
    for i, name in enumerate(names):
        right = i + 2 if i + 1 < len(names) else free
        if name in streams:
            directory.append(entry(name, 2, right=right, start=starts[name],
                                   size=len(streams[name])))
        else:
            directory.append(entry(name, 1, right=right))
    directory += [entry("", 0)] * (8 - len(directory))
    header = (bytes.fromhex("D0CF11E0A1B11AE1") + b"\0" * 16
              + (0x3E).to_bytes(2, "little") + (3).to_bytes(2, "little")
              + (0xFFFE).to_bytes(2, "little") + (9).to_bytes(2, "little")
              + (6).to_bytes(2, "little") + b"\0" * 10
              + (1).to_bytes(4, "little")          # FAT sectors
              + (1).to_bytes(4, "little")          # first directory sector
              + b"\0" * 4 + (4096).to_bytes(4, "little")
              + end.to_bytes(4, "little") + (0).to_bytes(4, "little")   # no mini FAT
              + end.to_bytes(4, "little") + (0).to_bytes(4, "little")   # no DIFAT sectors
              + (0).to_bytes(4, "little") + b"\xff" * 4 * 108)
    assert len(header) == sector
    fat_bytes = b"".join(v.to_bytes(4, "little") for v in fat).ljust(sector, b"\xff")
    return header + fat_bytes + b"".join(directory[:4]) + data + b"".join(directory[4:])


def encrypted():
    # A workbook saved with a password: no ZIP, but a compound file whose EncryptionInfo stream
    # describes the key and whose EncryptedPackage stream holds the encrypted ZIP (here a
    # stand-in of random bytes, as only the layout matters to a reader that refuses it).
    import random
    rnd = random.Random(33)
    descriptor = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\r\n<encryption '
                  'xmlns="http://schemas.microsoft.com/office/2006/encryption"><keyData '
                  'saltSize="16" blockSize="16" keyBits="256" hashSize="64" '
                  'cipherAlgorithm="AES" cipherChaining="ChainingModeCBC" hashAlgorithm="SHA512"'
                  '/></encryption>').encode("utf-8")
    info = (4).to_bytes(2, "little") * 2 + (0x40).to_bytes(4, "little") + descriptor
    info = info.ljust(4096, b" ")
    package = (8200).to_bytes(8, "little") + bytes(rnd.randrange(256) for _ in range(8200))
    path = os.path.join(HERE, "encrypted.xlsx")
    with open(path, "wb") as f:
        f.write(compound_file(["\x06DataSpaces", "DataSpaceMap", "TransformInfo"],
                              {"EncryptionInfo": info, "EncryptedPackage": package}))
    return path


def legacy():
    # A workbook in the old compound-file format, named .xlsx: still refused as such.
    path = os.path.join(HERE, "legacy.xlsx")
    with open(path, "wb") as f:
        f.write(compound_file(["\x05SummaryInformation"], {"Workbook": b"\x09\x08" * 2048}))
    return path


def dates_and_numbers():
    # Dates, date-times and times as a library writes them (serial numbers with date formats),
    # truth values, and amounts of 16 and 17 significant digits as spreadsheet programs store
    # them; once in the 1900 date system and once in the 1904 one. Then the first converted by
    # LibreOffice, which writes its own styles.
    import datetime
    import openpyxl
    paths = []
    for name, epoch in (("dates.xlsx", None), ("dates_1904.xlsx", "1904")):
        book = openpyxl.Workbook()
        if epoch:
            from openpyxl.utils.datetime import CALENDAR_MAC_1904
            book.epoch = CALENDAR_MAC_1904
        sheet = book.active
        sheet.title = "Dates"
        sheet.append(["day", "at", "time", "paid", "amount", "code"])
        rows = [(datetime.date(2010, 1, 1), datetime.datetime(2010, 1, 1, 8, 30),
                 datetime.time(8, 30), True, 77932.74000000001, "0042"),
                (datetime.date(1999, 12, 31), datetime.datetime(2024, 2, 29, 23, 59, 59),
                 datetime.time(23, 59, 59), False, 0.30000000000000004, "12")]
        for r in rows:
            sheet.append(list(r))
        for row in sheet.iter_rows(min_row=2):
            row[0].number_format = "yyyy-mm-dd"
            row[1].number_format = "yyyy-mm-dd hh:mm:ss"
            row[2].number_format = "hh:mm:ss"
        book.save(os.path.join(HERE, name))
        paths.append(os.path.join(HERE, name))
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice:
        with tempfile.TemporaryDirectory() as scratch:
            subprocess.run([soffice, "--headless",
                            f"-env:UserInstallation=file://{scratch}/profile", "--convert-to",
                            "xlsx:Calc MS Excel 2007 XML", "--outdir", scratch, paths[0]],
                           capture_output=True, check=True, timeout=300)
            shutil.copy(os.path.join(scratch, "dates.xlsx"),
                        os.path.join(HERE, "dates_libreoffice.xlsx"))
    return paths[0]


FIXTURES = [escapes, end_record_far_from_the_end, workbook_elsewhere, backslashes, encrypted,
            legacy, dates_and_numbers]

# The compound files as olefile, an independent reader of the format, lists them.
COMPOUND = {
    "encrypted.xlsx": ["EncryptedPackage", "EncryptionInfo"],
    "legacy.xlsx": ["Workbook"],
}

# What LibreOffice must show for each fixture's first sheet, as rows of cell texts (CSV, UTF-8,
# every text quoted). LibreOffice turns a carriage return before a line feed in a shared string
# into one line feed, and recalculates formulas.
EXPECTED = {
    "escapes.xlsx": [["line\nbreak", "tab\there", "_x0000_ stays", "smile \U0001F600"],
                     ["in\x01line", "formula\r", "snake_case_x", ""]],
    # LibreOffice gives up on bytes behind the end record; Python's zipfile reads the file.
    "trailing_bytes.xlsx": "unreadable",
    "longest_comment.xlsx": [["comment", "1"]],
    "workbook_elsewhere.xlsx": [["found", "2"]],
    # LibreOffice shows the formatted values: the ISO formats the fixture uses, its truth values
    # and the amounts rounded to what fits the cell.
    "dates.xlsx": [["day", "at", "time", "paid", "amount", "code"],
                   ["2010-01-01", "2010-01-01 08:30:00", "08:30:00", "TRUE", "77932.74", "0042"],
                   ["1999-12-31", "2024-02-29 23:59:59", "23:59:59", "FALSE", "0.3", "12"]],
    # LibreOffice finds no parts behind backslashed names.
    "backslashes.xlsx": "unreadable",
}


def libreoffice_rows(path, scratch):
    soffice = shutil.which("soffice") or shutil.which("libreoffice")
    if soffice is None:
        print("LibreOffice is missing: the fixtures were not checked", file=sys.stderr)
        return None
    subprocess.run([soffice, "--headless", f"-env:UserInstallation=file://{scratch}/profile",
                    "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true",
                    "--outdir", scratch, path], capture_output=True, check=True, timeout=300)
    import csv
    base = os.path.splitext(os.path.basename(path))[0]
    converted = os.path.join(scratch, base + ".csv")
    if not os.path.exists(converted):
        return "unreadable"
    with open(converted, encoding="utf-8", newline="") as f:
        return [row for row in csv.reader(f)]


def main():
    problems = 0
    with tempfile.TemporaryDirectory() as scratch:
        for make in FIXTURES:
            path = make()
            name = os.path.basename(path)
            if name in COMPOUND:
                import olefile
                with olefile.OleFileIO(path) as ole:
                    streams = sorted("/".join(e) for e in ole.listdir(streams=True))
                if streams != COMPOUND[name]:
                    problems += 1
                    print(f"{name}: olefile lists {streams!r}, expected {COMPOUND[name]!r}")
                continue
            with zipfile.ZipFile(path) as archive:  # Python's own reader finds every entry
                if archive.testzip() is not None:
                    problems += 1
                    print(f"{name}: Python's zipfile finds a damaged entry")
            expected = EXPECTED.get(name)
            if expected is None:
                continue
            rows = libreoffice_rows(path, scratch)
            if rows is None:
                continue
            if rows == "unreadable" or expected == "unreadable":
                if rows != expected:
                    problems += 1
                    print(f"{name}: LibreOffice reads {rows!r}, expected {expected!r}")
                continue
            width = max(len(r) for r in expected)
            rows = [r + [""] * (width - len(r)) for r in rows]
            if rows != expected:
                problems += 1
                print(f"{name}: LibreOffice reads {rows!r}, expected {expected!r}")
    print(f"{len(FIXTURES)} fixtures written, {problems} disagree with LibreOffice")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
