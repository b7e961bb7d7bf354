#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test:
#   - the layering of the folders (includes and CMake dependencies between
#     libraries only as scripts/couches.txt allows) and the seams (files and
#     clocks reached only through theirs, scripts/coutures.py), and no bare
#     step-number comment in library code (scripts/etapes.py);
#   - the format of the changed C++ lines (scripts/mise_en_forme.py: git
#     clang-format against the base of scripts/format-base, or of
#     TESSARON_BASE_FORMAT; skipped without the git history);
#   - one clang build under AddressSanitizer and UndefinedBehaviorSanitizer
#     (build-ci/), whose tests run once, whose fuzz targets link the same
#     objects, and where every header is also compiled alone; a test that
#     passed on the very same programs and files in the last three days is
#     not run again (scripts/essais_memorises.py), but the starts of the
#     programs a user starts (label "toujours") run every time, and CI
#     (.ci/run: TESSARON_TOUS_LES_ESSAIS=1) runs every entry;
#   - the warnings check of gcc (build-gcc/), neither linked nor run;
#   - the tests of the libraries that run threads, under ThreadSanitizer
#     (build-tsan/);
#   - the fuzz targets for a bounded time (scripts/fuzz.sh; skipped with
#     TESSARON_SKIP_FUZZ=1), each from all its seeds: the tests leave the
#     seed replays to this phase when it runs; a target that passed on the
#     very same program and seeds in the last three days is not run again.
# Prints the wall and CPU time of each phase at the end, or at the phase that
# failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
trap phases_a_l_echec EXIT

phase "dependencies" bash scripts/install-deps.sh
phase "layering" python3 scripts/couches.py
phase "seams" python3 scripts/coutures.py
phase "steps" python3 scripts/etapes.py
phase "format" python3 scripts/mise_en_forme.py

# Allocation and free stacks kept 12 frames deep (30 by default): the
# sanitizer's store of distinct stacks grows past 3 GB in the school tests
# and its lookups take a third of their time; reports keep 12 frames.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=12
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The entries that passed on the very same programs and files lately are
# not run again (scripts/essais_memorises.py; TESSARON_TOUS_LES_ESSAIS=1 runs
# them all); a build folder configured by this run records its passes.
[[ -f $DOSSIER_CI/CMakeCache.txt ]] || NEUVE_CI=--neuve
[[ -f $DOSSIER_TSAN/CMakeCache.txt ]] || NEUVE_TSAN=--neuve

construire_ci() {
  configurer_ci
  cmake --build "$DOSSIER_CI" -j "$(taches_selon_memoire "$MEMOIRE_PAR_TACHE_CI_MO")"
}
phase "build (clang, sanitizers)" construire_ci

# ctest_memorise FOLDER PATTERN_EXCLUDED PATTERN_SELECTED NEW: runs the
# folder's entries less those already passed, in RESUME what ran and what
# did not.
RESUME=""
ctest_memorise() {
  local dossier=$1 exclus=$2 selection=$3 neuve=$4 deja statut=0 options=()
  deja=$(python3 scripts/essais_memorises.py choisir --construction "$dossier" \
           --motif "$selection" $neuve 2>"$dossier/essais-memorises.log")
  cat "$dossier/essais-memorises.log"
  if [[ -n $exclus && -n $deja ]]; then
    options+=(-E "($exclus)|($deja)")
  elif [[ -n $exclus$deja ]]; then
    options+=(-E "$exclus$deja")
  fi
  [[ -n $selection ]] && options+=(-R "$selection")
  rm -f "$dossier/essais.xml" "$dossier/ctest.log"
  # ctest says "No tests were found!!!" to a selection that left every entry
  # out: that run is not started.
  if (cd "$dossier" && ctest -N "${options[@]}") | grep -q '^Total Tests: 0$'; then
    echo "tests: every selected entry of $dossier left out: ctest not started"
  else
    (cd "$dossier" && ctest --output-on-failure --timeout 600 -j "$JOBS" --output-junit essais.xml \
       "${options[@]}") | tee "$dossier/ctest.log" || statut=$?
    python3 scripts/essais_memorises.py retenir --construction "$dossier" --junit "$dossier/essais.xml"
  fi
  # No line of a run that left every entry out (grep finds nothing).
  RESUME="$(grep -sE "tests passed" "$dossier/ctest.log" | tail -n 1 || true)"
  [[ -n $RESUME ]] || RESUME="no entry left to run"
  RESUME+=";"
  RESUME+=" $(sed -n 's/^tests: //p' "$dossier/essais-memorises.log" | tail -n 1)"
  return "$statut"
}

tester() {
  echo "whole-program runs shuffled with seed $(sed -n 's/^TESSARON_GRAINE_MELANGE:STRING=//p' "$DOSSIER_CI/CMakeCache.txt")"
  # The fuzzing phase runs every seed of every target before it mutates any,
  # under the same sanitizers: the seed replays (<target>.corpus) are left
  # to it, unless it is skipped.
  local exclure=""
  if [ "${TESSARON_SKIP_FUZZ:-0}" != "1" ]; then
    exclure='[.]corpus$'
    echo "seed replays: in the fuzzing phase"
  fi
  ctest_memorise "$DOSSIER_CI" "$exclure" "" "${NEUVE_CI:-}"
}
phase "tests" tester

verifier_gcc() {
  configurer_gcc
  cmake --build "$DOSSIER_GCC" -j "$(taches_selon_memoire "$MEMOIRE_PAR_TACHE_CI_MO")"
}
phase "warnings (gcc)" verifier_gcc

# Any report of ThreadSanitizer fails its test (halt_on_error).
verifier_fils() {
  configurer_tsan
  cmake --build "$DOSSIER_TSAN" -j "$(taches_selon_memoire "$MEMOIRE_PAR_TACHE_CI_MO")" --target "${CIBLES_TSAN[@]}"
  local motif resume_ci=$RESUME
  motif="^($(IFS='|'; echo "${CIBLES_TSAN[*]}"))/"
  local -x TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1"
  ctest_memorise "$DOSSIER_TSAN" "" "$motif" "${NEUVE_TSAN:-}"
  RESUME=$resume_ci
}
phase "threads (ThreadSanitizer)" verifier_fils

if [ "${TESSARON_SKIP_FUZZ:-0}" != "1" ]; then
  phase "fuzzing" bash scripts/fuzz.sh --sans-construire --memoire ${NEUVE_CI:-}
fi

echo "tests: $RESUME"
afficher_phases
