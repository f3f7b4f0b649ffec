#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Example Maker
# SPDX-License-Identifier: Apache-2.0
# Installs what is missing, checks the formatting, then builds and runs the whole test suite:
#  1. every test through CTest on the Release build (the UI tests draw offscreen; no display
#     needed), among them the ones labelled `external` that check our files with other programs
#     (LibreOffice, Info-ZIP, 7-Zip, Python); then the packages made from that build are checked
#     (scripts/check-packages.sh);
#  2. the engine, jobs and command-line tests again, built with AddressSanitizer +
#     UndefinedBehaviorSanitizer, together with the fuzz targets replaying their kept inputs;
#  3. the same tests once more, built with ThreadSanitizer: the anonymizer, the readers and the
#     writers share work between threads.
# The outside programs do not change under a sanitizer: stages 2 and 3 select the layers' labels,
# which leave the tests labelled `external` out.
# The builds are the presets of CMakePresets.json; ccache keeps repeated runs short.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh packages test

echo "== Formatting"
{ find src tests -name '*.cpp' -o -name '*.h'; find bench fuzz -name '*.cpp'; } |
    xargs clang-format --dry-run --Werror

echo "== All tests"
scripts/setup.sh test
(cd build && ctest --output-on-failure -j "$jobs")

echo "== Packages"
scripts/check-packages.sh build

echo "== Engine, jobs and command-line tests with AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan-ubsan >/dev/null
cmake --build --preset asan-ubsan
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs" -L 'core|workbook|jobs|cli|fuzz')

echo "== Engine, jobs and command-line tests with ThreadSanitizer"
cmake --preset tsan >/dev/null
cmake --build --preset tsan
# Without address randomisation where the system lets us turn it off: the thread checker's
# shadow memory cannot cope with the wide randomisation some kernels use, and stops before the
# first test. Containers may forbid turning it off; their kernels' usual setting works.
no_randomisation=(setarch "$(uname -m)" -R)
"${no_randomisation[@]}" true 2>/dev/null || no_randomisation=()
(cd build-tsan && TSAN_OPTIONS=second_deadlock_stack=1 \
     "${no_randomisation[@]}" ctest --output-on-failure -j "$jobs" -L 'core|workbook|jobs|cli')
