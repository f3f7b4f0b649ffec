#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Compares our XLSX writing with the reference writer (libxlsxwriter, constant-memory mode) on
# the shared people table, in one run, as ratios of medians.
#
# usage: bench/xlsx_write_compare.sh [ROWS [REPETITIONS [SHARED_BENCH_DIR]]]
#   ROWS         rows of the generated table (default 1000000)
#   REPETITIONS  runs of each measurement; the median is taken (default 5)
#   SHARED_BENCH_DIR  folder with gen-people.py and csv2xlsx.c (default ../shared/bench beside
#                the repository)
# Environment: BUILD_DIR (default build-bench) for the benchmark build; data goes to /tmp.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
rows=${1:-1000000}
reps=${2:-5}
shared=${3:-$root/../shared/bench}
build=${BUILD_DIR:-$root/build-bench}
python=/usr/bin/python3

work=$(mktemp -d /tmp/xlsx-write-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "== Building (Release, benchmarks on) in $build"
# Warnings are checked by the ordinary build; GCC 12 reports false positives at -O3.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSW_WERROR=OFF -DSW_BUILD_BENCH=ON \
      -DSW_BUILD_APP=OFF -DSW_BUILD_TESTS=OFF -DSW_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build" --target xlsx_write_bench -j2 >/dev/null
cc -O2 "$shared/csv2xlsx.c" -o "$work/csv2xlsx" -lxlsxwriter

echo "== Generating $rows rows"
"$python" "$shared/gen-people.py" "$rows" "$work/people.csv" --seed 1
ls -l "$work/people.csv" | awk '{print "CSV bytes:", $5}'

echo "== Measuring, $reps repetitions each"
SW_BENCH_CSV="$work/people.csv" SW_BENCH_CSV2XLSX="$work/csv2xlsx" SW_BENCH_OUT="$work" \
    "$build/bench/xlsx_write_bench" --benchmark_repetitions="$reps" \
    --benchmark_out="$work/result.json" --benchmark_out_format=json \
    --benchmark_report_aggregates_only=true

echo "== Peak memory (one run each)"
/usr/bin/time -f "reference csv2xlsx -c: %M KiB" "$work/csv2xlsx" -c "$work/people.csv" \
    "$work/reference.xlsx" 2>&1 | grep KiB
SW_BENCH_CSV="$work/people.csv" SW_BENCH_OUT="$work" /usr/bin/time -f "ours, parse + write: %M KiB" \
    "$build/bench/xlsx_write_bench" --benchmark_filter='^ParseCsvAndWriteXlsx/' 2>&1 | grep KiB
ls -l "$work/ours.xlsx" "$work/reference.xlsx" | awk '{print $9 ": " $5 " bytes"}'

"$python" - "$work/result.json" <<'PY'
import json, sys
wall, cpu = {}, {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        name = b["run_name"].split("/")[0]
        wall[name] = b["real_time"]  # milliseconds
        # The reference runs as a child: its processor time is a counter of its own.
        cpu[name] = b.get("child_cpu_ms", b["cpu_time"])
print(f"{'median of':24s} {'wall ms':>10s} {'CPU ms':>10s}")
for name in ("ParseCsv", "BuildSheetXml", "WriteXlsx", "ParseCsvAndWriteXlsx",
             "Csv2xlsxConstantMemory"):
    print(f"{name:24s} {wall[name]:10.0f} {cpu[name]:10.0f}")
for label, t in (("wall", wall), ("CPU", cpu)):
    whole = t["ParseCsvAndWriteXlsx"] / t["Csv2xlsxConstantMemory"]
    # The reference parses with the same loop as ParseCsv; without it, its write time remains.
    write = t["WriteXlsx"] / (t["Csv2xlsxConstantMemory"] - t["ParseCsv"])
    print(f"{label:4s} ratio, ours / reference: whole job {whole:.2f}, write only {write:.2f}")
PY
