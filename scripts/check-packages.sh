#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Builds the .deb and the .tar.gz from an existing build and checks what a user would get:
#  - the desktop entry and the AppStream metainfo pass their validators, the manual pages render;
#  - the .deb holds the expected files and dependencies computed from the binaries;
#  - the installed tree holds no path of the build machine and no RPATH outside $ORIGIN;
#  - unpacked into a temporary folder (the .tar.gz as is, the .deb with dpkg-deb -x), the
#    command-line tool anonymises a file and the application starts offscreen.
#   scripts/check-packages.sh [BUILD_DIR]   (default: $BUILD_DIR, else build/)
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS
source_dir=$(pwd -P)
build_dir=$(cd "${1:-${BUILD_DIR:-build}}" && pwd -P)

fail() {
    echo "check-packages: $*" >&2
    exit 1
}

cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"
}
app_id=$(cache_value SW_APP_ID)
version=$(cache_value CMAKE_PROJECT_VERSION)
[ -n "$app_id" ] && [ -n "$version" ] || fail "no configured build in $build_dir"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== Packages"
cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" -G "DEB;TGZ" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
app_deb=$(ls "$work"/out/schleierwerk_*.deb)
cli_deb=$(ls "$work"/out/schleierwerk-cli_*.deb)
tgz=$(ls "$work"/out/*.tar.gz)
ls -l "$app_deb" "$cli_deb" "$tgz" | awk '{print $5, $9}' | sed "s|$work/out/||"

echo "== Package contents"
# Each package holds exactly these files besides its own helper, data and doc folders: no
# headers, libraries or test programs slip in, and nothing of the application reaches the
# command-line package.
app_files=(./usr/bin/schleierwerk
           "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml"
           "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
           ./usr/share/schleierwerk/install-kind
           ./usr/share/man/man1/schleierwerk.1.gz ./usr/share/man/de/man1/schleierwerk.1.gz)
cli_files=(./usr/bin/schleierwerk-cli
           ./usr/share/man/man1/schleierwerk-cli.1.gz ./usr/share/man/de/man1/schleierwerk-cli.1.gz
           ./usr/share/bash-completion/completions/schleierwerk-cli)
check_contents() {
    local deb=$1 others=$2
    shift 2
    dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/files"
    for file in "$@"; do
        grep -qxF "$file" "$work/files" || fail "$(basename "$deb") lacks $file"
    done
    unexpected=$(grep -v '/$' "$work/files" | grep -vxF -f <(printf '%s\n' "$@") |
        grep -vE "^\./usr/($others)/" || true)
    [ -z "$unexpected" ] || fail "unexpected files in $(basename "$deb"): $unexpected"
    echo "$(basename "$deb"): $# files as expected"
}
check_contents "$app_deb" 'libexec/schleierwerk|share/doc/schleierwerk' "${app_files[@]}"
check_contents "$cli_deb" 'share/doc/schleierwerk-cli' "${cli_files[@]}"
for deb in "$app_deb" "$cli_deb"; do
    [ "$(dpkg-deb --field "$deb" Version)" = "$version-$(cache_value SW_BUILD_NUMBER)" ] ||
        fail "$(basename "$deb"): the version is not $version"
done
app_depends=$(dpkg-deb --field "$app_deb" Depends)
cli_depends=$(dpkg-deb --field "$cli_deb" Depends)
echo "schleierwerk Depends: $app_depends"
echo "schleierwerk-cli Depends: $cli_depends"
for library in libc6 libstdc++6 libicu libqt6widgets6 libqt6gui6 libqt6core6; do
    grep -q "$library" <<<"$app_depends" || fail "schleierwerk: Depends lacks $library"
done
for library in libc6 libstdc++6 libicu; do
    grep -q "$library" <<<"$cli_depends" || fail "schleierwerk-cli: Depends lacks $library"
done
! grep -qiE 'qt|libx|libgl|wayland' <<<"$cli_depends" ||
    fail "schleierwerk-cli depends on graphical libraries"

echo "== Relocatable tree"
mkdir "$work/tgz" "$work/deb"
tar -xzf "$tgz" -C "$work/tgz"
tree=$(ls -d "$work"/tgz/*/)
tree=${tree%/}
[ "$(basename "$tree")" = "$(basename "$tgz" .tar.gz)" ] ||
    fail "the archive's folder $(basename "$tree") is not named like the archive"
dpkg-deb -x "$app_deb" "$work/deb"
dpkg-deb -x "$cli_deb" "$work/deb"
[ -x "$tree/bin/schleierwerk" ] && [ -x "$tree/bin/schleierwerk-cli" ] ||
    fail "the archive has no bin/schleierwerk and bin/schleierwerk-cli"
# The tree under the archive's folder holds what the two packages install under /usr.
diff <(cd "$tree" && find . | sort) <(cd "$work/deb/usr" && find . | sort) ||
    fail "the .tar.gz and the .deb packages hold different files"
# The self-update tells by this marker who owns the installation.
[ "$(cat "$tree/share/schleierwerk/install-kind")" = tar.gz ] ||
    fail "the archive's install-kind marker is not tar.gz"
[ "$(cat "$work/deb/usr/share/schleierwerk/install-kind")" = deb ] ||
    fail "the package's install-kind marker is not deb"
for path in "$source_dir" "$build_dir"; do
    if grep -rlF "$path" "$tree" "$work/deb"; then
        fail "the files above contain the build path $path"
    fi
done
for binary in "$tree"/bin/*; do
    file -b "$binary" | grep -q '^ELF' || continue
    paths=$(readelf -d "$binary" | sed -n 's/.*(R\(UN\)\?PATH).*\[\(.*\)\]/\2/p')
    [ -z "$paths" ] || [[ $paths == '$ORIGIN'* ]] || fail "$binary has the RPATH $paths"
done
echo "no build paths, no absolute RPATH, install-kind markers right"

echo "== Desktop entry, metainfo, manual pages"
desktop-file-validate "$tree/share/applications/$app_id.desktop"
appstreamcli validate --no-net "$tree/share/metainfo/$app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$tree/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo's release list lacks version $version"
for page in "$tree"/share/man/man1/*.1.gz "$tree"/share/man/de/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "${page#"$tree"/}: $warnings"
    [ "$(MANWIDTH=80 man -l "$page" 2>/dev/null | wc -l)" -gt 10 ] || fail "${page#"$tree"/} is empty"
done
echo "desktop entry, metainfo and manual pages valid"

# Runs the unpacked programs with a clean environment: nothing from the build folder can help.
run_from() {
    local prefix=$1 label=$2 output status
    echo "== Running from the $label"
    output=$(env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 "$prefix/bin/schleierwerk-cli" --version)
    grep -qF "$(cache_value SW_VERSION_TEXT)" <<<"$output" || fail "schleierwerk-cli --version: $output"
    printf 'Name;Town\nAnna;Bonn\nBen;Köln\n' >"$work/people.csv"
    rm -f "$work/out.csv"
    env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 "$prefix/bin/schleierwerk-cli" \
        anonymise "$work/people.csv" -o "$work/out.csv" --columns A >/dev/null
    # The output is written for spreadsheet programs: a byte order mark and CRLF line ends.
    mapfile -t rows < <(sed '1s/^\xEF\xBB\xBF//' "$work/out.csv" | tr -d '\r')
    [ "${rows[0]}" = "Name;Town" ] && [ "${rows[2]#*;}" = "Köln" ] && [ "${rows[1]#*;}" = "Bonn" ] &&
        [ "${rows[1]%%;*}" != "Anna" ] && [ ${#rows[1]} -eq 9 ] || fail "the CLI's output is wrong: ${rows[*]}"
    echo "schleierwerk-cli: $output; anonymised a file"

    # The application either answers --version and quits, or starts its window anyway: both are
    # fine here as long as it does not fail.
    status=0
    output=$(env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        timeout 5 "$prefix/bin/schleierwerk" --version 2>&1) || status=$?
    case $status in
    0) grep -qF "$(cache_value SW_VERSION_TEXT)" <<<"$output" || fail "schleierwerk --version: $output" ;;
    124) ;;
    *) fail "schleierwerk --version exited with $status: $output" ;;
    esac
    # An offscreen start with a file that is still running after a few seconds: it came up, ran
    # its event loop and did not crash.
    status=0
    output=$(env -i HOME="$work" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
        XDG_RUNTIME_DIR="$work" timeout 4 "$prefix/bin/schleierwerk" "$work/people.csv" 2>&1) ||
        status=$?
    [ $status -eq 124 ] || fail "schleierwerk stopped with status $status: $output"
    echo "schleierwerk: started offscreen and ran"
}
run_from "$tree" ".tar.gz"
run_from "$work/deb/usr" ".deb packages"

echo "Packages checked in $((SECONDS - started)) s"
