#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Installs the Debian packages that are missing, then configures and builds (the `dev` preset
# of CMakePresets.json: Release with the distribution's flags, with ccache).
#   scripts/setup.sh [packages] [build|test]   (default: build; `packages` installs only)
# Needs root or sudo only when packages are missing. Build folder: build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages_only=false
if [ "${1:-}" = packages ]; then
    packages_only=true
    shift
fi
kind=${1:-build}
lists=(scripts/packages-build.txt)
[ "$kind" = test ] && lists+=(scripts/packages-test.txt)

wanted=$(grep -h -v -E '^\s*(#|$)' "${lists[@]}" | sort -u)
missing=()
for package in $wanted; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

$packages_only && exit 0
# A Release build with the distribution's own compiler flags, as a packager makes it.
cmake --preset dev -DSW_BUILD_TESTS="$([ "$kind" = test ] && echo ON || echo OFF)" \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build --preset dev
