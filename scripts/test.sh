#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test: first the plain
# build, then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded time (scripts/fuzz.sh; skipped with
# TESSARON_SKIP_FUZZ=1).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

JOBS=$(nproc)

PASSED=0
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
  (cd "$dir" && ctest --output-on-failure -j "$JOBS") | tee "$dir/ctest.log"
  local n
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$dir/ctest.log" | tail -n 1)
  PASSED=$((PASSED + ${n:-0}))
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${TESSARON_SKIP_SANITIZERS:-0}" != "1" ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_suite build-san -DCMAKE_BUILD_TYPE=Debug -DTESSARON_SANITIZE=ON -DTESSARON_BENCH=OFF
fi

if [ "${TESSARON_SKIP_FUZZ:-0}" != "1" ]; then
  bash scripts/fuzz.sh
fi

# Summary of every suite run above (each stops the script on its first failure).
echo "tests: ${PASSED} passed, 0 failed"
