#!/usr/bin/env bash
# Runs each fuzz target for a bounded time from its seed corpus. The targets
# are libFuzzer programs of the test build (build-ci/, clang under
# AddressSanitizer and UndefinedBehaviorSanitizer), linked with the very
# objects that the tests run; this script builds them unless given
# --sans-construire. Fails on the first crash, leak, timeout or undefined
# behaviour, printing the end of the target's log; the input that failed is
# kept in build-ci/fuzz/artefacts/.
# With --memoire (the test command), a target that passed on the very same
# program, seeds and settings less than three days ago is not run again
# (scripts/essais_memorises.py); with --neuve as well (a build folder this
# run configured), the passes are recorded.
# The targets run side by side, one per core.
#   TESSARON_FUZZ_BUDGET   seconds of fuzzing shared by all targets (120)
#   TESSARON_FUZZ_SECONDES seconds per target (default: the budget shared out,
#                          at most 20, at least 5)
#   TESSARON_FUZZ_TAILLE_MAX largest input in bytes (1 MB: base files, key-store
#                          files and streams that deep are that large; at
#                          least the target's largest seed)
# Each target runs every one of its seeds first, whatever its time: the test
# command leaves the seed replays to this script.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh

CONSTRUIRE=1
MEMOIRE=0
NEUVE=""
for option in "$@"; do
  case "$option" in
    --sans-construire) CONSTRUIRE=0 ;;
    --memoire) MEMOIRE=1 ;;
    --neuve) NEUVE=--neuve ;;
    *) echo "fuzz: unknown option $option" >&2; exit 2 ;;
  esac
done

if [ "$CONSTRUIRE" = 1 ]; then
  bash scripts/install-deps.sh
  configurer_ci
  cmake --build "$DOSSIER_CI" -j "$(taches_selon_memoire "$MEMOIRE_PAR_TACHE_CI_MO")" --target fuzz
fi

TRAVAIL="$DOSSIER_CI/fuzz"
mapfile -t CIBLES < "$DOSSIER_CI/fuzz-cibles.txt"
NOMBRE=${#CIBLES[@]}
if [ "$NOMBRE" -eq 0 ]; then
  echo "fuzz: no target"
  exit 0
fi
# The time per target is shared out over every target, run or not.
BUDGET=${TESSARON_FUZZ_BUDGET:-120}
PARCIBLE=$(( BUDGET / NOMBRE ))
[ "$PARCIBLE" -gt 20 ] && PARCIBLE=20
[ "$PARCIBLE" -lt 5 ] && PARCIBLE=5
SECONDES=${TESSARON_FUZZ_SECONDES:-$PARCIBLE}
TAILLE_MAX=${TESSARON_FUZZ_TAILLE_MAX:-1048576}

export ASAN_OPTIONS=detect_leaks=1:malloc_context_size=12  # as the tests (scripts/test.sh)
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$TRAVAIL/journaux" "$TRAVAIL/artefacts"
REUSSIES="$TRAVAIL/reussies.txt"
: > "$REUSSIES"
if [ "$MEMOIRE" = 1 ]; then
  # Through a file: a failure of the choice ends the script (a process
  # substitution's status would be lost, and every target skipped).
  python3 scripts/essais_memorises.py choisir-fuzz --construction "$DOSSIER_CI" \
    --cibles "$DOSSIER_CI/fuzz-cibles.txt" --reglages "$SECONDES $TAILLE_MAX" $NEUVE \
    > "$TRAVAIL/cibles-a-lancer.txt"
  mapfile -t CIBLES < "$TRAVAIL/cibles-a-lancer.txt"
  retenir() {
    python3 scripts/essais_memorises.py retenir-fuzz --construction "$DOSSIER_CI" --reussies "$REUSSIES"
  }
  trap retenir EXIT
fi

# One target per core at a time: each is single-threaded.
fuzzer() {
  local nom=$1 programme=$2 corpus=$3
  local travail="$TRAVAIL/corpus/$nom" journal="$TRAVAIL/journaux/$nom.log"
  mkdir -p "$travail"
  # Every seed runs whole before any mutation (the test command leaves the
  # seed replays to this phase): the largest input is at least the largest seed.
  local taille graine
  taille=$TAILLE_MAX
  graine=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
  [ "${graine:-0}" -gt "$taille" ] && taille=$graine
  # New inputs go to the working corpus; the seeds are only read. Without
  # the entropic schedule: in runs this short its upkeep while reading the
  # seeds (minutes for the largest corpora) would take the whole budget.
  # A target that hangs past its budget (libFuzzer can deadlock when its
  # unit timeout fires inside the allocator) is killed and fails.
  if ! timeout --kill-after=10 "$(( SECONDES + 600 ))" \
       "$programme" -max_total_time="$SECONDES" -timeout=10 -rss_limit_mb=2048 -entropic=0 \
       -max_len="$taille" -artifact_prefix="$TRAVAIL/artefacts/$nom-" -print_final_stats=1 \
       "$travail" "$corpus" > "$journal" 2>&1; then
    tail -n 80 "$journal"
    echo "fuzz: $nom FAILED (log: $journal)"
    return 1
  fi
  echo "$nom" >> "$REUSSIES"
  echo "fuzz: $nom passed, $(grep -E "^stat::number_of_executed_units" "$journal" | sed 's/.*: //') inputs in ${SECONDES}s"
}

if [ "${#CIBLES[@]}" -eq 0 ]; then
  echo "fuzz: no target left to run"
  exit 0
fi
echo "fuzz: ${#CIBLES[@]} targets for ${SECONDES}s each, ${JOBS} at a time"
ECHECS=0
EN_COURS=0
for ligne in "${CIBLES[@]}"; do
  read -r nom programme corpus <<< "$ligne"
  fuzzer "$nom" "$programme" "$corpus" &
  EN_COURS=$((EN_COURS + 1))
  if [ "$EN_COURS" -ge "$JOBS" ]; then
    wait -n || ECHECS=$((ECHECS + 1))
    EN_COURS=$((EN_COURS - 1))
  fi
done
while [ "$EN_COURS" -gt 0 ]; do
  wait -n || ECHECS=$((ECHECS + 1))
  EN_COURS=$((EN_COURS - 1))
done
if [ "$ECHECS" -gt 0 ]; then
  echo "fuzz: ${ECHECS} of ${#CIBLES[@]} targets FAILED"
  exit 1
fi
echo "fuzz: ${#CIBLES[@]} targets passed"
