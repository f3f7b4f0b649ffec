#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Starts the real application on a private X server with a private D-Bus session and the
# accessibility bus, and lets walk_tree.py check through AT-SPI what a screen reader gets.
#   run_accessibility_test.sh APP_BINARY
# Exits 77 (skipped) when Xvfb, the accessibility bus or pyatspi is missing.
set -euo pipefail
app="$1"
here="$(cd "${0%/*}" && pwd)"
skip() { echo "SKIPPED: $*"; exit 77; }

command -v Xvfb >/dev/null || skip "Xvfb is not installed"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher="$candidate" && break
done
[ -n "$launcher" ] || skip "the AT-SPI bus launcher is not installed"
python=""
for candidate in /usr/bin/python3 python3; do
    if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python="$candidate"
        break
    fi
done
[ -n "$python" ] || skip "python3-pyatspi is not installed"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A private X display: Xvfb picks a free number and writes it to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
printf 'name;email;city\r\nAnna;anna@example.org;Köln\r\nBen;ben@example.org;Graz\r\n' \
    >"$work/people.csv"

export SW_APP="$app" SW_FILE="$work/people.csv" SW_LAUNCHER="$launcher" SW_PYTHON="$python"
export SW_WALK="$here/walk_tree.py"
dbus-run-session -- bash -c '
    set -euo pipefail
    "$SW_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
    sleep 1
    LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        QT_ACCESSIBILITY=1 "$SW_APP" "$SW_FILE" >/dev/null 2>&1 &
    app_pid=$!
    status=0
    "$SW_PYTHON" "$SW_WALK" || status=$?
    kill "$app_pid" 2>/dev/null || true
    exit "$status"
'
