#!/usr/bin/env bash
# Installs the dependencies, builds and starts the server (gcc, optimised).
# Warnings are checked by the test command; they never stop this build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARON_WERROR=OFF \
  -DTESSARON_FUZZ=OFF -DTESSARON_SANITIZE=OFF >/dev/null
cmake --build build -j "$JOBS" --target Tessaron
# Without arguments the server runs in the foreground ("-svc" with no service
# manager present) until it is stopped (Ctrl-C).
[ $# -gt 0 ] || set -- -svc
exec ./build/server/Tessaron "$@"
