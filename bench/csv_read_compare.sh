#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# CSV reading and anonymising against Python's csv module and pandas, measured in one run.
#
#   bench/csv_read_compare.sh [SHARED_BENCH_DIR]
#
# SHARED_BENCH_DIR holds gen-people.py (default: ../shared/bench beside the checkout).
# Environment: TOOL (default build/bench/csv_job_tool; build with -DSW_BUILD_BENCH=ON),
# SIZES (row counts, default "100000 1000000"), RUNS (default 5; medians are reported).
# Every program times only its own work (no interpreter start-up): wall and CPU seconds.
# Peak memory is the maximum resident size of read + anonymise + write, from /usr/bin/time.
# Our read and anonymise are measured twice: in a fresh process for every run, and
# in a steady state (csv_job_tool steady: later rounds in one process, on memory it used
# before). Memory new to a process is expensive on virtual machines that hand freed memory
# back to their host, and which phase gets such memory depends on the order of the work, not
# on the phase; the steady figures compare the work itself.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
shared=$(cd "${1:-$repo/../shared/bench}" && pwd)
tool=${TOOL:-$repo/build/bench/csv_job_tool}
sizes=${SIZES:-"100000 1000000"}
runs=${RUNS:-5}
python=/usr/bin/python3
columns=1,2,3,4  # first_name, last_name, email, phone

[ -x "$tool" ] || { echo "no tool at $tool (set TOOL=...)" >&2; exit 1; }
work=$(mktemp -d /tmp/sw-csv-compare-XXXXXX)
trap 'rm -rf "$work"' EXIT

cat >"$work/read_csv_module.py" <<'PY'
import csv, sys, time
wall, cpu = time.perf_counter(), time.process_time()
with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f, delimiter=";"))
print("read", time.perf_counter() - wall, time.process_time() - cpu)
print("rows", len(rows))
PY
cat >"$work/read_pandas.py" <<'PY'
import sys, time
import pandas
wall, cpu = time.perf_counter(), time.process_time()
frame = pandas.read_csv(sys.argv[1], sep=";", dtype=str, keep_default_na=False)
print("read", time.perf_counter() - wall, time.process_time() - cpu)
print("rows", len(frame) + 1)
PY

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# phase NAME FIELD: the median of FIELD (2 = wall, 3 = cpu) of phase NAME in $work/NAME.log
phase() { awk -v p="$2" -v f="$3" '$1 == p {print $f}' "$work/$1.log" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", a / b}'; }
ratio2() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

for rows in $sizes; do
    file=$work/people-$rows.csv
    "$python" "$shared/gen-people.py" "$rows" "$file" --seed 1
    bytes=$(stat -c %s "$file")
    echo "== $rows rows, $bytes bytes; $runs runs each, medians (wall / cpu seconds)"
    rm -f "$work"/{ours,kept,steady,csvmodule,pandas,job}.log
    for ((i = 0; i < runs; i++)); do
        # Interleaved, so a busy machine slows every contender alike.
        "$tool" anonymise "$file" "$columns" >>"$work/ours.log"
        "$tool" anonymise-kept "$file" "$columns" >>"$work/kept.log"
        "$tool" steady "$file" "$columns" 3 >>"$work/steady.log"
        "$python" "$work/read_csv_module.py" "$file" >>"$work/csvmodule.log"
        "$python" "$work/read_pandas.py" "$file" >>"$work/pandas.log"
        /usr/bin/time -f "peak %M" "$tool" job "$file" "$work/out.csv" "$columns" \
            >/dev/null 2>>"$work/job.log"
    done
    for name in ours csvmodule pandas; do
        printf '   %-10s read  %8.3f / %8.3f\n' "$name" "$(phase $name read 2)" "$(phase $name read 3)"
    done
    printf '   %-10s anon  %8.3f / %8.3f  (table handed over)\n' ours "$(phase ours anonymise 2)" "$(phase ours anonymise 3)"
    printf '   %-10s anon  %8.3f / %8.3f  (table kept: a new table is made)\n' ours "$(phase kept anonymise-kept 2)" "$(phase kept anonymise-kept 3)"
    for field in 2 3; do
        kind=$([ $field = 2 ] && echo wall || echo cpu)
        echo "   $kind: csv module / ours $(ratio "$(phase csvmodule read $field)" "$(phase ours read $field)")x," \
             "pandas / ours $(ratio "$(phase pandas read $field)" "$(phase ours read $field)")x," \
             "anonymise / parse $(ratio2 "$(phase ours anonymise $field)" "$(phase ours read $field)")" \
             "(kept: $(ratio2 "$(phase kept anonymise-kept $field)" "$(phase kept read $field)"))"
    done
    printf '   steady state (%s samples each): read %.3f / %.3f, anonymise %.3f / %.3f (handed over), %.3f / %.3f (kept)\n' \
        "$(grep -c '^read-steady' "$work/steady.log")" \
        "$(phase steady read-steady 2)" "$(phase steady read-steady 3)" \
        "$(phase steady anonymise-steady 2)" "$(phase steady anonymise-steady 3)" \
        "$(phase steady anonymise-kept-steady 2)" "$(phase steady anonymise-kept-steady 3)"
    for field in 2 3; do
        kind=$([ $field = 2 ] && echo wall || echo cpu)
        echo "   steady $kind: anonymise / parse $(ratio2 "$(phase steady anonymise-steady $field)" "$(phase steady read-steady $field)")" \
             "(kept: $(ratio2 "$(phase steady anonymise-kept-steady $field)" "$(phase steady read-steady $field)"))"
    done
    peak=$(awk '$1 == "peak" {print $2}' "$work/job.log" | median)
    echo "   peak memory of read + anonymise + write: $((peak / 1024)) MiB = $(ratio $((peak * 1024)) "$bytes") x file size"
done
