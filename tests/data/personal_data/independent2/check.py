#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Check labels.tsv and files.tsv against the real tables (standard library only).

Every table is read on its own with the format, delimiter and encoding listed in
files.tsv; no other knowledge of the generator is used. Checks: file list
matches the folder, row and column counts, no ragged rows, header texts equal
the label header field (empty for files without a header row), label indices
run 0..n-1, personal flag is 0/1, class non-empty, no machine paths in data or
labels. Prints a summary and exits non-zero on any problem.

Usage:  nice -n 10 python3 check.py
"""
import csv
import io
import os
import re
import sys
import zipfile
import xml.etree.ElementTree as ET
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, 'tables')
M = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
RID = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id'
PATHLIKE = re.compile(r'(/work/|/home/|/tmp/|/Users/|[A-Za-z]:\\|/usr/|/var/)')
errors = []


def err(msg):
    errors.append(msg)


def col_index(ref):
    letters = re.match(r'[A-Z]+', ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def read_xlsx(path):
    """Return (rows as lists of strings, raw xml text for path scan)."""
    z = zipfile.ZipFile(path)
    wb = ET.fromstring(z.read('xl/workbook.xml'))
    rels = ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))
    sheet = wb.find(f'{M}sheets/{M}sheet')
    target = [r.get('Target') for r in rels if r.get('Id') == sheet.get(RID)][0]
    spath = target.lstrip('/') if target.startswith('/') else 'xl/' + target
    sst = []
    if 'xl/sharedStrings.xml' in z.namelist():
        for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall(f'{M}si'):
            sst.append(''.join(t.text or '' for t in si.iter(f'{M}t')))
    raw = ' '.join(z.read(n).decode('utf-8') for n in z.namelist())
    ws = ET.fromstring(z.read(spath))
    grid = []
    for row in ws.find(f'{M}sheetData').findall(f'{M}row'):
        cells = {}
        for c in row.findall(f'{M}c'):
            t = c.get('t')
            v = c.find(f'{M}v')
            if t == 's':
                val = sst[int(v.text)]
            elif t == 'inlineStr':
                val = ''.join(x.text or '' for x in c.iter(f'{M}t'))
            else:
                val = v.text if v is not None and v.text is not None else ''
            cells[col_index(c.get('r'))] = val
        grid.append(cells)
    ncols = max((max(r) + 1 for r in grid if r), default=0)
    return [[r.get(i, '') for i in range(ncols)] for r in grid], raw, ncols


def read_text(path, fmt, delim, enc):
    with open(path, encoding=enc, newline='') as f:
        text = f.read()
    if fmt == 'csv':
        rows = list(csv.reader(io.StringIO(text, newline=''), delimiter=delim))
    else:
        lines = text.split('\n')
        if lines and lines[-1] == '':
            lines.pop()
        rows = [ln.rstrip('\r').split(delim) for ln in lines]
    return rows, text


def main():
    with open(os.path.join(HERE, 'files.tsv'), encoding='utf-8') as f:
        flines = [ln.rstrip('\n').split('\t') for ln in f if ln.strip()]
    fhead, frows = flines[0], flines[1:]
    if fhead != ['file', 'format', 'delimiter', 'encoding', 'header', 'rows', 'columns', 'setting']:
        err(f"files.tsv header unexpected: {fhead}")
    labels = defaultdict(list)
    with open(os.path.join(HERE, 'labels.tsv'), encoding='utf-8') as f:
        for k, ln in enumerate(f, 1):
            parts = ln.rstrip('\n').split('\t')
            if len(parts) != 5:
                err(f"labels.tsv line {k}: {len(parts)} fields")
                continue
            fn, idx, head, pers, cls = parts
            if pers not in ('0', '1'):
                err(f"labels.tsv line {k}: personal flag {pers!r}")
            if not cls.strip():
                err(f"labels.tsv line {k}: empty class")
            if PATHLIKE.search(ln):
                err(f"labels.tsv line {k}: looks like a machine path")
            labels[fn].append((int(idx), head, pers, cls))

    listed = {r[0] for r in frows}
    on_disk = set(os.listdir(TABLES))
    for x in sorted(on_disk - listed):
        err(f"{x}: in tables/ but not in files.tsv")
    for x in sorted(listed - on_disk):
        err(f"{x}: in files.tsv but missing in tables/")
    for x in sorted(set(labels) - listed):
        err(f"{x}: labelled but not in files.tsv")

    summary = defaultdict(lambda: [0, 0, 0, 0])  # tables, columns, personal, non-personal
    for r in frows:
        if len(r) != 8:
            err(f"files.tsv: bad line {r}")
            continue
        fn, fmt, delim, enc, header, nrows, ncols, setting = r
        path = os.path.join(TABLES, fn)
        if not os.path.exists(path):
            continue
        d = {'tab': '\t', '-': ''}.get(delim, delim)
        try:
            if fmt == 'xlsx':
                grid, raw, width = read_xlsx(path)
            else:
                grid, raw = read_text(path, fmt, d, enc)
                width = len(grid[0]) if grid else 0
        except Exception as e:  # noqa: BLE001
            err(f"{fn}: cannot read ({e})")
            continue
        if PATHLIKE.search(raw):
            err(f"{fn}: contains something that looks like a machine path")
        widths = {len(x) for x in grid}
        if fmt != 'xlsx' and len(widths) != 1:
            err(f"{fn}: ragged rows, widths {sorted(widths)}")
        data = grid[1:] if header == 'yes' else grid
        if len(data) != int(nrows):
            err(f"{fn}: {len(data)} data rows, files.tsv says {nrows}")
        if width != int(ncols):
            err(f"{fn}: {width} columns, files.tsv says {ncols}")
        lab = sorted(labels.get(fn, []))
        if [x[0] for x in lab] != list(range(len(lab))):
            err(f"{fn}: label indices not 0..n-1")
        if len(lab) != width:
            err(f"{fn}: {len(lab)} labels for {width} columns")
        if header == 'yes':
            for (i, head, _, _), real in zip(lab, grid[0]):
                if head != real:
                    err(f"{fn} col {i}: label header {head!r} != file header {real!r}")
        else:
            if any(x[1] for x in lab):
                err(f"{fn}: headerless file but labels carry header texts")
        if any(not any(v != '' for v in (row[i] for row in data)) for i in range(width)):
            err(f"{fn}: a column is completely empty")
        p = sum(x[2] == '1' for x in lab)
        for key in (('format', fmt), ('header', header), ('all', 'all')):
            s = summary[key]
            s[0] += 1
            s[1] += len(lab)
            s[2] += p
            s[3] += len(lab) - p

    print(f"{'group':<16}{'tables':>7}{'columns':>9}{'personal':>10}{'non-pers.':>11}")
    for key in sorted(summary):
        t, c, p, q = summary[key]
        print(f"{key[0] + '=' + key[1]:<16}{t:>7}{c:>9}{p:>10}{q:>11}")
    if errors:
        print(f"\n{len(errors)} problem(s):")
        for e in errors:
            print('  ' + e)
        sys.exit(1)
    print("\nOK: all files read, counts, headers and labels agree.")


if __name__ == '__main__':
    main()
