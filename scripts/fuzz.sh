#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-fuzz/), then runs each one for a bounded
# time from its seed corpus. Fails on the first crash, leak, timeout or
# undefined behaviour, printing the end of the target's log; the input that
# failed is kept in build-fuzz/artefacts/.
#   TESSARON_FUZZ_BUDGET   seconds of fuzzing shared by all targets (120)
#   TESSARON_FUZZ_SECONDES seconds per target (default: the budget shared out,
#                          at most 20, at least 5)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

JOBS=$(nproc)
DOSSIER=build-fuzz

CC=clang CXX=clang++ cmake -S . -B "$DOSSIER" -G Ninja \
  -DTESSARON_FUZZ=ON -DTESSARON_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build "$DOSSIER" -j "$JOBS" --target fuzz

mapfile -t CIBLES < "$DOSSIER/fuzz-cibles.txt"
NOMBRE=${#CIBLES[@]}
if [ "$NOMBRE" -eq 0 ]; then
  echo "fuzz: no target"
  exit 0
fi
BUDGET=${TESSARON_FUZZ_BUDGET:-120}
PARCIBLE=$(( BUDGET / NOMBRE ))
[ "$PARCIBLE" -gt 20 ] && PARCIBLE=20
[ "$PARCIBLE" -lt 5 ] && PARCIBLE=5
SECONDES=${TESSARON_FUZZ_SECONDES:-$PARCIBLE}

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$DOSSIER/journaux" "$DOSSIER/artefacts"

for ligne in "${CIBLES[@]}"; do
  read -r nom programme corpus <<< "$ligne"
  travail="$DOSSIER/corpus/$nom"
  journal="$DOSSIER/journaux/$nom.log"
  mkdir -p "$travail"
  echo "fuzz: $nom for ${SECONDES}s"
  # New inputs go to the working corpus; the seeds are only read.
  if ! "$programme" -max_total_time="$SECONDES" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$DOSSIER/artefacts/$nom-" -print_final_stats=1 \
       "$travail" "$corpus" > "$journal" 2>&1; then
    tail -n 80 "$journal"
    echo "fuzz: $nom FAILED (log: $journal)"
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+ +DONE" "$journal" | tail -n 2 || true
done
echo "fuzz: ${NOMBRE} targets passed"
