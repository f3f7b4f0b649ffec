#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds.
#   scripts/setup.sh [build|test]   (default: build)
# Needs root or sudo only when packages are missing. Build folder: build/ (override: BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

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

build_dir=${BUILD_DIR:-build}
# A Release build with the distribution's own compiler flags, as a packager makes it.
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
      -DSW_BUILD_TESTS=$([ "$kind" = test ] && echo ON || echo OFF) >/dev/null
cmake --build "$build_dir"
