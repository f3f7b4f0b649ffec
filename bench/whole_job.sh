#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Whole-job benchmark: `schleierwerk-cli anonymise` of the people table (columns B,C,D,E,
# consistent mapping on) at several thread counts, against the same job done by other tools, with
# `cp` of the same file as the floor. Every command runs once per round, in turn, for RUNS rounds
# (so a busy moment of a shared machine hits all of them alike); the table gives the medians of
# wall and CPU time (user + system) and the largest peak memory (maximum resident set) of each.
#
#   bench/whole_job.sh [SHARED_BENCH_DIR]
#
# SHARED_BENCH_DIR holds gen-people.py and csv2xlsx.c (default: ../shared/bench beside the
# checkout). Environment:
#   CLI       our binary (default build/src/cli/schleierwerk-cli)
#   BASE_CLI  another build of it to compare with, run without --threads (optional)
#   ROWS      table sizes, e.g. "1000000 5000000" (default 1000000)
#   RUNS      rounds (default 5)
#   THREADS   our thread counts (default "1 2 4 8 all"; all = every core this shell may use)
#   REFS      the other commands (default "cp duckdb mlr"; also: python pandas xlsx openpyxl)
#   TASKSET   run every command under `taskset -c TASKSET`, e.g. 0,1 for a 2-core machine
#   WORK      data folder (default a new folder under /tmp, removed afterwards)
# References: DuckDB through the npm package @duckdb/node-api (installed into WORK/npm unless
# DUCKDB_NODE_PATH names a node_modules folder that has it): the same job in SQL and its plain
# read + write-back pass, with the engine's thread count printed; Miller (Debian `miller`):
# `mlr cat`, a plain read + write-back; python/pandas/openpyxl scripts beside this one (need
# /usr/bin/python3 with python3-pandas and python3-openpyxl). Needs GNU time (/usr/bin/time).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/.." && pwd)
shared=$(cd "${1:-$repo/../shared/bench}" && pwd)
cli=${CLI:-$repo/build/src/cli/schleierwerk-cli}
base_cli=${BASE_CLI:-}
sizes=${ROWS:-1000000}
runs=${RUNS:-5}
thread_counts=${THREADS:-1 2 4 8 all}
refs=" ${REFS:-cp duckdb mlr} "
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

if [[ $refs == *" duckdb "* ]]; then
    node_path=${DUCKDB_NODE_PATH:-$work/npm/node_modules}
    if [ ! -d "$node_path/@duckdb/node-api" ]; then
        echo "== Installing @duckdb/node-api into $work/npm"
        npm install --silent --prefix "$work/npm" @duckdb/node-api >/dev/null
        node_path=$work/npm/node_modules
    fi
    export NODE_PATH=$node_path
fi
if [[ $refs == *" mlr "* ]] && ! command -v mlr >/dev/null; then
    echo "needs Miller: apt-get install miller" >&2
    exit 1
fi

echo "== Machine: $(nproc --all) cores, $cores for these runs${TASKSET:+ (taskset -c $TASKSET)};" \
     "load average $(cut -d' ' -f1-3 /proc/loadavg)"

# One round of one command: appends "wall cpu peak-KiB" to $work/NAME.times.
declare -a order=()
declare -A command_of
add() {  # add NAME COMMAND...
    order+=("$1")
    command_of[$1]=$(printf '%q ' "${@:2}")
}
run_once() {
    local name=$1
    eval "/usr/bin/time -f '%e %U %S %M' -o '$work/time.out' ${pin[*]:-} ${command_of[$name]}" \
        >/dev/null 2>"$work/$name.err" || { echo "   $name failed:" >&2; cat "$work/$name.err" >&2; exit 1; }
    awk '{printf "%s %.3f %s\n", $1, $2 + $3, $4}' "$work/time.out" >>"$work/$name.times"
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
column_of() { awk -v c="$2" '{print $c}' "$work/$1.times"; }

for rows in $sizes; do
    csv=$work/people-$rows.csv
    echo "== Data: $rows rows"
    [ -s "$csv" ] || "$python" "$shared/gen-people.py" "$rows" "$csv" --seed 1
    order=()
    command_of=()
    for t in $thread_counts; do
        n=$t
        [ "$t" = all ] && n=$cores
        add "ours-t$n" "$cli" anonymise "$csv" -o "$work/ours.csv" --columns "$columns" --threads "$n"
    done
    [ -n "$base_cli" ] && add base "$base_cli" anonymise "$csv" -o "$work/base.csv" --columns "$columns"
    [[ $refs == *" cp "* ]] && add cp cp "$csv" "$work/copy.csv"
    if [[ $refs == *" duckdb "* ]]; then
        add duckdb-job node "$here/reference_duckdb.js" job "$csv" "$work/duck.csv" "$zero_based" "$cores"
        add duckdb-pass node "$here/reference_duckdb.js" pass "$csv" "$work/duck.csv" "$zero_based" "$cores"
    fi
    [[ $refs == *" mlr "* ]] && add mlr-cat mlr --icsv --ocsv --ifs ';' --ofs ';' cat "$csv"
    [[ $refs == *" python "* ]] && add python-csv "$python" "$here/reference_csv.py" "$csv" "$work/py.csv" "$columns"
    [[ $refs == *" pandas "* ]] && add pandas "$python" "$here/reference_pandas.py" "$csv" "$work/pd.csv" "$columns"
    if [[ $refs == *" xlsx "* || $refs == *" openpyxl "* ]]; then
        [ -x "$work/csv2xlsx" ] || cc -O2 "$shared/csv2xlsx.c" -o "$work/csv2xlsx" -lxlsxwriter
        [ -s "$work/people-$rows.xlsx" ] || "$work/csv2xlsx" "$csv" "$work/people-$rows.xlsx"
        add ours-xlsx "$cli" anonymise "$work/people-$rows.xlsx" -o "$work/ours.xlsx" --columns "$columns"
        [[ $refs == *" openpyxl "* ]] &&
            add openpyxl "$python" "$here/reference_openpyxl.py" "$work/people-$rows.xlsx" "$work/op.xlsx" "$columns"
    fi
    rm -f "$work"/*.times
    cat "$csv" >/dev/null  # the page cache holds the input for everyone alike
    for ((round = 1; round <= runs; round++)); do
        for name in "${order[@]}"; do
            run_once "$name"
        done
    done
    bytes=$(stat -L -c %s "$csv")
    best=""
    for name in "${order[@]}"; do
        [[ $name == ours-t* ]] && best=$name
    done
    best_wall=$(column_of "$best" 1 | median)
    cp_wall=""
    [[ $refs == *" cp "* ]] && cp_wall=$(column_of cp 1 | median)
    printf '\n   %-12s %-22s %9s %9s %10s %8s %11s %9s\n' command threads "wall s" "cpu s" "peak MiB" \
        "×input" "/ $best" "/ cp"
    for name in "${order[@]}"; do
        wall=$(column_of "$name" 1 | median)
        cpu=$(column_of "$name" 2 | median)
        peak=$(column_of "$name" 3 | sort -g | tail -1)
        case $name in
            ours-t*) threads=${name#ours-t} ;;
            duckdb-*) threads="$(sed -n 's/^duckdb threads //p' "$work/$name.err")" ;;
            mlr-cat) threads="Go runtime, $cores cores" ;;
            base | ours-xlsx) threads="(its default)" ;;
            *) threads=1 ;;
        esac
        printf '   %-12s %-22s %9.3f %9.3f %10.0f %8.2f %11.2f %9s\n' "$name" "$threads" "$wall" "$cpu" \
            "$(awk -v k="$peak" 'BEGIN {print k / 1024}')" \
            "$(awk -v k="$peak" -v b="$bytes" 'BEGIN {print k * 1024 / b}')" \
            "$(awk -v a="$wall" -v b="$best_wall" 'BEGIN {print a / b}')" \
            "$([ -n "$cp_wall" ] && awk -v a="$wall" -v b="$cp_wall" 'BEGIN {printf "%.2f", a / b}')"
    done
    echo "   ($rows rows, $bytes bytes, $runs rounds; wall runs of $best: $(column_of "$best" 1 | tr '\n' ' '))"
done
echo "== Load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
