#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Consistency check: every labels.tsv line must match a real column of its file.

    python3 check.py

Reads each table independently of the generator (csv module for text files,
zipfile + ElementTree for XLSX), counts columns, compares header cells with the
header text in labels.tsv, and validates IBAN check digits in columns labelled
iban. Exits non-zero on any mismatch."""
import csv
import os
import re
import sys
import zipfile
import xml.etree.ElementTree as ET
from collections import defaultdict

HERE = os.path.dirname(os.path.abspath(__file__))
NS = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
DELIMS = {'semicolon': ';', 'comma': ',', 'tab': '\t', 'pipe': '|'}


def read_text(path, delim, enc):
    with open(path, encoding=enc, newline='') as f:
        return [row for row in csv.reader(f, delimiter=delim)]


def col_index(ref):
    letters = re.match(r'[A-Z]+', ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def read_xlsx(path):
    with zipfile.ZipFile(path) as z:
        shared = []
        if 'xl/sharedStrings.xml' in z.namelist():
            root = ET.fromstring(z.read('xl/sharedStrings.xml'))
            shared = [''.join(t.text or '' for t in si.iter(f'{{{NS["m"]}}}t')) for si in root.findall('m:si', NS)]
        root = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
    rows = []
    for row in root.iter(f'{{{NS["m"]}}}row'):
        cells = {}
        for c in row.findall('m:c', NS):
            i = col_index(c.get('r'))
            t = c.get('t')
            if t == 's':
                cells[i] = shared[int(c.find('m:v', NS).text)]
            elif t == 'inlineStr':
                cells[i] = ''.join(x.text or '' for x in c.iter(f'{{{NS["m"]}}}t'))
            else:
                v = c.find('m:v', NS)
                cells[i] = v.text if v is not None else ''
        width = max(cells) + 1 if cells else 0
        rows.append([cells.get(i, '') for i in range(width)])
    return rows


def iban_ok(s):
    s = ''.join(s.split()).upper()
    if not re.fullmatch(r'[A-Z]{2}\d{2}[A-Z0-9]{10,30}', s):
        return False
    return int(''.join(str(int(c, 36)) for c in s[4:] + s[:4])) % 97 == 1


def main():
    labels = defaultdict(list)
    with open(os.path.join(HERE, 'labels.tsv'), encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            parts = line.rstrip('\n').split('\t')
            if len(parts) != 5:
                sys.exit(f'labels.tsv line {n}: expected 5 fields, got {len(parts)}')
            fn, idx, head, pers, cls = parts
            if pers not in ('0', '1') or not cls:
                sys.exit(f'labels.tsv line {n}: bad personal flag or class')
            labels[fn].append((int(idx), head, int(pers), cls))
    errors = 0
    meta = {}
    with open(os.path.join(HERE, 'files.tsv'), encoding='utf-8') as f:
        next(f)
        for line in f:
            p = line.rstrip('\n').split('\t')
            meta[p[0]] = p
    tables_dir = os.path.join(HERE, 'tables')
    on_disk = set(os.listdir(tables_dir))
    if on_disk != set(labels) or on_disk != set(meta):
        print('file sets differ:', on_disk ^ set(labels), on_disk ^ set(meta))
        errors += 1
    for fn, lab in sorted(labels.items()):
        name, fmt, delim, enc, header, nrows, ncols = meta[fn][:7]
        path = os.path.join(tables_dir, fn)
        rows = read_xlsx(path) if fmt.startswith('xlsx') else read_text(path, DELIMS[delim], enc)
        width = max(len(r) for r in rows)
        idxs = [l[0] for l in lab]
        if idxs != list(range(width)) or width != int(ncols):
            print(f'{fn}: file has {width} columns, labels index {idxs[0]}..{idxs[-1]} ({len(idxs)} lines)')
            errors += 1
        widths = {len(r) for r in rows} if not fmt.startswith('xlsx') else set()
        if len(widths) > 1:
            print(f'{fn}: ragged rows {sorted(widths)}')
            errors += 1
        data = rows[1:] if header == '1' else rows
        if len(data) != int(nrows):
            print(f'{fn}: {len(data)} data rows, files.tsv says {nrows}')
            errors += 1
        for i, head, pers, cls in lab:
            want = rows[0][i] if header == '1' and i < len(rows[0]) else ''
            if head != want:
                print(f'{fn} col {i}: header {want!r} in file, {head!r} in labels')
                errors += 1
            if header == '1' and not head:
                print(f'{fn} col {i}: empty header in a table with header row')
                errors += 1
            if cls == 'iban':
                bad = [r[i] for r in data if i < len(r) and r[i].strip() and not iban_ok(r[i])]
                if bad:
                    print(f'{fn} col {i}: {len(bad)} IBANs with wrong check digits, e.g. {bad[0]!r}')
                    errors += 1
            filled = sum(1 for r in data if i < len(r) and r[i].strip())
            if filled == 0:
                print(f'{fn} col {i}: column is empty')
                errors += 1
    n = sum(len(v) for v in labels.values())
    print(f'{len(labels)} files, {n} label lines checked, {errors} problem(s)')
    sys.exit(1 if errors else 0)


if __name__ == '__main__':
    main()
