#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Compares our XLSX reading with openpyxl (read-only mode, all rows as values) and SheetJS on
# the shared people table, in one run: each program reads the same workbook REPETITIONS times as
# its own process; the medians of wall time are compared, and the peak memory of our reader is
# set against the unpacked size of the sheet's XML.
#
# usage: bench/xlsx_read_compare.sh [ROWS [REPETITIONS [SHARED_BENCH_DIR]]]
#   ROWS              rows of the generated table (default 1000000)
#   REPETITIONS       runs of each program; the median is taken (default 3)
#   SHARED_BENCH_DIR  folder with gen-people.py and csv2xlsx.c (default ../shared/bench beside
#                     the repository)
# Environment: BUILD_DIR (default build-bench) for the benchmark build; data goes to /tmp.
# Needs: python3-openpyxl, libxlsxwriter-dev, node and npm (SheetJS is installed into /tmp).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
rows=${1:-1000000}
reps=${2:-3}
shared=${3:-$root/../shared/bench}
build=${BUILD_DIR:-$root/build-bench}
python=/usr/bin/python3

work=$(mktemp -d /tmp/xlsx-read-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "== Building (Release, benchmarks on) in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSW_WERROR=OFF -DSW_BUILD_BENCH=ON \
      -DSW_BUILD_APP=OFF -DSW_BUILD_TESTS=OFF -DSW_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build" --target xlsx_read_bench -j2 >/dev/null
cc -O2 "$shared/csv2xlsx.c" -o "$work/csv2xlsx" -lxlsxwriter
(cd "$work" && npm install --silent --no-audit --no-fund xlsx@0.18.5 >/dev/null)

echo "== Generating $rows rows"
"$python" "$shared/gen-people.py" "$rows" "$work/people.csv" --seed 1
"$work/csv2xlsx" "$work/people.csv" "$work/people.xlsx"
book=$work/people.xlsx
xml_bytes=$("$python" -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).getinfo("xl/worksheets/sheet1.xml").file_size)' "$book")
echo "workbook: $(stat -c %s "$book") bytes; sheet XML unpacked: $xml_bytes bytes"

# Runs a command REPETITIONS times; appends "name wall-seconds CPU-seconds KiB" per run to
# $work/runs. CPU time (user + system) is reported beside wall time because the machine may be
# shared: it is the steadier figure under load.
measure() {
    local name=$1
    shift
    for _ in $(seq "$reps"); do
        /usr/bin/time -f "$name %e %U %S %M" -o "$work/one" "$@" >"$work/out" 2>&1 || {
            echo "$name failed:"
            cat "$work/out"
            exit 1
        }
        cat "$work/one" >>"$work/runs"
    done
    tail -1 "$work/out"
}

echo "== Measuring, $reps runs each"
: >"$work/runs"
SW_BENCH_XLSX=$book measure ours "$build/bench/xlsx_read_bench" --benchmark_filter='^ReadXlsxFile'
measure openpyxl "$python" "$here/xlsx_read_openpyxl.py" "$book"
NODE_PATH="$work/node_modules" measure sheetjs node --max-old-space-size=16000 \
    "$here/xlsx_read_sheetjs.js" "$book"

"$python" - "$work/runs" "$xml_bytes" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, wall, user, system, kib = line.split()
    runs.setdefault(name, []).append((float(wall), float(user) + float(system), int(kib)))
xml_bytes = int(sys.argv[2])
wall = {n: statistics.median(w for w, _, _ in r) for n, r in runs.items()}
cpu = {n: statistics.median(c for _, c, _ in r) for n, r in runs.items()}
peak = {n: max(k for _, _, k in r) for n, r in runs.items()}
print(f"{'program':10s} {'wall s':>8s} {'CPU s':>8s} {'peak MiB':>9s}   (medians; peak is the maximum)")
for n in ("ours", "openpyxl", "sheetjs"):
    print(f"{n:10s} {wall[n]:8.2f} {cpu[n]:8.2f} {peak[n] / 1024:9.0f}")
for ref, target in (("openpyxl", ">= 10"), ("sheetjs", "> 1")):
    print(f"{ref} / ours: wall {wall[ref] / wall['ours']:.1f}x, CPU {cpu[ref] / cpu['ours']:.1f}x "
          f"(target {target})")
print(f"our peak memory / unpacked sheet XML: {peak['ours'] * 1024 / xml_bytes:.2f} (target <= 3)")
PY
