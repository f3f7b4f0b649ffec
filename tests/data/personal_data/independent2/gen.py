#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Generate the held-out table corpus: tables/, files.tsv, labels.tsv.

Usage:  nice -n 10 python3 gen.py
Python 3 standard library only. Deterministic: every table is generated from
its own random stream seeded with f"{SEED}:{file name}".
"""
import csv
import datetime as dt
import os
import re
import shutil
import sys
import zipfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import common  # noqa: E402
import tables1  # noqa: E402,F401  (registers tables)
import tables2  # noqa: E402,F401

SEED = 20240628
OUT = os.path.join(HERE, 'tables')

# ---------------------------------------------------------------- XLSX (hand-written SpreadsheetML)
NS_MAIN = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
NS_R = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
XML_HDR = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
XML_BAD = re.compile('[\x00-\x08\x0b\x0c\x0e-\x1f]')
STYLES = (XML_HDR +
          f'<styleSheet xmlns="{NS_MAIN}">'
          '<numFmts count="1"><numFmt numFmtId="164" formatCode="dd.mm.yyyy hh:mm"/></numFmts>'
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


def colname(i):
    s = ''
    i += 1
    while i:
        i, r = divmod(i - 1, 26)
        s = chr(65 + r) + s
    return s


def xesc(s):
    return escape(XML_BAD.sub('', s), {'"': '&quot;'})


def serial(v):
    if isinstance(v, dt.datetime):
        d = v - dt.datetime(1899, 12, 30)
        return round(d.days + d.seconds / 86400, 6)
    return (v - dt.date(1899, 12, 30)).days


def write_xlsx(path, header, rows, shared, sheet):
    allrows = ([header] if header else []) + rows
    ncols = max(len(r) for r in allrows)
    sst, idx, nstr = [], {}, 0
    out = []
    for ri, row in enumerate(allrows, 1):
        cells = []
        for ci, v in enumerate(row):
            if v is None or v == '':
                continue
            ref = f"{colname(ci)}{ri}"
            hs = ' s="3"' if header and ri == 1 else ''
            if isinstance(v, bool):
                v = 'ja' if v else 'nein'
            if isinstance(v, dt.date):
                s = '2' if isinstance(v, dt.datetime) else '1'
                cells.append(f'<c r="{ref}" s="{s}"><v>{serial(v)}</v></c>')
            elif isinstance(v, (int, float)):
                cells.append(f'<c r="{ref}"{hs}><v>{v}</v></c>')
            else:
                v = str(v)
                nstr += 1
                if shared:
                    if v not in idx:
                        idx[v] = len(sst)
                        sst.append(v)
                    cells.append(f'<c r="{ref}"{hs} t="s"><v>{idx[v]}</v></c>')
                else:
                    sp = ' xml:space="preserve"' if v != v.strip() or '\n' in v else ''
                    cells.append(f'<c r="{ref}"{hs} t="inlineStr"><is><t{sp}>{xesc(v)}</t></is></c>')
        out.append(f'<row r="{ri}">' + ''.join(cells) + '</row>')
    pane = ('<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" '
            'state="frozen"/></sheetView></sheetViews>') if header else \
        '<sheetViews><sheetView workbookViewId="0"/></sheetViews>'
    sheet_xml = (XML_HDR + f'<worksheet xmlns="{NS_MAIN}" xmlns:r="{NS_R}">'
                 f'<dimension ref="A1:{colname(ncols - 1)}{len(allrows)}"/>{pane}'
                 '<sheetFormatPr defaultRowHeight="15"/><sheetData>' + ''.join(out) + '</sheetData></worksheet>')
    ct = (XML_HDR + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
          '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
          '<Default Extension="xml" ContentType="application/xml"/>'
          '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
          '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
          '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
          + ('<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>' if shared else '')
          + '</Types>')
    rels = (XML_HDR + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            f'<Relationship Id="rId1" Type="{NS_R}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    wb = (XML_HDR + f'<workbook xmlns="{NS_MAIN}" xmlns:r="{NS_R}"><bookViews><workbookView/></bookViews>'
          f'<sheets><sheet name="{xesc(sheet[:31])}" sheetId="1" r:id="rId1"/></sheets></workbook>')
    wbrels = (XML_HDR + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
              f'<Relationship Id="rId1" Type="{NS_R}/worksheet" Target="worksheets/sheet1.xml"/>'
              f'<Relationship Id="rId2" Type="{NS_R}/styles" Target="styles.xml"/>'
              + (f'<Relationship Id="rId3" Type="{NS_R}/sharedStrings" Target="sharedStrings.xml"/>' if shared else '')
              + '</Relationships>')
    parts = [('[Content_Types].xml', ct), ('_rels/.rels', rels), ('xl/workbook.xml', wb),
             ('xl/_rels/workbook.xml.rels', wbrels), ('xl/styles.xml', STYLES), ('xl/worksheets/sheet1.xml', sheet_xml)]
    if shared:
        sx = ''.join('<si><t{}>{}</t></si>'.format(' xml:space="preserve"' if s != s.strip() or '\n' in s else '', xesc(s))
                     for s in sst)
        parts.append(('xl/sharedStrings.xml', XML_HDR + f'<sst xmlns="{NS_MAIN}" count="{nstr}" uniqueCount="{len(sst)}">'
                      + sx + '</sst>'))
    with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in parts:
            zi = zipfile.ZipInfo(name, date_time=(2024, 6, 28, 12, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data.encode('utf-8'))


# ---------------------------------------------------------------- text formats
def tostr(v):
    if v is None:
        return ''
    if isinstance(v, dt.datetime):
        return v.strftime('%d.%m.%Y %H:%M')
    if isinstance(v, dt.date):
        return v.strftime('%d.%m.%Y')
    return str(v)


def write_text(t, path, header, rows):
    allrows = ([header] if header else []) + [[tostr(v) for v in r] for r in rows]
    if t['enc'] == 'cp1252':
        allrows = [[common.cp1252_safe(v) for v in r] for r in allrows]
    nl = '\r\n' if t.get('crlf') else '\n'
    with open(path, 'w', encoding=t['enc'], newline='') as f:
        if t['fmt'] == 'csv':
            w = csv.writer(f, delimiter=t['delim'], lineterminator=nl,
                           quoting=csv.QUOTE_ALL if t.get('quote_all') else csv.QUOTE_MINIMAL)
            w.writerows(allrows)
        else:  # tsv / txt: no quoting; delimiter, tabs and line breaks removed from values
            d = t['delim']
            for r in allrows:
                clean = [re.sub(r'[\t\r\n]+', ' ', v).replace(d, '/') for v in r]
                f.write(d.join(clean) + nl)


def main():
    if os.path.isdir(OUT):
        shutil.rmtree(OUT)
    os.makedirs(OUT)
    files, labels = [], []
    for t in common.TABLES:
        common.reseed(f"{SEED}:{t['file']}")
        n = common.R.randint(*t['nrange'])
        cols, rows = t['fn'](n)
        assert all(len(r) == len(cols) for r in rows), t['file']
        assert 30 <= len(rows) <= 400, (t['file'], len(rows))
        hdr = [c[0] for c in cols]
        path = os.path.join(OUT, t['file'])
        if t['fmt'] == 'xlsx':
            write_xlsx(path, hdr if t['header'] else None, rows, t.get('shared', True), t.get('sheet', 'Tabelle1'))
        else:
            write_text(t, path, hdr if t['header'] else None, rows)
        delim = {'\t': 'tab', '': '-'}.get(t['delim'], t['delim'])
        enc = 'utf-8' if t['fmt'] == 'xlsx' else t['enc']
        files.append([t['file'], t['fmt'], delim, enc, 'yes' if t['header'] else 'no', str(len(rows)),
                      str(len(cols)), t['setting']])
        for i, (h, pers, cls) in enumerate(cols):
            labels.append([t['file'], str(i), h if t['header'] else '', str(pers), cls])
    with open(os.path.join(HERE, 'files.tsv'), 'w', encoding='utf-8', newline='') as f:
        f.write('file\tformat\tdelimiter\tencoding\theader\trows\tcolumns\tsetting\n')
        for r in files:
            f.write('\t'.join(r) + '\n')
    with open(os.path.join(HERE, 'labels.tsv'), 'w', encoding='utf-8', newline='') as f:
        for r in labels:
            f.write('\t'.join(r) + '\n')
    print(f"{len(files)} tables, {len(labels)} columns, "
          f"{sum(r[3] == '1' for r in labels)} personal / {sum(r[3] == '0' for r in labels)} not personal")


if __name__ == '__main__':
    main()
