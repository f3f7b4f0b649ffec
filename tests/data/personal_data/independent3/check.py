#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Re-reads every table without the generator's code and checks it against
files.tsv and labels.tsv. Exits non-zero on the first kind of fault found."""

import csv
import io
import os
import re
import sys
import zipfile
import xml.etree.ElementTree as ET
from collections import Counter, defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
# Absolute Unix paths under the usual top-level folders, or a Windows drive path.
PATH_RE = re.compile(r"/(?:work|root|home|tmp|usr|var|opt|mnt)/|\b[A-Za-z]:\\")
FORMATS = {"csv", "tsv", "txt", "xlsx"}
ENCODINGS = {"utf-8", "utf-8-sig", "cp1252"}


def read_text(path, fmt, delim, enc):
    raw = open(path, "rb").read()
    if enc == "utf-8" and raw.startswith(b"\xef\xbb\xbf"):
        raise ValueError("BOM in a file declared utf-8")
    if enc == "utf-8-sig" and not raw.startswith(b"\xef\xbb\xbf"):
        raise ValueError("missing BOM")
    text = raw.decode(enc)
    if fmt == "csv":
        return [row for row in csv.reader(io.StringIO(text, newline=""), delimiter=delim)]
    d = "\t" if delim == "tab" else delim
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [ln[:-1].split(d) if ln.endswith("\r") else ln.split(d) for ln in lines]


def col_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def read_xlsx(path):
    with zipfile.ZipFile(path) as z:
        if z.testzip() is not None:
            raise ValueError("bad CRC")
        names = set(z.namelist())
        for need in ("[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml"):
            if need not in names:
                raise ValueError(f"missing part {need}")
        shared = []
        if "xl/sharedStrings.xml" in names:
            root = ET.fromstring(z.read("xl/sharedStrings.xml"))
            for si in root.findall("m:si", NS):
                shared.append("".join(t.text or "" for t in si.iter(f"{{{NS['m']}}}t")))
        wb = ET.fromstring(z.read("xl/workbook.xml"))
        sheets = wb.findall("m:sheets/m:sheet", NS)
        if len(sheets) != 1:
            raise ValueError("expected one sheet")
        rels = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
        rid = sheets[0].get("{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id")
        target = [r.get("Target") for r in rels if r.get("Id") == rid][0]
        sheet = ET.fromstring(z.read("xl/" + target))
        styles = ET.fromstring(z.read("xl/styles.xml"))
        nxf = len(styles.findall("m:cellXfs/m:xf", NS))
    rows = []
    for ri, row in enumerate(sheet.findall("m:sheetData/m:row", NS), start=1):
        if int(row.get("r")) != ri:
            raise ValueError(f"row numbers not consecutive at {ri}")
        cells = {}
        for c in row.findall("m:c", NS):
            idx = col_index(c.get("r"))
            if idx in cells:
                raise ValueError("duplicate cell")
            s = c.get("s")
            if s is not None and int(s) >= nxf:
                raise ValueError("style index out of range")
            t = c.get("t")
            if t == "s":
                v = shared[int(c.find("m:v", NS).text)]
            elif t == "inlineStr":
                v = "".join(x.text or "" for x in c.iter(f"{{{NS['m']}}}t"))
            else:
                v = c.find("m:v", NS).text
                float(v)
            cells[idx] = v
        width = max(cells) + 1 if cells else 0
        rows.append([cells.get(i, "") for i in range(width)])
    return rows


def main():
    errors = []
    files = list(csv.reader(open(os.path.join(HERE, "files.tsv"), encoding="utf-8"), delimiter="\t"))
    head, files = files[0], files[1:]
    assert head == ["file", "format", "delimiter", "encoding", "header", "rows", "columns", "setting"], head
    labels = defaultdict(list)
    for ln in open(os.path.join(HERE, "labels.tsv"), encoding="utf-8").read().split("\n"):
        if not ln:
            continue
        parts = ln.split("\t")
        if len(parts) != 5:
            errors.append(f"labels.tsv: bad line {ln!r}")
            continue
        labels[parts[0]].append(parts)
    listed = {f[0] for f in files}
    on_disk = set(os.listdir(os.path.join(HERE, "tables")))
    if listed != on_disk:
        errors.append(f"files.tsv vs tables/: {sorted(listed ^ on_disk)}")
    if set(labels) != listed:
        errors.append(f"labels.tsv vs files.tsv: {sorted(set(labels) ^ listed)}")
    stats = Counter()
    for f in files:
        name, fmt, delim, enc, hdr, nrows, ncols, setting = f
        if fmt not in FORMATS or enc not in ENCODINGS or hdr not in ("yes", "no"):
            errors.append(f"{name}: bad format/encoding/header field")
            continue
        nrows, ncols = int(nrows), int(ncols)
        path = os.path.join(HERE, "tables", name)
        try:
            rows = read_xlsx(path) if fmt == "xlsx" else read_text(path, fmt, delim, enc)
        except Exception as e:  # noqa: BLE001 - report any reader failure as a fault of the table
            errors.append(f"{name}: cannot read: {e}")
            continue
        header = rows[0] if hdr == "yes" else None
        data = rows[1:] if hdr == "yes" else rows
        if len(data) != nrows:
            errors.append(f"{name}: {len(data)} data rows, files.tsv says {nrows}")
        if not 20 <= len(data) <= 400:
            errors.append(f"{name}: row count {len(data)} out of 20-400")
        for i, row in enumerate(rows):
            if len(row) > ncols or (fmt != "xlsx" and len(row) != ncols):
                errors.append(f"{name}: ragged row {i} ({len(row)} fields, expected {ncols})")
                break
        width = [r + [""] * (ncols - len(r)) for r in data]
        for c in range(ncols):
            if all(r[c] == "" for r in width):
                errors.append(f"{name}: column {c} is empty")
        if fmt == "xlsx" and max(len(r) for r in rows) != ncols:
            errors.append(f"{name}: widest row is not {ncols}")
        lab = labels.get(name, [])
        idx = [int(x[1]) for x in lab]
        if idx != list(range(ncols)):
            errors.append(f"{name}: label indexes {idx[:3]}... do not cover 0..{ncols - 1}")
        for x in lab:
            if x[3] not in ("0", "1"):
                errors.append(f"{name}: flag {x[3]!r}")
            if not x[4]:
                errors.append(f"{name}: empty class")
            if header is not None:
                i = int(x[1])
                if i < len(header) and header[i] != x[2]:
                    errors.append(f"{name}: header {header[i]!r} vs label {x[2]!r}")
                if not x[2]:
                    errors.append(f"{name}: empty header text at {i}")
            elif x[2]:
                errors.append(f"{name}: header text given for a headerless file")
        for row in rows:
            for v in row:
                if PATH_RE.search(v):
                    errors.append(f"{name}: machine path in data: {v!r}")
                    break
        for x in lab:
            if PATH_RE.search("\t".join(x)):
                errors.append(f"{name}: machine path in labels")
        if PATH_RE.search(setting):
            errors.append(f"{name}: machine path in setting")
        pers = sum(int(x[3]) for x in lab if x[3] in "01")
        stats[("fmt", fmt, "tables")] += 1
        stats[("fmt", fmt, "cols")] += ncols
        stats[("fmt", fmt, "pers")] += pers
        stats[("hdr", hdr, "tables")] += 1
        stats[("hdr", hdr, "cols")] += ncols
        stats[("hdr", hdr, "pers")] += pers
        stats[("enc", enc, "tables")] += 1
        stats["tables"] += 1
        stats["cols"] += ncols
        stats["pers"] += pers
        stats["rows"] += len(data)
    print(f"{stats['tables']} tables, {stats['cols']} columns, {stats['pers']} personal "
          f"({100 * stats['pers'] / max(1, stats['cols']):.1f} %), {stats['rows']} data rows")
    for kind, keys in (("fmt", ("csv", "tsv", "txt", "xlsx")), ("hdr", ("yes", "no"))):
        for k in keys:
            print(f"  {'format' if kind == 'fmt' else 'header'} {k:5}: {stats[(kind, k, 'tables')]:3} tables, "
                  f"{stats[(kind, k, 'cols')]:4} columns, {stats[(kind, k, 'pers')]:4} personal")
    for k in sorted(ENCODINGS):
        print(f"  encoding {k:9}: {stats[('enc', k, 'tables')]:3} tables")
    if errors:
        print(f"{len(errors)} problem(s):")
        for e in errors:
            print("  " + e)
        sys.exit(1)
    print("OK")


if __name__ == "__main__":
    main()
