# Shared by the project's scripts (sourced): the folders and the configuration
# of the builds, and the timing of phases.

JOBS=$(nproc)

# Peak memory of one compile job of the optimised gcc build (RelWithDebInfo,
# -O2 -g, batches of twelve), in MB, measured with /usr/bin/time for each of
# the 289 units of the four programs: the school stored forms' first batches
# 2.5-2.6 GB, the school base's 2.0-2.3 GB, all others under 2 GB. A build of
# N jobs needs about N times that.
MEMOIRE_PAR_TACHE_MO=2700

# Peak memory of one compile job of CI's builds, in MB: a bound. The dearest
# units measured under the sanitizers: the database's tests (one batch)
# 2.8 GB, the courses' 2.25 GB, the school base's table lists 1.45 GB each,
# its batches of twelve 0.5-1 GB; not every unit was measured.
MEMOIRE_PAR_TACHE_CI_MO=4000

# taches_selon_memoire [MB]: the compile jobs of a build whose job takes up to
# MB (default: the optimised build's): one per core, as many as the available
# memory holds, at least one.
taches_selon_memoire() {
  local disponible taches par_tache=${1:-$MEMOIRE_PAR_TACHE_MO}
  disponible=$(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo)
  taches=$(( ${disponible:-0} / par_tache ))
  (( taches > JOBS )) && taches=$JOBS
  (( taches < 1 )) && taches=1
  echo "$taches"
}

# ccache keeps its cache outside the clone (its default, ~/.cache/ccache),
# shared by every clone of the machine.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
# On a miss, ccache takes the included files from the compiler's dependency
# file instead of running the preprocessor first: a cold build preprocesses
# nothing twice (a header compiled alone over its precompiled headers cost
# 0.72 s through ccache, 0.44 s so, 0.27 s without ccache). Hits are found the
# same way, across clones too.
export CCACHE_DEPEND=${CCACHE_DEPEND:-1}

# The one test build: clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# libraries instrumented for the fuzz targets, in unity batches (below),
# warnings as errors. The libraries the tests spend their time in
# (TESSARON_BIBLIOTHEQUES_CHAUDES: foundation, database, engine) at -O1, the
# others and the tests' own units at -O0: half the cost of compiling them, for
# a fifth more test time (all at -O0: tests 2.4 times as long). The
# unoptimised libraries take batches of 96 and the test and fuzz programs of
# 192 (each of them one or two batches): at -O0 most of a unit's cost is the
# front end and the code of the templates and inline functions it uses, which
# a batch pays once for all its sources (the relations' first 96 sources:
# 27 CPU s in batches of 48, 17 as one; the whole-system tests' 76: 45 and
# 30). The optimised ones keep batches of 48: optimising grows faster than a
# batch's size. Each test
# program runs once, whole, in a shuffled order (no shards: they ran every
# test a second time).
DOSSIER_CI=build-ci
configurer_ci() {
  CC=clang CXX=clang++ cmake -S . -B "$DOSSIER_CI" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
    -DTESSARON_FUZZ=ON -DTESSARON_SANITIZE=ON -DTESSARON_BENCH=OFF \
    -DTESSARON_OPTIMISATION_TESTS=-O0 -DTESSARON_OPTIMISATION_BIBLIOTHEQUES=-O0 \
    -DTESSARON_ENTETES_SEULS=ON -DTESSARON_ECLATS_TESTS=0 \
    -DTESSARON_WERROR=ON -DTESSARON_UNITE=12 -DTESSARON_UNITE_ESSAIS=192 \
    -DTESSARON_UNITE_BIBLIOTHEQUES=96 -DTESSARON_UNITE_CHAUDES=48 >/dev/null
}

# The warnings check of gcc, the compiler of the programs users build, with
# warnings as errors: the libraries that handle raw memory compiled at -O1
# (the flow-based warnings need code generation; TESSARON_VERIFICATION_CODE),
# every other unit checked only (-fsyntax-only, less than half the cost), no
# program linked. The libraries and programs in the very batches of twelve
# that users build (scripts/run.sh), so that a source that compiles only
# after a neighbour's includes fails here, not in their build (checked in
# batches of four, as users once built, the units cost about 2.5 times as
# much); the tests, benchmarks and fuzz targets, which users do not build,
# in batches of 192 (the benchmarks' 166 sources: 87 CPU s in batches of 48,
# 43 as one), a benchmark program whose sources all stand in
# bench_tessaron checked there only (bench/CMakeLists.txt).
# The ThreadSanitizer build of the libraries that run threads of their own
# (the bounded pool, the base's write by slices, the socket writer, the HTTP
# listener): their tests only, no fuzz target, no program.
DOSSIER_TSAN=build-tsan
CIBLES_TSAN=(foundation_noyau_tests database_tests network_tests web_tests)
configurer_tsan() {
  CC=clang CXX=clang++ cmake -S . -B "$DOSSIER_TSAN" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
    -DTESSARON_TSAN=ON -DTESSARON_BENCH=OFF -DTESSARON_OPTIMISATION_TESTS=-O0 \
    -DTESSARON_ECLATS_TESTS=0 -DTESSARON_WERROR=ON -DTESSARON_UNITE=12 \
    -DTESSARON_UNITE_ESSAIS=192 -DTESSARON_UNITE_BIBLIOTHEQUES=48 >/dev/null
}

DOSSIER_GCC=build-gcc
configurer_gcc() {
  CC=gcc CXX=g++ cmake -S . -B "$DOSSIER_GCC" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -DNDEBUG" \
    -DTESSARON_VERIFICATION=ON -DTESSARON_BENCH=ON -DTESSARON_WERROR=ON \
    -DTESSARON_UNITE=12 -DTESSARON_UNITE_ESSAIS=192 -DTESSARON_UNITE_VERIFIEES=0 >/dev/null
}

# CPU time (user + system, in hundredths of a second) of the shell's finished
# children so far, in CENTIEMES_CPU (times runs in this shell: a command
# substitution would read the subshell's own).
secondes_cpu_enfants() {
  local fichier
  fichier=$(mktemp)
  times >"$fichier"
  CENTIEMES_CPU=$(tail -n 1 "$fichier" | awk '{
    s = 0
    for (i = 1; i <= NF; i++) { split($i, mn, "m"); sub("s", "", mn[2]); s += mn[1] * 60 + mn[2] }
    printf "%d", s * 100 }')
  rm -f "$fichier"
}

# phase NAME COMMAND...: runs the command, records its wall time and the CPU
# time of the processes it ran.
PHASES=()
CENTIEMES_PHASES=0
phase() {
  local nom=$1
  shift
  local debut fin cpu_debut
  debut=$(date +%s)
  secondes_cpu_enfants
  cpu_debut=$CENTIEMES_CPU
  echo "==> $nom"
  PHASE_EN_COURS=("$nom" "$debut" "$cpu_debut")
  "$@"
  PHASE_EN_COURS=()
  noter_phase "$nom" "$debut" "$cpu_debut" ""
}

# noter_phase NAME START CPU_START MARK: the phase's line of the table.
noter_phase() {
  local fin
  fin=$(date +%s)
  secondes_cpu_enfants
  PHASES+=("$(printf '%-28s %5d s  %6d CPU s%s' "$1" $((fin - $2)) $(((CENTIEMES_CPU - $3 + 50) / 100)) "$4")")
  CENTIEMES_PHASES=$((CENTIEMES_PHASES + CENTIEMES_CPU - $3))
}

# An EXIT trap: when a phase fails, the table of the phases run so far, the
# failed one last, before the script ends with the phase's status.
PHASE_EN_COURS=()
phases_a_l_echec() {
  local statut=$?
  if (( statut != 0 && ${#PHASE_EN_COURS[@]} )); then
    noter_phase "${PHASE_EN_COURS[@]}" "  (failed)"
    PHASE_EN_COURS=()
    afficher_phases
    signaler_disque_plein
  fi
  exit "$statut"
}

# A compiler or linker that finds the disk full may print no more than
# ninja's "FAILED:": name the cause when the build folders' disk is nearly
# full. The test command's three build folders take about 32 GB.
signaler_disque_plein() {
  local libres_ko
  libres_ko=$(df -Pk . | awk 'NR == 2 { print $4 }')
  if [[ -n $libres_ko ]] && (( libres_ko < 2 * 1024 * 1024 )); then
    echo "The disk of the build folders is full: $((libres_ko / 1024)) MB free;" \
      "the test command's builds need about 32 GB." >&2
  fi
}

# The table, then the phases' CPU per thousand lines of the clone (those
# scripts/cout_construction.py counts), the figure CI's budget is set in.
afficher_phases() {
  echo "Wall and CPU time by phase:"
  printf '  %s\n' "${PHASES[@]}"
  local lignes
  lignes=$(python3 scripts/cout_construction.py --lignes 2>/dev/null) || lignes=0
  if (( lignes > 0 )); then
    awk -v c="$CENTIEMES_PHASES" -v l="$lignes" 'BEGIN {
      printf "All phases: %.0f CPU s for %.0f thousand lines, %.1f CPU s per thousand lines\n",
             c / 100, l / 1000, c * 10 / l }'
  fi
  afficher_disque
}

# Disk held by the build folders and left free: the sanitized programs each
# link the whole system, and CI once ran out of disk.
afficher_disque() {
  local dossiers=() d
  for d in "$DOSSIER_CI" "$DOSSIER_TSAN" "$DOSSIER_GCC"; do
    [[ -d $d ]] && dossiers+=("$d")
  done
  (( ${#dossiers[@]} )) || return 0
  echo "Disk: $(du -sch "${dossiers[@]}" | tail -n 1 | cut -f1) in ${dossiers[*]}," \
    "$(df -h --output=avail . | tail -n 1 | tr -d ' ') free"
}
