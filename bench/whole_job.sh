#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Whole-job benchmark: `schleierwerk-cli` on the people table at several thread counts, against
# the same jobs done by other tools, in groups:
#   csv   CSV -> CSV: `anonymise` of columns B,C,D,E (consistent mapping on), with `cp` of the
#         same file as the floor, DuckDB and Miller as references;
#   xlsx  XLSX read: `show --limit 1` (the whole sheet is read into the table the app shows;
#         the thread count is the processors it may use, as the app has no option), against
#         exceljs' stream reader; XLSX -> XLSX: `anonymise` of the workbook against exceljs'
#         stream reader and writer doing the same replacement; CSV -> XLSX: `anonymise` to a
#         workbook against libxlsxwriter's constant-memory conversion (no anonymisation).
# The workbook is the table as a spreadsheet program saves it (libxlsxwriter with a shared-string
# table). Within a group every command runs once per round, in turn, for RUNS rounds (so a busy
# moment of a shared machine hits all of them alike); the tables give the medians of wall and
# CPU time (user + system), the largest peak memory (maximum resident set) of each, and its
# ratio to the job's input file.
#
#   bench/whole_job.sh [SHARED_BENCH_DIR]
#
# SHARED_BENCH_DIR holds gen-people.py and csv2xlsx.c (default: ../shared/bench beside the
# checkout). Environment:
#   CLI       our binary (default build/src/cli/schleierwerk-cli)
#   BASE_CLI  another build of it to compare with, run without --threads (optional; the tables
#             then give each command's time over the base's)
#   ROWS      table sizes, e.g. "1000000 5000000" (default 1000000)
#   RUNS      rounds (default 5)
#   THREADS   our thread counts (default "1 2 4 8 all"; all = every core this shell may use)
#   JOBS      the groups (default "csv xlsx")
#   REFS      the other commands (default "cp duckdb mlr exceljs xlsxwriter"; also: python
#             pandas openpyxl)
#   TASKSET   run every command under `taskset -c TASKSET`, e.g. 0,1 for a 2-core machine
#   WORK      data folder (default a new folder under /tmp, removed afterwards)
# References: DuckDB through the npm package @duckdb/node-api and exceljs through the npm package
# exceljs (each installed into WORK/npm unless NPM_MODULES names a node_modules folder that has
# it): DuckDB's same job in SQL and its plain read + write-back pass, with the engine's thread
# count printed; Miller (Debian `miller`): `mlr cat`, a plain read + write-back;
# libxlsxwriter (Debian libxlsxwriter-dev, through csv2xlsx.c); python/pandas/openpyxl scripts
# beside this one (need /usr/bin/python3 with python3-pandas and python3-openpyxl). Needs GNU
# time (/usr/bin/time) and node.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
shared=$(cd "${1:-$repo/../shared/bench}" && pwd)
cli=${CLI:-$repo/build/src/cli/schleierwerk-cli}
base_cli=${BASE_CLI:-}
sizes=${ROWS:-1000000}
runs=${RUNS:-5}
thread_counts=${THREADS:-1 2 4 8 all}
jobs=" ${JOBS:-csv xlsx} "
refs=" ${REFS:-cp duckdb mlr exceljs xlsxwriter} "
python=/usr/bin/python3
columns=B,C,D,E   # first_name, last_name, email, phone
zero_based=1,2,3,4

[ -x "$cli" ] || { echo "no binary at $cli (set CLI=...)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs GNU time: apt-get install time" >&2; exit 1; }
if [ -n "${WORK:-}" ]; then
    work=$WORK
    mkdir -p "$work"
else
    work=$(mktemp -d /tmp/sw-whole-job-XXXXXX)
    trap 'rm -rf "$work"' EXIT
fi
pin=()
[ -n "${TASKSET:-}" ] && pin=(taskset -c "$TASKSET")
cores=$("${pin[@]}" nproc)
# The processors this shell may use, in order: `show` on N threads runs on the first N.
read -r -a cpus <<<"$("${pin[@]}" "$python" -c 'import os; print(*sorted(os.sched_getaffinity(0)))')"

wanted() { [[ $1 == *" $2 "* ]]; }
npm_modules=${NPM_MODULES:-$work/npm/node_modules}
for package in @duckdb/node-api exceljs; do
    short=${package##*/}
    [ "$short" = node-api ] && short=duckdb
    if wanted "$refs" "$short" && [ ! -d "$npm_modules/$package" ]; then
        echo "== Installing $package into $work/npm"
        npm install --silent --no-audit --no-fund --prefix "$work/npm" "$package" >/dev/null
        npm_modules=$work/npm/node_modules
    fi
done
export NODE_PATH=$npm_modules
if wanted "$refs" mlr && ! command -v mlr >/dev/null; then
    echo "needs Miller: apt-get install miller" >&2
    exit 1
fi

echo "== Machine: $(nproc --all) cores, $cores for these runs${TASKSET:+ (taskset -c $TASKSET)};" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"

declare -a order=()
declare -A command_of
declare -A threads_of
add() {  # add NAME THREADS-SHOWN COMMAND...
    order+=("$1")
    threads_of[$1]=$2
    command_of[$1]=$(printf '%q ' "${@:3}")
}
# One round of one command: appends "wall cpu peak-KiB" to $work/NAME.times.
run_once() {
    local name=$1
    eval "/usr/bin/time -f '%e %U %S %M' -o '$work/time.out' ${pin[*]:-} ${command_of[$name]}" \
        >/dev/null 2>"$work/$name.err" || { echo "   $name failed:" >&2; cat "$work/$name.err" >&2; exit 1; }
    awk '{printf "%s %.3f %s\n", $1, $2 + $3, $4}' "$work/time.out" >>"$work/$name.times"
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
column_of() { awk -v c="$2" '{print $c}' "$work/$1.times"; }
our_threads() {  # the thread counts of THREADS, "all" resolved
    for t in $thread_counts; do
        [ "$t" = all ] && t=$cores
        echo "$t"
    done
}

# Runs the commands added since the last group, RUNS rounds in turn, and prints their table:
# ratios against our fastest thread count, `cp` (when run) and the base (when given).
run_group() {  # run_group TITLE INPUT-FILE
    local title=$1 input=$2 name round best="" best_wall cp_wall="" base_wall="" bytes
    rm -f "$work"/*.times
    cat "$input" >/dev/null  # the page cache holds the input for everyone alike
    for ((round = 1; round <= runs; round++)); do
        for name in "${order[@]}"; do
            run_once "$name"
        done
    done
    bytes=$(stat -L -c %s "$input")
    for name in "${order[@]}"; do
        if [[ $name == ours-* ]] &&
            { [ -z "$best" ] || awk -v a="$(column_of "$name" 1 | median)" \
                -v b="$(column_of "$best" 1 | median)" 'BEGIN {exit !(a < b)}'; }; then
            best=$name
        fi
    done
    best_wall=$(column_of "$best" 1 | median)
    [[ " ${order[*]} " == *" cp "* ]] && cp_wall=$(column_of cp 1 | median)
    [[ " ${order[*]} " == *" base "* ]] && base_wall=$(column_of base 1 | median)
    printf '\n   %s, %s rows, input %s bytes, %s rounds, load average %s\n' "$title" "$rows" \
        "$bytes" "$runs" "$(cut -d' ' -f1-3 /proc/loadavg)"
    printf '   %-14s %-22s %9s %9s %10s %8s %12s %9s %9s\n' command threads "wall s" "cpu s" \
        "peak MiB" "×input" "/ $best" "/ cp" "/ base"
    for name in "${order[@]}"; do
        local wall cpu peak
        wall=$(column_of "$name" 1 | median)
        cpu=$(column_of "$name" 2 | median)
        peak=$(column_of "$name" 3 | sort -g | tail -1)
        printf '   %-14s %-22s %9.3f %9.3f %10.0f %8.2f %12.2f %9s %9s\n' "$name" \
            "${threads_of[$name]}" "$wall" "$cpu" \
            "$(awk -v k="$peak" 'BEGIN {print k / 1024}')" \
            "$(awk -v k="$peak" -v b="$bytes" 'BEGIN {print k * 1024 / b}')" \
            "$(awk -v a="$wall" -v b="$best_wall" 'BEGIN {print a / b}')" \
            "$([ -n "$cp_wall" ] && awk -v a="$wall" -v b="$cp_wall" 'BEGIN {printf "%.2f", a / b}')" \
            "$([ -n "$base_wall" ] && awk -v a="$wall" -v b="$base_wall" 'BEGIN {printf "%.2f", a / b}')"
    done
    echo "   (wall runs of $best: $(column_of "$best" 1 | tr '\n' ' '))"
    order=()
    command_of=()
    threads_of=()
}

for rows in $sizes; do
    csv=$work/people-$rows.csv
    book=$work/people-$rows.xlsx
    echo "== Data: $rows rows"
    [ -s "$csv" ] || "$python" "$shared/gen-people.py" "$rows" "$csv" --seed 1

    if wanted "$jobs" csv; then
        for n in $(our_threads); do
            add "ours-t$n" "$n" "$cli" anonymise "$csv" -o "$work/ours.csv" --columns "$columns" --threads "$n"
        done
        [ -n "$base_cli" ] && add base "(its default)" "$base_cli" anonymise "$csv" -o "$work/base.csv" --columns "$columns"
        wanted "$refs" cp && add cp 1 cp "$csv" "$work/copy.csv"
        if wanted "$refs" duckdb; then
            add duckdb-job "$cores (engine)" node "$here/reference_duckdb.js" job "$csv" "$work/duck.csv" "$zero_based" "$cores"
            add duckdb-pass "$cores (engine)" node "$here/reference_duckdb.js" pass "$csv" "$work/duck.csv" "$zero_based" "$cores"
        fi
        wanted "$refs" mlr && add mlr-cat "Go runtime, $cores cores" mlr --icsv --ocsv --ifs ';' --ofs ';' cat "$csv"
        wanted "$refs" python && add python-csv 1 "$python" "$here/reference_csv.py" "$csv" "$work/py.csv" "$columns"
        wanted "$refs" pandas && add pandas 1 "$python" "$here/reference_pandas.py" "$csv" "$work/pd.csv" "$columns"
        run_group "CSV -> CSV" "$csv"
    fi

    if wanted "$jobs" xlsx; then
        if [ ! -s "$book" ]; then
            [ -x "$work/csv2xlsx" ] || cc -O2 "$shared/csv2xlsx.c" -o "$work/csv2xlsx" -lxlsxwriter
            "$work/csv2xlsx" "$csv" "$book"
        fi
        for n in $(our_threads); do
            add "ours-t$n" "$n (processors)" taskset -c "$(IFS=,; echo "${cpus[*]:0:n}")" "$cli" show "$book" --limit 1
        done
        [ -n "$base_cli" ] && add base "(its default)" "$base_cli" show "$book" --limit 1
        wanted "$refs" exceljs && add exceljs-read "node" node "$here/reference_exceljs.js" read "$book"
        run_group "XLSX read" "$book"

        for n in $(our_threads); do
            add "ours-t$n" "$n" "$cli" anonymise "$book" -o "$work/ours.xlsx" --columns "$columns" --threads "$n"
        done
        [ -n "$base_cli" ] && add base "(its default)" "$base_cli" anonymise "$book" -o "$work/base.xlsx" --columns "$columns"
        wanted "$refs" exceljs && add exceljs-job "node" node "$here/reference_exceljs.js" job "$book" "$work/ex.xlsx" "$zero_based"
        wanted "$refs" openpyxl && add openpyxl 1 "$python" "$here/reference_openpyxl.py" "$book" "$work/op.xlsx" "$columns"
        run_group "XLSX -> XLSX" "$book"

        for n in $(our_threads); do
            add "ours-t$n" "$n" "$cli" anonymise "$csv" -o "$work/ours.xlsx" --columns "$columns" --threads "$n"
        done
        [ -n "$base_cli" ] && add base "(its default)" "$base_cli" anonymise "$csv" -o "$work/base.xlsx" --columns "$columns"
        if wanted "$refs" xlsxwriter; then
            [ -x "$work/csv2xlsx" ] || cc -O2 "$shared/csv2xlsx.c" -o "$work/csv2xlsx" -lxlsxwriter
            add xlsxwriter-c 1 "$work/csv2xlsx" -c "$csv" "$work/lxw.xlsx"
        fi
        run_group "CSV -> XLSX" "$csv"
    fi
done
echo "== Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
