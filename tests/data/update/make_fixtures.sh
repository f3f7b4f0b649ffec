#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Makes the update fixtures with the minisign tool (Debian package `minisign`) and GNU tar:
#   test-key.pub / test-key.sec   a key pair for the tests only (the secret key unencrypted)
#   payload-9.9.tar.gz            a tiny installation tree of version 9.9
#   payload-9.9.tar.gz.minisig    its signature with the trusted comment of an x86-64 payload
# Run it from anywhere; it writes next to itself. Re-running makes a new key, so the tests'
# other inputs (signed by the tests themselves with test-key.sec) follow automatically.
set -euo pipefail
cd "$(dirname "$0")"
rm -f test-key.pub test-key.sec
minisign -G -W -p test-key.pub -s test-key.sec >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
top="$work/schleierwerk-9.9-x86_64"
mkdir -p "$top/bin" "$top/libexec/schleierwerk" "$top/share/schleierwerk"
printf '#!/bin/sh\necho "Veil Works 9.9 (1)"\n' >"$top/bin/schleierwerk"
printf '#!/bin/sh\necho "9.9 (1)"\n' >"$top/bin/schleierwerk-cli"
chmod 755 "$top/bin/schleierwerk" "$top/bin/schleierwerk-cli"
printf 'tar.gz\n' >"$top/share/schleierwerk/install-kind"
tar --sort=name --owner=0 --group=0 --numeric-owner --mtime=2026-01-01 -C "$work" \
    -czf payload-9.9.tar.gz schleierwerk-9.9-x86_64
minisign -S -s test-key.sec -m payload-9.9.tar.gz -x payload-9.9.tar.gz.minisig \
    -t "app:org.example.Schleierwerk version:9.9 arch:x86_64 kind:tar.gz" >/dev/null
