#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Re-reads every table without the generator's code and checks it against files.tsv and labels.tsv."""
import collections
import csv
import io
import os
import re
import sys
import zipfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
NS = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
RNS = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id'
PKG = '{http://schemas.openxmlformats.org/package/2006/relationships}'
MACHINE_PATH = re.compile(r'(/work/|/root/|/tmp/|/home/|/usr/|/var/|[A-Za-z]:\\)')
errors = []


def fail(msg):
    errors.append(msg)


def read_text(path, fmt, delim, enc):
    raw = open(path, 'rb').read()
    has_bom = raw.startswith(b'\xef\xbb\xbf')
    if has_bom != (enc == 'utf-8-sig'):
        fail('%s: BOM present=%s but encoding %s' % (path, has_bom, enc))
    text = raw.decode(enc)
    d = '\t' if delim == 'tab' else delim
    if fmt == 'csv':
        return list(csv.reader(io.StringIO(text, newline=''), delimiter=d))
    lines = text.split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    return [line.rstrip('\r').split(d) for line in lines]


def col_index(ref):
    letters = re.match(r'[A-Z]+', ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + ord(ch) - 64
    return n - 1


def read_xlsx(path):
    with zipfile.ZipFile(path) as z:
        bad = z.testzip()
        if bad:
            fail('%s: bad CRC in %s' % (path, bad))
        names = set(z.namelist())
        for need in ('[Content_Types].xml', '_rels/.rels', 'xl/workbook.xml', 'xl/_rels/workbook.xml.rels'):
            if need not in names:
                fail('%s: missing %s' % (path, need))
        wb = ET.fromstring(z.read('xl/workbook.xml'))
        rid = wb.find('m:sheets/m:sheet', NS).get(RNS)
        rels = ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))
        target = shared_target = None
        for rel in rels.iter(PKG + 'Relationship'):
            if rel.get('Id') == rid:
                target = 'xl/' + rel.get('Target')
            if rel.get('Type').endswith('/sharedStrings'):
                shared_target = 'xl/' + rel.get('Target')
        sst = []
        if shared_target:
            for si in ET.fromstring(z.read(shared_target)).findall('m:si', NS):
                sst.append(''.join(t.text or '' for t in si.iter('{%s}t' % NS['m'])))
        styles = ET.fromstring(z.read('xl/styles.xml'))
        xfs = [int(x.get('numFmtId')) for x in styles.find('m:cellXfs', NS).findall('m:xf', NS)]
        sheet = ET.fromstring(z.read(target))
    rows, dates = [], 0
    for row in sheet.find('m:sheetData', NS).findall('m:row', NS):
        vals = {}
        for c in row.findall('m:c', NS):
            i = col_index(c.get('r'))
            t = c.get('t')
            if t == 's':
                v = sst[int(c.find('m:v', NS).text)]
            elif t == 'inlineStr':
                v = ''.join(x.text or '' for x in c.iter('{%s}t' % NS['m']))
            else:
                v = c.find('m:v', NS).text
                float(v)
                fmt_id = xfs[int(c.get('s', '0'))]
                if fmt_id == 14 or fmt_id >= 164:
                    dates += 1
            vals[i] = v
        width = max(vals) + 1 if vals else 0
        rows.append([vals.get(i, '') for i in range(width)])
    return rows, dates


def main():
    with open(os.path.join(HERE, 'files.tsv'), encoding='utf-8') as f:
        lines = f.read().split('\n')
    head = lines[0].split('\t')
    if head != ['file', 'format', 'delimiter', 'encoding', 'header', 'rows', 'columns', 'setting']:
        fail('files.tsv header: %r' % head)
    files = [dict(zip(head, line.split('\t'))) for line in lines[1:] if line]
    labels = collections.defaultdict(list)
    with open(os.path.join(HERE, 'labels.tsv'), encoding='utf-8') as f:
        for n, line in enumerate(f.read().split('\n'), 1):
            if not line:
                continue
            parts = line.split('\t')
            if len(parts) != 5:
                fail('labels.tsv line %d: %d fields' % (n, len(parts)))
                continue
            if parts[3] not in ('0', '1'):
                fail('labels.tsv line %d: flag %r' % (n, parts[3]))
            if MACHINE_PATH.search(line):
                fail('labels.tsv line %d: machine path' % n)
            labels[parts[0]].append(parts)
    on_disk = set(os.listdir(os.path.join(HERE, 'tables')))
    if on_disk != {f['file'] for f in files}:
        fail('tables/ and files.tsv differ: %s' % sorted(on_disk ^ {f['file'] for f in files}))
    if set(labels) != {f['file'] for f in files}:
        fail('labels.tsv and files.tsv name different files')
    summary = collections.defaultdict(lambda: [0, 0, 0])
    xlsx_dates = 0
    for f in files:
        name = f['file']
        path = os.path.join(HERE, 'tables', name)
        if MACHINE_PATH.search('\t'.join(f.values())):
            fail('%s: machine path in files.tsv' % name)
        if f['format'] == 'xlsx':
            recs, dates = read_xlsx(path)
            xlsx_dates += dates
        else:
            recs = read_text(path, f['format'], f['delimiter'], f['encoding'])
        ncols, nrows = int(f['columns']), int(f['rows'])
        header = f['header'] == 'yes'
        data = recs[1:] if header else recs
        if len(data) != nrows:
            fail('%s: %d data rows, files.tsv says %d' % (name, len(data), nrows))
        if not 20 <= nrows <= 400:
            fail('%s: %d rows outside 20-400' % (name, nrows))
        for i, rec in enumerate(recs):
            # XLSX rows omit trailing empty cells; text formats must be exactly rectangular
            if len(rec) != ncols and not (f['format'] == 'xlsx' and len(rec) < ncols):
                fail('%s: record %d has %d fields, expected %d' % (name, i, len(rec), ncols))
        data = [rec + [''] * (ncols - len(rec)) for rec in data]
        lab = labels[name]
        if [int(x[1]) for x in lab] != list(range(ncols)):
            fail('%s: label indices %s' % (name, [x[1] for x in lab]))
        for x in lab:
            i = int(x[1])
            want = recs[0][i] if header and i < len(recs[0]) else ''
            if x[2] != want:
                fail('%s col %d: label header %r, file %r' % (name, i, x[2], want))
            if header and not want:
                fail('%s col %d: empty header text' % (name, i))
        for i in range(ncols):
            if all(rec[i].strip() == '' for rec in data):
                fail('%s: column %d is empty' % (name, i))
        if header and len(data) > 0 and recs[0] == data[0]:
            fail('%s: header repeated as data' % name)
        for rec in recs:
            for v in rec:
                if MACHINE_PATH.search(v):
                    fail('%s: machine path in %r' % (name, v))
        pers = sum(1 for x in lab if x[3] == '1')
        for key in ('all', f['format'], 'header ' + f['header'], 'enc ' + f['encoding']):
            s = summary[key]
            s[0] += 1
            s[1] += ncols
            s[2] += pers
    print('%-16s %6s %7s %8s' % ('', 'tables', 'columns', 'personal'))
    for key in sorted(summary, key=lambda k: (k != 'all', k)):
        print('%-16s %6d %7d %8d' % (key, *summary[key]))
    print('XLSX cells with a date style: %d' % xlsx_dates)
    for e in errors:
        print('ERROR', e)
    print('OK' if not errors else '%d errors' % len(errors))
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
