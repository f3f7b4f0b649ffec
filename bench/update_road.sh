#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# The whole self-update road on real packages, measured:
#
#   bench/update_road.sh
#
# Builds the project (no tests) with a feed on a local HTTPS server and a throw-away minisign key,
# packs the portable .tar.gz of the installed version and of the next one, pads the next one's
# tree with 100 MiB of random bytes (so that the download is a 100 MiB payload), signs it, unpacks
# the installed version, and from there runs `schleierwerk-cli update --check` and `--install`
# against the server. Then the same payload is fetched with curl and checked and unpacked with
# minisign and tar, as the peers of the download and of the installation, in the same run.
# Prints the times of RUNS runs (default 3) and the peak memory (VmHWM) of the updater and of
# the helper. Then the same road once in the desktop application under Xvfb: the launch check
# offers the update, bench/update_app_probe.py presses Install and Relaunch over AT-SPI and
# measures until the new version runs (skipped without Xvfb, the AT-SPI bus or pyatspi). The programs trust the server's certificate through a private mount namespace in
# which /etc/ssl/certs holds only that certificate (needs root); nothing outside changes.
#
# Environment: WORK (default a new folder under /tmp, removed afterwards), PORT (default 18443),
# RUNS, PAD_MIB (default 100), REUSE=1 (with WORK: keep the key, certificate and packages made
# by an earlier run there). Needs minisign, openssl, python3, curl, tar, unshare.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
port=${PORT:-18443}
runs=${RUNS:-3}
pad=${PAD_MIB:-100}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
if [ -n "${WORK:-}" ]; then
    work=$WORK
    mkdir -p "$work"
    trap 'kill "${server_pid:-0}" 2>/dev/null || true' EXIT
else
    work=$(mktemp -d)
    trap 'kill "${server_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
fi
cd "$work"
echo "work folder: $work; $(nproc) cores; load $(cut -d' ' -f1-3 /proc/loadavg)"

reuse=false
[ -n "${REUSE:-}" ] && [ -f road.key ] && [ -f v1.0.tar.gz ] && [ -f v1.1.tar.gz ] && reuse=true
if ! $reuse; then
# A key for this run only, and a certificate for 127.0.0.1.
rm -f road.pub road.key
minisign -G -W -p road.pub -s road.key >/dev/null
key=$(sed -n 2p road.pub)
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
    -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout tls.key -out tls.crt 2>/dev/null
mkdir -p certs
cp tls.crt certs/road.pem
cp tls.crt certs/ca-certificates.crt
openssl rehash certs

# The two versions, packed as a user downloads them.
feed="https://127.0.0.1:$port/updates/veil_works.plist"
build() {
    cmake -S "$repo" -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DSW_BUILD_TESTS=OFF \
        -DSW_BUILD_FUZZ=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
        -DSW_UPDATE_FEED_URL="$feed" -DSW_UPDATE_PUBLIC_KEY="$key" -DSW_VERSION_TEXT="$1" >/dev/null
    cmake --build build -j "$jobs" >/dev/null
    (cd build && cpack -G TGZ >/dev/null)
    mv build/*.tar.gz "v$1.tar.gz"
}
build 1.0
build 1.1
fi
rm -rf v1 v2 && mkdir v1 v2
tar -xzf v1.0.tar.gz -C v1
tar -xzf v1.1.tar.gz -C v2
top=$(basename "$(ls -d v2/*/)")
head -c "$((pad << 20))" /dev/urandom >"v2/$top/share/schleierwerk-padding.bin"
mkdir -p www
tar -C v2 -czf www/schleierwerk-1.1-x86_64.tar.gz "$top"
minisign -S -s road.key -m www/schleierwerk-1.1-x86_64.tar.gz \
    -t "app:$(sed -n 's/^SW_APP_ID:STRING=//p' build/CMakeCache.txt) version:1.1 arch:$(uname -m) kind:tar.gz" \
    >/dev/null
payload="https://127.0.0.1:$port/files/schleierwerk-1.1-x86_64.tar.gz"
cat >www/veil_works.plist <<XML
<?xml version="1.0" encoding="UTF-8"?>
<plist><productData pVersion="1.1" pReleaseDateString="2026-03-14"
  pReleaseNotesEN="Faster&#10;Safer" productDownloadURLLinux="$payload"
  productDownloadURLLinux_ARM="$payload"/></plist>
XML
ls -l www | awk 'NR > 1 {print $5, $9}'

# The test server hands out the files of www/ under /updates/ and /files/.
python3 "$repo/tests/support/update/update_server.py" tls.crt tls.key www "$port" >server.log &
server_pid=$!
sleep 1
grep -q "^PORT $port" server.log || { echo "the server did not start on port $port" >&2; exit 1; }

# Runs the rest of the command line seeing only the road's certificate as trusted.
trusting=(unshare --mount -- sh -c 'mount --bind "$0" /etc/ssl/certs && exec "$@"' "$work/certs")

# Peak memory per program, sampled from /proc every 20 ms while "$@" runs.
measure() {
    ROAD="$work/opt/" python3 - "$@" <<'PY'
import os, subprocess, sys, time
start = time.monotonic()
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.PIPE)
peaks, marks = {}, []
os.set_blocking(child.stderr.fileno(), False)
while child.poll() is None:
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/status") as f:
                status = f.read()
        except OSError:
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                program = f.read().split(b"\0", 1)[0].decode()
        except OSError:
            continue
        # Only our programs: others may run programs of the same names meanwhile.
        name = os.path.basename(program)
        if program.startswith(os.environ["ROAD"]) and name.startswith("schleierwerk"):
            for line in status.splitlines():
                if line.startswith("VmHWM:"):
                    kib = int(line.split()[1])
                    peaks[name] = max(peaks.get(name, 0), kib)
    try:
        for line in child.stderr.read().decode().splitlines():
            marks.append((time.monotonic() - start, line))
    except (TypeError, AttributeError):
        pass
    time.sleep(0.02)
elapsed = time.monotonic() - start
out = child.stdout.read().decode().strip()
print(f"  exit {child.returncode} in {elapsed:.2f} s: {out}")
for at, line in marks:
    print(f"  {at:6.2f} s  {line}")
for name, kib in sorted(peaks.items()):
    print(f"  peak memory {name}: {kib / 1024:.1f} MiB")
PY
}

for run in $(seq "$runs"); do
    echo "== run $run"
    rm -rf opt && mkdir opt && tar -xzf v1.0.tar.gz -C opt
    tree=$(ls -d "$work"/opt/*/)
    tree=${tree%/}
    echo "-- schleierwerk-cli update --check --json"
    measure "${trusting[@]}" "$tree/bin/schleierwerk-cli" update --check --json
    echo "-- schleierwerk-cli update --install"
    measure "${trusting[@]}" "$tree/bin/schleierwerk-cli" update --install
    echo "  installed: $("$tree/bin/schleierwerk-cli" --version); old tree left: $(ls -a opt | grep -c new || true)"
    cmp -s "$tree/share/schleierwerk-padding.bin" "v2/$top/share/schleierwerk-padding.bin" &&
        echo "  the new tree holds the payload's bytes"
    echo "-- peers: curl, then minisign -V and tar -xzf"
    start=$(date +%s.%N)
    curl -s --cacert tls.crt -o peer.tar.gz "$payload"
    curl -s --cacert tls.crt -o peer.tar.gz.minisig "$payload.minisig"
    mid=$(date +%s.%N)
    minisign -Vm peer.tar.gz -p road.pub >/dev/null
    rm -rf peer && mkdir peer && tar -xzf peer.tar.gz -C peer
    end=$(date +%s.%N)
    echo "  curl $(echo "$mid - $start" | bc) s, minisign + tar $(echo "$end - $mid" | bc) s"
done

echo "== the desktop application"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate" && break
done
if [ -z "$launcher" ] || ! command -v Xvfb >/dev/null || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "  skipped: Xvfb, the AT-SPI bus or pyatspi is missing"
    exit 0
fi
rm -rf opt app && mkdir -p opt app/home app/config/schleierwerk app/cache app/runtime
chmod 700 app/runtime
tar -xzf v1.0.tar.gz -C opt
tree=$(ls -d "$work"/opt/*/)
tree=${tree%/}
# The check at launch switched on; no release notes or donation hint in the way.
printf '[General]\nCheckForUpdatesAtLaunch=true\nLastLaunchedVersion=1.0\nDonationHintShown=true\n' \
    >app/config/schleierwerk/schleierwerk.ini
export SW_TRUST="$work/certs" SW_LAUNCHER="$launcher" SW_TREE="$tree" SW_PROBE="$repo/bench/update_app_probe.py"
export HOME="$work/app/home" XDG_CONFIG_HOME="$work/app/config" XDG_CACHE_HOME="$work/app/cache"
export XDG_RUNTIME_DIR="$work/app/runtime"
xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- unshare --mount -- bash -c '
    mount --bind "$SW_TRUST" /etc/ssl/certs
    "$SW_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    sleep 1
    LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_ACCESSIBILITY=1 "$SW_TREE/bin/schleierwerk" >/dev/null 2>&1 &
    /usr/bin/python3 "$SW_PROBE" $! "$SW_TREE"
'
echo "  installed: $("$tree/bin/schleierwerk-cli" --version)"
