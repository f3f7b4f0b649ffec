#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Coverage-guided fuzzing of every target in fuzz/ with libFuzzer, under AddressSanitizer +
# UndefinedBehaviorSanitizer:
#   scripts/fuzz.sh [SECONDS] [TARGET...]      (default: 300 seconds each, every target)
# Builds the targets into build-fuzz/ with Debian's clang-16 (installed when missing), then
# runs each target for SECONDS, one after the other, at the lowest priority. Each run starts
# from the kept inputs in fuzz/corpus/<target>/ plus what earlier runs found (kept under
# build-fuzz/work/<target>/, not in the repository). A crash, a leak, a time-out or an input
# that takes too much memory is minimised and kept as fuzz/corpus/<target>/regression-<hash>:
# the test command replays that folder, so a finding stays a test once it is fixed. At the end
# a summary gives per target the executions, the coverage (edges, features) and the findings.
#
# Why clang-16 with -D__cpp_concepts=202002L: GCC 12's <expected> is guarded by the concepts
# feature-test macro, which clang 16 does not yet raise to the value the header asks for,
# although it compiles everything the header uses. The macro is set by hand for this build only.
#
# Environment: FUZZ_TIMEOUT (seconds an input may take before it counts as a hang, default 10;
# the hints target uses 2, see below), FUZZ_RSS_MB (memory per run, default 2048).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
shift || true
case "$seconds" in
    '' | *[!0-9]*)
        echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2
        exit 2
        ;;
esac

missing=()
for package in clang-16 libclang-rt-16-dev llvm-16; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
scripts/setup.sh packages build

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16 "${launcher[@]}" \
      -DCMAKE_CXX_FLAGS="-D__cpp_concepts=202002L -fsanitize=fuzzer-no-link" \
      -DSW_LIBFUZZER=ON -DSW_SANITIZE=ON -DSW_WERROR=OFF \
      -DSW_BUILD_APP=OFF -DSW_BUILD_TESTS=OFF -DSW_BUILD_FUZZ=ON >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for file in fuzz/*.cmake; do
        targets+=("$(basename "$file" .cmake)")
    done
fi
cmake --build "$build" --target "${targets[@]}" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
# Findings come with readable stacks when clang's symbolizer is there.
symbolizer=$(command -v llvm-symbolizer-16 || ls /usr/lib/llvm-16/bin/llvm-symbolizer 2>/dev/null || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
summary=()
for target in "${targets[@]}"; do
    kept=fuzz/corpus/$target
    work=$build/work/$target
    # Findings of earlier runs are already kept in fuzz/corpus/<target>/.
    rm -rf "$work/findings"
    mkdir -p "$kept" "$work/corpus" "$work/findings"
    options=(-max_total_time="$seconds" -rss_limit_mb="${FUZZ_RSS_MB:-2048}"
             -timeout="${FUZZ_TIMEOUT:-10}" -print_final_stats=1
             -artifact_prefix="$work/findings/")
    # The hints must stay fast on any table: an input that takes seconds is a finding. Inputs
    # may be large from the start (no slow growth of the length), so a quadratic rule shows.
    if [ "$target" = hints_fuzz ]; then
        options[2]=-timeout="${FUZZ_TIMEOUT:-2}"
        options+=(-max_len=65536 -len_control=0)
    fi
    [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
    log=$work/last-run.log
    echo "== $target: $seconds s"
    # New inputs go to the first folder; the kept ones are read from the second.
    nice -n 19 "$build/fuzz/$target" "${options[@]}" "$work/corpus" "$kept" >"$log" 2>&1 || true
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*' || echo '?')
    new=0
    while IFS= read -r finding; do
        [ -n "$finding" ] || continue
        new=$((new + 1))
        minimised=$work/findings/minimised-$(basename "$finding")
        nice -n 19 "$build/fuzz/$target" -minimize_crash=1 -max_total_time=60 \
            -exact_artifact_path="$minimised" "$finding" >/dev/null 2>&1 || true
        [ -s "$minimised" ] || cp "$finding" "$minimised"
        cp "$minimised" "$kept/regression-$(sha1sum "$minimised" | cut -c1-12)"
        echo "   finding: $(basename "$finding") (see $log)"
    done < <(find "$work/findings" -type f ! -name 'minimised-*')
    summary+=("$(printf '%-16s %14s %8s %8s %6s' "$target" "$runs" "$cov" "$ft" "$new")")
done

echo
printf '%-16s %14s %8s %8s %6s\n' target executions edges features found
printf '%s\n' "${summary[@]}"
