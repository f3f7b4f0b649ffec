#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Writes the held-out corpus no. 4: tables/, files.tsv, labels.tsv.

Every table draws from its own random stream seeded with "SEED:<file name>", so
editing one table leaves the others unchanged. Run from any folder.
"""
import csv
import datetime as dt
import io
import os
import random
import zipfile
from xml.sax.saxutils import escape

import registry
import tables_care  # noqa: F401  (registers tables)
import tables_civic  # noqa: F401
import tables_work  # noqa: F401
from common import fold1252

SEED = 20270104
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, 'tables')
ZIP_TIME = (2026, 12, 1, 8, 0, 0)
EPOCH = dt.datetime(1899, 12, 30)


def text_value(v, t):
    if v is None:
        return ''
    if isinstance(v, dt.datetime):
        return v.strftime(t.get('dtfmt', '%d.%m.%Y %H:%M'))
    if isinstance(v, dt.date):
        return v.strftime(t.get('datefmt', '%d.%m.%Y'))
    if isinstance(v, float):
        s = '%.2f' % v
        return s.replace('.', ',') if t.get('dec', ',') == ',' else s
    return str(v)


def write_text(t, header, rows):
    fmt, delim, enc = t['format'], t['delimiter'], t['encoding']
    d = '\t' if delim == 'tab' else delim
    lines = [header] if t['header'] else []
    lines += [[text_value(v, t) for v in row] for row in rows]
    if enc == 'cp1252':
        lines = [[fold1252(v) for v in row] for row in lines]
    buf = io.StringIO(newline='')
    eol = t.get('eol', '\n')
    if fmt == 'csv':
        quoting = csv.QUOTE_ALL if t.get('quote_all') else csv.QUOTE_MINIMAL
        w = csv.writer(buf, delimiter=d, quoting=quoting, lineterminator=eol)
        for row in lines:
            w.writerow(row)
    else:
        for row in lines:
            clean = [v.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ') for v in row]
            if d == '|':
                clean = [v.replace('|', '/') for v in clean]
            buf.write(d.join(clean) + eol)
    data = buf.getvalue().encode('utf-8-sig' if enc == 'utf-8-sig' else enc)
    with open(os.path.join(OUT, t['file']), 'wb') as f:
        f.write(data)


def col_ref(i):
    s = ''
    i += 1
    while i:
        i, rem = divmod(i - 1, 26)
        s = chr(65 + rem) + s
    return s


def write_xlsx(t, header, rows):
    shared = t.get('strings', 'shared') == 'shared'
    sst, sst_index = [], {}
    out = []

    def cell(ref, v, style=0):
        if v is None or v == '':
            return ''
        st = ' s="%d"' % style if style else ''
        if isinstance(v, dt.datetime):
            serial = (v - EPOCH).total_seconds() / 86400
            return '<c r="%s" s="2"><v>%s</v></c>' % (ref, repr(round(serial, 6)))
        if isinstance(v, dt.date):
            serial = (dt.datetime(v.year, v.month, v.day) - EPOCH).days
            return '<c r="%s" s="1"><v>%d</v></c>' % (ref, serial)
        if isinstance(v, (int, float)) and not isinstance(v, bool):
            return '<c r="%s"%s><v>%s</v></c>' % (ref, st, repr(v))
        v = str(v)
        sp = ' xml:space="preserve"' if v != v.strip() or '\n' in v else ''
        if shared:
            if v not in sst_index:
                sst_index[v] = len(sst)
                sst.append(v)
            return '<c r="%s"%s t="s"><v>%d</v></c>' % (ref, st, sst_index[v])
        return '<c r="%s"%s t="inlineStr"><is><t%s>%s</t></is></c>' % (ref, st, sp, escape(v))

    all_rows = ([(header, 3)] if t['header'] else []) + [(r, 0) for r in rows]
    for n, (row, style) in enumerate(all_rows, 1):
        cells = ''.join(cell('%s%d' % (col_ref(i), n), v, style) for i, v in enumerate(row))
        out.append('<row r="%d">%s</row>' % (n, cells))
    last = '%s%d' % (col_ref(len(header) - 1), len(all_rows))
    pane = ('<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" '
            'state="frozen"/></sheetView></sheetViews>') if t['header'] else ''
    sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
             '<dimension ref="A1:%s"/>%s<sheetData>%s</sheetData></worksheet>' % (last, pane, ''.join(out)))
    styles = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
              '<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
              '<numFmts count="1"><numFmt numFmtId="164" formatCode="dd/mm/yyyy\\ hh:mm"/></numFmts>'
              '<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font>'
              '<font><b/><sz val="11"/><name val="Calibri"/></font></fonts>'
              '<fills count="2"><fill><patternFill patternType="none"/></fill>'
              '<fill><patternFill patternType="gray125"/></fill></fills>'
              '<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>'
              '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
              '<cellXfs count="4"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
              '<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
              '<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
              '<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/></cellXfs>'
              '<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>'
              '</styleSheet>')
    sheet_name = escape(t.get('sheet', 'Tabelle1'), {'"': '&quot;'})
    workbook = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                '<sheets><sheet name="%s" sheetId="1" r:id="rId1"/></sheets></workbook>' % sheet_name)
    rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships/'
    wb_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               '<Relationship Id="rId1" Type="%sworksheet" Target="worksheets/sheet1.xml"/>'
               '<Relationship Id="rId2" Type="%sstyles" Target="styles.xml"/>' % (rel, rel))
    if shared:
        wb_rels += '<Relationship Id="rId3" Type="%ssharedStrings" Target="sharedStrings.xml"/>' % rel
    wb_rels += '</Relationships>'
    root_rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                 '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                 '<Relationship Id="rId1" Type="%sofficeDocument" Target="xl/workbook.xml"/></Relationships>' % rel)
    ct = 'application/vnd.openxmlformats-officedocument.spreadsheetml.'
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Override PartName="/xl/workbook.xml" ContentType="%ssheet.main+xml"/>'
             '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="%sworksheet+xml"/>'
             '<Override PartName="/xl/styles.xml" ContentType="%sstyles+xml"/>' % (ct, ct, ct))
    if shared:
        types += '<Override PartName="/xl/sharedStrings.xml" ContentType="%ssharedStrings+xml"/>' % ct
    types += '</Types>'
    parts = [('[Content_Types].xml', types), ('_rels/.rels', root_rels), ('xl/workbook.xml', workbook),
             ('xl/_rels/workbook.xml.rels', wb_rels), ('xl/styles.xml', styles), ('xl/worksheets/sheet1.xml', sheet)]
    if shared:
        items = ''.join('<si><t%s>%s</t></si>' % (' xml:space="preserve"' if s != s.strip() or '\n' in s else '',
                                                   escape(s)) for s in sst)
        parts.append(('xl/sharedStrings.xml',
                      '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                      '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="%d" '
                      'uniqueCount="%d">%s</sst>' % (len(sst), len(sst), items)))
    with zipfile.ZipFile(os.path.join(OUT, t['file']), 'w', zipfile.ZIP_DEFLATED) as z:
        for name, body in parts:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, body.encode('utf-8'))


def build(t):
    r = random.Random('%d:%s' % (SEED, t['file']))
    lo, hi = t['rows']
    n = r.randint(lo, hi)
    it = t['fn'](r)
    recs = [next(it) for _ in range(n)]
    cols = [(h, p, c) for h, p, c, _ in recs[0]]
    for rec in recs:
        assert [(h, p, c) for h, p, c, _ in rec] == cols, t['file']
    rows = [[v for _, _, _, v in rec] for rec in recs]
    for i, (h, _, _) in enumerate(cols):
        assert any(row[i] not in ('', None) for row in rows), (t['file'], i, h)
    header = [h for h, _, _ in cols]
    if t['format'] == 'xlsx':
        write_xlsx(t, header, rows)
    else:
        write_text(t, header, rows)
    return n, cols


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        os.remove(os.path.join(OUT, name))
    files = ['file\tformat\tdelimiter\tencoding\theader\trows\tcolumns\tsetting']
    labels = []
    seen = set()
    for t in registry.TABLES:
        assert t['file'] not in seen, t['file']
        seen.add(t['file'])
        n, cols = build(t)
        files.append('\t'.join([t['file'], t['format'], t['delimiter'], t['encoding'],
                                'yes' if t['header'] else 'no', str(n), str(len(cols)), t['setting']]))
        for i, (h, p, c) in enumerate(cols):
            hh = h if t['header'] else ''
            if t['encoding'] == 'cp1252':
                hh = fold1252(hh)
            labels.append('%s\t%d\t%s\t%d\t%s' % (t['file'], i, hh, p, c))
    with open(os.path.join(HERE, 'files.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(files) + '\n')
    with open(os.path.join(HERE, 'labels.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(labels) + '\n')
    print('%d tables, %d columns, %d personal' % (len(registry.TABLES), len(labels),
                                                  sum(1 for l in labels if l.split('\t')[3] == '1')))


if __name__ == '__main__':
    main()
