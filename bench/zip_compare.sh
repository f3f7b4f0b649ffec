#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Deflating and inflating a 100 MB sheet-like XML entry: ZipWriter/ZipReader (libdeflate)
# against Python's zlib (the C zlib) on the same bytes, in the same run. Prints CPU times (the
# machines this runs on are often shared, so wall time says little), sizes relative to the
# input, and the time ratios ours / zlib (below 1 means faster than zlib).
#
#   bench/zip_compare.sh [ZIP_BENCH_BINARY]
#
# The binary defaults to build/bench/zip_bench (configure with -DSW_BUILD_BENCH=ON).
# Environment: SIZE_MB (default 100), WORK (data folder; default a new folder under /tmp,
# removed afterwards).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../build/bench/zip_bench}
python=/usr/bin/python3
size_mb=${SIZE_MB:-100}
work=${WORK:-$(mktemp -d /tmp/zip_compare.XXXXXX)}
[ -z "${WORK:-}" ] && trap 'rm -rf "$work"' EXIT
xml=$work/sheet1.xml

# The same kind of rows the XLSX writer produces: inline strings of names and numbers.
"$python" - "$xml" "$size_mb" <<'PY'
import random, sys
path, size = sys.argv[1], int(sys.argv[2]) * 1000 * 1000
names = ["Müller", "Schmidt", "Øster", "Nguyen", "García", "Dubois", "Rossi", "Kowalski",
         "Öztürk", "Smith"]
rnd = random.Random(1)
parts, total, row = ["<worksheet><sheetData>"], 0, 0
while total < size:
    row += 1
    cells = "".join(f'<c r="{c}{row}" t="inlineStr"><is><t>{rnd.choice(names)}'
                    f'{rnd.randrange(100000)}</t></is></c>' for c in "ABCDEFGH")
    line = f'<row r="{row}">{cells}</row>'
    parts.append(line)
    total += len(line.encode())
parts.append("</sheetData></worksheet>")
open(path, "w", encoding="utf-8").write("".join(parts))
PY

SW_ZIP_BENCH_INPUT=$xml "$bench" --benchmark_format=json --benchmark_out="$work/ours.json" \
    --benchmark_out_format=json >/dev/null

"$python" - "$xml" "$work/ours.json" <<'PY'
import json, re, sys, time, zlib
data = open(sys.argv[1], "rb").read()
ours = {re.sub(r"/(iterations:\d+|real_time)", "", b["name"]): b
        for b in json.load(open(sys.argv[2]))["benchmarks"]}

def best(fn, runs=3):
    times = []
    for _ in range(runs):
        start = time.process_time()
        result = fn()
        times.append(time.process_time() - start)
    return min(times) * 1000, result

def raw_deflate(level):
    c = zlib.compressobj(level, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()

zlib6_ms, packed6 = best(lambda: raw_deflate(6))
zlib1_ms, packed1 = best(lambda: raw_deflate(1))
inflate_ms, _ = best(lambda: zlib.decompress(packed6, -15))
mb = len(data) / 1e6

def line(label, ms, ratio, ref_ms):
    print(f"{label:34s} {ms:9.1f} ms  {mb / ms * 1000:7.1f} MB/s  size {ratio:6.3f}"
          + (f"  time / zlib {ms / ref_ms:5.2f}" if ref_ms else ""))

print(f"input: {mb:.1f} MB of sheet XML")
line("zlib level 6 (python)", zlib6_ms, len(packed6) / len(data), None)
line("zlib level 1 (python)", zlib1_ms, len(packed1) / len(data), None)
w = ours["BM_ZipWriterDeflate"]
line("ZipWriter.addEntry+finish", w["cpu_time"], w["ratio"], zlib6_ms)
for level in range(1, 7):
    b = ours[f"BM_LibdeflateLevel/{level}"]
    line(f"libdeflate level {level}", b["cpu_time"], b["ratio"], zlib6_ms)
line("zlib inflate (python)", inflate_ms, len(packed6) / len(data), None)
r = ours["BM_ZipReaderInflate"]
line("ZipReader.read", r["cpu_time"], r["ratio"], inflate_ms)
PY
