#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite:
#  1. every test through CTest (the UI tests draw offscreen; no display needed);
#  2. the Qt-free engine tests again, built with AddressSanitizer + UndefinedBehaviorSanitizer,
#     together with the fuzz targets replaying their kept inputs;
#  3. the engine and command-line tests once more, built with ThreadSanitizer: the anonymizer,
#     the readers and the writers share work between threads.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/setup.sh test
echo "== Formatting"
cmake --build "${BUILD_DIR:-build}" --target format-check
[ -x scripts/setup-test-tools.sh ] && scripts/setup-test-tools.sh
(cd "${BUILD_DIR:-build}" && ctest --output-on-failure -j "$jobs")
scripts/check-packages.sh "${BUILD_DIR:-build}"

echo "== Engine tests with AddressSanitizer + UndefinedBehaviorSanitizer"
asan_dir=${ASAN_BUILD_DIR:-build-asan}
cmake -S . -B "$asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSW_SANITIZE=ON -DSW_BUILD_APP=OFF \
      -DSW_BUILD_TESTS=ON >/dev/null
cmake --build "$asan_dir"
(cd "$asan_dir" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs" -L 'core|workbook|fuzz')

echo "== Engine and command-line tests with ThreadSanitizer"
tsan_dir=${TSAN_BUILD_DIR:-build-tsan}
cmake -S . -B "$tsan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSW_SANITIZE_THREAD=ON \
      -DSW_BUILD_APP=OFF -DSW_BUILD_FUZZ=OFF -DSW_BUILD_TESTS=ON >/dev/null
cmake --build "$tsan_dir"
# Without address randomisation where the system lets us turn it off: the thread checker's
# shadow memory cannot cope with the wide randomisation some kernels use, and stops before the
# first test. Containers may forbid turning it off; their kernels' usual setting works.
no_randomisation=(setarch "$(uname -m)" -R)
"${no_randomisation[@]}" true 2>/dev/null || no_randomisation=()
(cd "$tsan_dir" && TSAN_OPTIONS=second_deadlock_stack=1 \
     "${no_randomisation[@]}" ctest --output-on-failure -j "$jobs" -L 'core|workbook|cli')
