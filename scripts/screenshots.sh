#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Renders the main window's states (the ones tests/tools/window_shots.cpp lists), the
# auxiliary windows and the update window's states (against a local HTTPS feed) in English and
# German, each in a light and a dark palette, into PNG files, under a private Xvfb display:
#   scripts/screenshots.sh [OUTPUT_FOLDER]   (default: build/screenshots)
# The pictures go to OUTPUT_FOLDER/en and OUTPUT_FOLDER/de; LANGUAGES=de renders German only.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
out="${1:-$build/screenshots}"
mkdir -p "$out"
ninja -C "$build" window_shots aux_window_shots update_window_shots >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 - "$work/people.csv" <<'PY'
import sys
rows = ["id;first_name;last_name;email;phone;city;birth_date;note"]
names = [("Anna", "Müller", "Köln"), ("Björn", "Schäfer", "Graz"), ("Chloé", "Dubois", "Genève"),
         ("Dieter", "Weiß", "Wien"), ("Elif", "Yılmaz", "Berlin"), ("Fatima", "Haddad", "Bremen")]
for i in range(1, 41):
    f, l, c = names[i % len(names)]
    rows.append(f"{i};{f};{l};{f.lower()}.{i}@example.org;+49 30 {1000 + i * 7};{c};19{60 + i % 40}-0{1 + i % 9}-1{i % 10};Kunde seit {2000 + i % 24}")
open(sys.argv[1], "w", encoding="utf-8").write("\r\n".join(rows) + "\r\n")
PY
# A sheet with more columns than the column list shows at once (for its filter), thousands of
# rows (for the grouped counts) and cells too long for a column (for their tooltips).
python3 - "$work/wide.csv" <<'PY'
import sys
head = ["kunden_nr", "vorname", "nachname", "email", "telefon"] + [f"merkmal_{i}" for i in range(1, 36)]
rows = [";".join(head)]
for i in range(1, 2501):
    rows.append(";".join([str(i), "Anna", "Müller", f"anna.{i}@example.org", f"+49 30 {1000 + i}"] +
                         [f"Wert {i}-{j}, ein Text, der länger ist als eine Spalte breit" for j in range(1, 36)]))
open(sys.argv[1], "w", encoding="utf-8").write("\r\n".join(rows) + "\r\n")
PY
# The widest sheet a workbook can have: 16 384 columns (A to XFD), a few rows.
python3 - "$work/widest.csv" <<'PY'
import sys
def letters(i):
    s = ""
    i += 1
    while i:
        i, r = divmod(i - 1, 26)
        s = chr(65 + r) + s
    return s
cols = [letters(c) for c in range(16384)]
rows = [";".join("Spalte " + c for c in cols)]
for r in range(1, 31):
    rows.append(";".join(f"{c}{r + 1}" for c in cols))
open(sys.argv[1], "w", encoding="utf-8").write("\r\n".join(rows) + "\r\n")
PY
for language in ${LANGUAGES:-en de}; do
    mkdir -p "$out/$language"
    # The texts follow LANGUAGE, which counts only under a locale other than "C"; the locale
    # also groups the digits of counts.
    locale=en_GB.UTF-8
    [ "$language" = de ] && locale=de_DE.UTF-8
    export LANGUAGE="$language" LANG="$locale" LC_ALL=
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tests/window_shots" "$out/$language" "$work/people.csv" \
        tests/data/xlsx/openpyxl.xlsx "$work/wide.csv" "$work/widest.csv"
    # The settings, manual, release notes, About and donation windows.
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tests/aux_window_shots" "$out/$language"
    # The update window, reached through Help → Check for Updates…: needs python3 and openssl.
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
        "$build/tests/update_window_shots" "$out/$language"
done
ls "$out"/*
