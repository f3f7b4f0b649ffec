#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Whole-job benchmark: `schleierwerk-cli anonymise` against the same job done by a Python csv
# script, a pandas script and an openpyxl script, with `cp` of the same file as the floor.
#
#   bench/whole_job.sh [SHARED_BENCH_DIR]
#
# SHARED_BENCH_DIR holds gen-people.py and csv2xlsx.c (default: ../shared/bench beside the
# checkout). Environment: CLI (the binary; default build/src/cli/schleierwerk-cli), ROWS
# (default 1000000), RUNS (default 5; the medians are reported), SLOW_RUNS (runs of the
# openpyxl reference, default 1: it takes minutes), WORK (data folder; default a new folder
# under /tmp, removed afterwards). Needs /usr/bin/python3 with python3-pandas and
# python3-openpyxl, and libxlsxwriter-dev to build csv2xlsx.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
shared=$(cd "${1:-$repo/../shared/bench}" && pwd)
cli=${CLI:-$repo/build/src/cli/schleierwerk-cli}
rows=${ROWS:-1000000}
runs=${RUNS:-5}
slow_runs=${SLOW_RUNS:-1}
python=/usr/bin/python3
columns=B,C,D,E  # first_name, last_name, email, phone

[ -x "$cli" ] || { echo "no binary at $cli (set CLI=...)" >&2; exit 1; }
if [ -n "${WORK:-}" ]; then
    work=$WORK
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/sw-whole-job-XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi

echo "== Data: $rows rows in $work"
[ -x "$work/csv2xlsx" ] || cc -O2 "$shared/csv2xlsx.c" -o "$work/csv2xlsx" -lxlsxwriter
[ -s "$work/people.csv" ] || "$python" "$shared/gen-people.py" "$rows" "$work/people.csv" --seed 1
[ -s "$work/people.xlsx" ] || "$work/csv2xlsx" "$work/people.csv" "$work/people.xlsx"
ls -l "$work/people.csv" "$work/people.xlsx" | awk '{print "   " $5 " bytes  " $NF}'

# measure NAME RUNS COMMAND...: runs the command RUNS times and keeps the medians of its wall
# time and of its CPU time (user + system, children included). On a busy machine the CPU time
# is the steadier figure; both are reported.
declare -A median cpu
median_of() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
measure() {
    local name=$1 count=$2
    shift 2
    local walls=() cpus=() line
    for ((i = 0; i < count; i++)); do
        line=$( { TIMEFORMAT='%R %U %S'; time "$@" >/dev/null 2>&1; } 2>&1 | tail -1)
        walls+=("$(awk '{print $1}' <<<"$line")")
        cpus+=("$(awk '{printf "%.3f", $2 + $3}' <<<"$line")")
    done
    median[$name]=$(printf '%s\n' "${walls[@]}" | median_of)
    cpu[$name]=$(printf '%s\n' "${cpus[@]}" | median_of)
    printf '   %-12s wall median %8.3f s  cpu median %8.3f s   wall runs: %s\n' \
        "$name" "${median[$name]}" "${cpu[$name]}" "${walls[*]}"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

echo "== CSV, $rows rows, columns $columns, consistent mapping on"
cat "$work/people.csv" >/dev/null  # warm the page cache for everyone alike
measure cp "$runs" cp "$work/people.csv" "$work/copy.csv"
measure cli-csv "$runs" "$cli" anonymise "$work/people.csv" -o "$work/cli.csv" --columns "$columns"
measure python-csv "$runs" "$python" "$here/reference_csv.py" "$work/people.csv" "$work/py.csv" "$columns"
measure pandas "$runs" "$python" "$here/reference_pandas.py" "$work/people.csv" "$work/pd.csv" "$columns"

echo "== XLSX, $rows rows, same job"
measure cli-xlsx "$runs" "$cli" anonymise "$work/people.xlsx" -o "$work/cli.xlsx" --columns "$columns"
measure openpyxl "$slow_runs" "$python" "$here/reference_openpyxl.py" "$work/people.xlsx" "$work/op.xlsx" "$columns"

report() {  # report LABEL A B TARGET: A / B for wall and CPU medians
    printf '   %-22s wall %6s   cpu %6s   (target %s)\n' "$1" \
        "$(ratio "${median[$2]}" "${median[$3]}")" "$(ratio "${cpu[$2]}" "${cpu[$3]}")" "$4"
}
echo "== Ratios of medians"
report "python-csv / cli-csv" python-csv cli-csv ">= 10"
report "pandas / cli-csv" pandas cli-csv ">= 5"
report "cli-csv / cp" cli-csv cp "<= 6"
report "openpyxl / cli-xlsx" openpyxl cli-xlsx ">= 10"
