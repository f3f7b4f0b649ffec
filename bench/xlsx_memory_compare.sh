#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Compares two builds of the command-line tool on the same workbook, in one run, alternating
# (the machine may be shared): the time and peak memory of opening the workbook (`show` of no
# rows) and of opening it and writing an anonymised XLSX copy (`anonymise`), the peak set
# against the workbook's size, and the reader's speed in megabytes of sheet XML per second.
#
#   bench/xlsx_memory_compare.sh OLD_CLI NEW_CLI WORKBOOK [RUNS]
#
# WORKBOOK: for example the shared people table made by gen-people.py and csv2xlsx (-d for real
# dates); RUNS (default 5) runs of each command with each tool, medians reported. The load
# average is printed before and after. Needs /usr/bin/time and /usr/bin/python3.
set -euo pipefail
old=$1
new=$2
book=$3
runs=${4:-5}
work=$(mktemp -d /tmp/xlsx-memory-compare.XXXXXX)
trap 'rm -rf "$work"' EXIT

book_bytes=$(stat -c %s "$book")
xml_bytes=$(/usr/bin/python3 -c 'import sys, zipfile; print(zipfile.ZipFile(sys.argv[1]).getinfo("xl/worksheets/sheet1.xml").file_size)' "$book")
echo "workbook $book_bytes bytes, sheet XML $xml_bytes bytes; cores $(nproc); load $(cut -d' ' -f1-3 /proc/loadavg)"

: >"$work/runs"
for ((i = 0; i < runs; i++)); do
    for tool in old new; do
        cli=${!tool}
        /usr/bin/time -f "$tool load %e %U %S %M" -a -o "$work/runs" \
            "$cli" show "$book" --limit 0 >/dev/null
        /usr/bin/time -f "$tool export %e %U %S %M" -a -o "$work/runs" \
            "$cli" anonymise "$book" --columns B,C,D,E -o "$work/out.xlsx" >/dev/null
    done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

/usr/bin/python3 - "$work/runs" "$book_bytes" "$xml_bytes" <<'PY'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    tool, job, wall, user, system, kib = line.split()
    runs.setdefault((tool, job), []).append((float(wall), float(user) + float(system), int(kib)))
book, xml = int(sys.argv[2]), int(sys.argv[3])
print(f"{'tool':5s} {'job':7s} {'wall s':>8s} {'CPU s':>8s} {'peak MiB':>9s} {'peak/book':>9s} {'MB/s XML':>9s}")
for (tool, job), r in sorted(runs.items(), key=lambda kv: (kv[0][1], kv[0][0] != "old")):
    wall = statistics.median(w for w, _, _ in r)
    cpu = statistics.median(c for _, c, _ in r)
    peak = max(k for _, _, k in r) * 1024
    speed = f"{xml / wall / 1e6:9.0f}" if job == "load" else " " * 9
    print(f"{tool:5s} {job:7s} {wall:8.2f} {cpu:8.2f} {peak / 2**20:9.0f} {peak / book:9.2f} {speed}")
for job in ("load", "export"):
    o, n = runs[("old", job)], runs[("new", job)]
    print(f"{job}: new / old wall {statistics.median(w for w, _, _ in n) / statistics.median(w for w, _, _ in o):.3f}, "
          f"CPU {statistics.median(c for _, c, _ in n) / statistics.median(c for _, c, _ in o):.3f}, "
          f"peak {max(k for *_, k in n) / max(k for *_, k in o):.3f}")
PY
