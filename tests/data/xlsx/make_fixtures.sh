#!/usr/bin/env bash
# Regenerates the producer fixtures in this folder: the same small "people" workbook written by
# openpyxl, libxlsxwriter (shared and inline strings), LibreOffice (converting the libxlsxwriter
# file, which recalculates and rewrites it) and SheetJS (default and shared strings).
# Needs: python3-openpyxl, libxlsxwriter-dev, a C compiler, libreoffice-calc(-nogui), node + npm.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 "$here/openpyxl_fixture.py" "$here/openpyxl.xlsx"

cc -O2 "$here/libxlsxwriter_fixture.c" -o "$work/lxw" -lxlsxwriter
"$work/lxw" "$here/libxlsxwriter.xlsx"
"$work/lxw" "$here/libxlsxwriter_inline.xlsx" -c

cp "$here/libxlsxwriter.xlsx" "$work/source.xlsx"
soffice -env:UserInstallation="file://$work/profile" --headless --calc \
    --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir "$work/out" "$work/source.xlsx" >/dev/null
cp "$work/out/source.xlsx" "$here/libreoffice.xlsx"

(cd "$work" && npm install --silent --no-audit --no-fund xlsx@0.18.5 >/dev/null)
NODE_PATH="$work/node_modules" node "$here/sheetjs_fixture.js" "$here/sheetjs.xlsx"
NODE_PATH="$work/node_modules" node "$here/sheetjs_fixture.js" "$here/sheetjs_sst.xlsx" --sst
