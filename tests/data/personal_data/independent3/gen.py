#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
"""Writes the held-out corpus no. 3: tables/, files.tsv, labels.tsv.

Each table is built from its own random stream seeded with
"<SEED>:<file name>", so editing one table never changes another."""

import csv
import datetime as dt
import io
import os
import random
import zipfile
from xml.sax.saxutils import escape

from common import translit
import tables_a
import tables_b

SEED = 20270103
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "tables")
ZIP_TIME = (2024, 5, 2, 9, 30, 0)


def _clean(v, delim):
    s = "" if v is None else str(v)
    s = s.replace("\r", " ").replace("\n", " ").replace("\t", " ")
    if delim == "|":
        s = s.replace("|", "/")
    return s


def write_text(t, path):
    enc = t["enc"]
    crlf = t.get("crlf", False)
    nl = "\r\n" if crlf else "\n"
    buf = io.StringIO(newline="")
    rows = ([t["headers"]] if t["header"] else []) + t["rows"]
    for row in rows:
        for v in row:
            assert not isinstance(v, (dt.date, float)), (t["file"], v)
    if t["fmt"] == "csv":
        w = csv.writer(buf, delimiter=t["delim"], lineterminator=nl,
                       quoting=csv.QUOTE_ALL if t.get("quote_all") else csv.QUOTE_MINIMAL)
        for row in rows:
            w.writerow(["" if v is None else str(v) for v in row])
    else:
        d = "\t" if t["delim"] == "tab" else t["delim"]
        for row in rows:
            buf.write(d.join(_clean(v, d) for v in row) + nl)
    text = buf.getvalue()
    if enc == "cp1252":
        text = translit(text)
    with open(path, "wb") as f:
        f.write(text.encode(enc))


def _col(i):
    s = ""
    i += 1
    while i:
        i, m = divmod(i - 1, 26)
        s = chr(65 + m) + s
    return s


def _serial(v):
    base = dt.datetime(1899, 12, 30)
    if isinstance(v, dt.datetime):
        d = v - base
        return round(d.days + d.seconds / 86400, 6)
    return (v - base.date()).days


def _xml_text(s):
    s = "".join(ch for ch in s if ch in "\t\n" or ord(ch) >= 32)
    return escape(s)


STYLES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="1"><numFmt numFmtId="164" formatCode="dd\\.mm\\.yyyy\\ hh:mm"/></numFmts>
<fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><b/><sz val="11"/><name val="Calibri"/></font></fonts>
<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>
<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="5">
<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="0" fontId="1" fillId="0" borderId="0" xfId="0" applyFont="1"/>
<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
<xf numFmtId="4" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>
</cellXfs>
<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>
</styleSheet>
"""


def write_xlsx(t, path):
    shared = t.get("strings", "shared") == "shared"
    sst, sst_index, sst_count = [], {}, [0]

    def sref(s):
        sst_count[0] += 1
        if s not in sst_index:
            sst_index[s] = len(sst)
            sst.append(s)
        return sst_index[s]

    rows = ([t["headers"]] if t["header"] else []) + t["rows"]
    out = []
    for ri, row in enumerate(rows, start=1):
        cells = []
        bold = t["header"] and ri == 1
        for ci, v in enumerate(row):
            if v is None or v == "":
                continue
            ref = f"{_col(ci)}{ri}"
            if isinstance(v, bool):
                raise ValueError("no booleans")
            if isinstance(v, dt.datetime):
                cells.append(f'<c r="{ref}" s="3"><v>{_serial(v)}</v></c>')
            elif isinstance(v, dt.date):
                cells.append(f'<c r="{ref}" s="1"><v>{_serial(v)}</v></c>')
            elif isinstance(v, int):
                cells.append(f'<c r="{ref}"><v>{v}</v></c>')
            elif isinstance(v, float):
                cells.append(f'<c r="{ref}" s="4"><v>{repr(v)}</v></c>')
            else:
                st = ' s="2"' if bold else ""
                if shared:
                    cells.append(f'<c r="{ref}"{st} t="s"><v>{sref(str(v))}</v></c>')
                else:
                    cells.append(f'<c r="{ref}"{st} t="inlineStr"><is><t xml:space="preserve">'
                                 f'{_xml_text(str(v))}</t></is></c>')
        out.append(f'<row r="{ri}">' + "".join(cells) + "</row>")
    ncols = len(t["headers"])
    last = f"{_col(ncols - 1)}{len(rows)}"
    pane = ('<sheetViews><sheetView workbookViewId="0"><pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" '
            'state="frozen"/></sheetView></sheetViews>') if t["header"] else \
        '<sheetViews><sheetView workbookViewId="0"/></sheetViews>'
    sheet = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
             'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
             f'<dimension ref="A1:{last}"/>{pane}<sheetFormatPr defaultRowHeight="15"/>'
             '<sheetData>' + "".join(out) + '</sheetData></worksheet>')
    sheet_name = escape(t.get("sheet", "Tabelle1"))
    workbook = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                f'<sheets><sheet name="{sheet_name}" sheetId="1" r:id="rId1"/></sheets></workbook>')
    rels_wb = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
               '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
               '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
               + ('<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>' if shared else "")
               + '</Relationships>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>')
    ctypes = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
              '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
              '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
              '<Default Extension="xml" ContentType="application/xml"/>'
              '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
              '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
              '<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>'
              + ('<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>' if shared else "")
              + '</Types>')
    parts = [("[Content_Types].xml", ctypes), ("_rels/.rels", rels), ("xl/workbook.xml", workbook),
             ("xl/_rels/workbook.xml.rels", rels_wb), ("xl/styles.xml", STYLES),
             ("xl/worksheets/sheet1.xml", sheet)]
    if shared:
        sx = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
              '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
              f'count="{sst_count[0]}" uniqueCount="{len(sst)}">'
              + "".join(f'<si><t xml:space="preserve">{_xml_text(s)}</t></si>' for s in sst) + '</sst>')
        parts.append(("xl/sharedStrings.xml", sx))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in parts:
            zi = zipfile.ZipInfo(name, date_time=ZIP_TIME)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zi.external_attr = 0o644 << 16
            z.writestr(zi, data.encode("utf-8"))


def main():
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        os.remove(os.path.join(OUT, f))
    specs = tables_a.TABLES + tables_b.TABLES
    names = [fn.__name__ for fn in specs]
    files, labels = [], []
    seen = set()
    for fn in specs:
        file = fn.__doc__.strip()
        assert file not in seen, file
        seen.add(file)
        r = random.Random(f"{SEED}:{file}")
        t = fn(r)
        t["file"] = file
        hdrs = [c[0] for c in t["cols"]]
        t["headers"] = hdrs
        n = len(hdrs)
        for row in t["rows"]:
            assert len(row) == n, (file, len(row), n, row)
        path = os.path.join(OUT, file)
        if t["fmt"] == "xlsx":
            write_xlsx(t, path)
        else:
            write_text(t, path)
        files.append([file, t["fmt"], t["delim"], t["enc"], "yes" if t["header"] else "no",
                      str(len(t["rows"])), str(n), t["setting"]])
        for i, (h, p, cls) in enumerate(t["cols"]):
            labels.append([file, str(i), h if t["header"] else "", str(p), cls])
    assert len(names) == len(set(names))
    with open(os.path.join(HERE, "files.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("file\tformat\tdelimiter\tencoding\theader\trows\tcolumns\tsetting\n")
        for row in files:
            f.write("\t".join(row) + "\n")
    with open(os.path.join(HERE, "labels.tsv"), "w", encoding="utf-8", newline="\n") as f:
        for row in labels:
            f.write("\t".join(row) + "\n")
    pers = sum(int(l[3]) for l in labels)
    print(f"{len(files)} tables, {len(labels)} columns, {pers} personal")


if __name__ == "__main__":
    main()
