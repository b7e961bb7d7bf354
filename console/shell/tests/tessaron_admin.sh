#!/bin/bash
# TessaronAdmin started for real on the X server that xvfb-run gives, on a
# data root of its own: it says it is ready once its window is shown, then
# SIGTERM, and in a second run its window's close button (the window
# manager's message), end it with status 0; nothing under the data root
# holds the supervisor's password given in the environment. Its start-up
# failures (no X display, a data root that cannot be made) are one line on
# standard error and status 1.
#
#   tessaron_admin.sh TESSARONADMIN FERMER_FENETRES_ESSAI
set -u
PROGRAMME=$1
FERMER=$2
TRAVAIL=$(mktemp -d)
PID=
trap '[ -n "$PID" ] && kill -9 "$PID" 2>/dev/null; rm -rf "$TRAVAIL"' EXIT
export TESSARON_HOME=$TRAVAIL/donnees XDG_CONFIG_HOME=$TRAVAIL/config XDG_DATA_HOME=$TRAVAIL/utilisateur
export XDG_RUNTIME_DIR=$TRAVAIL/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No session bus, as on a machine without one: left unset, the bus library
# launches one for the X display, whose start still under way at SIGTERM
# leaves its buffers behind.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
# The program never reads it: a password lying in its environment must not
# reach a file.
SECRET="mdp-superviseur-$$-$RANDOM"
export TESSARON_MOT_DE_PASSE_SPR=$SECRET

echec() {
  echo "ECHEC: $*" >&2
  for f in sortie erreurs; do [ -f "$TRAVAIL/$f" ] && sed "s/^/  $f: /" "$TRAVAIL/$f" >&2; done
  exit 1
}

# Starts the program and waits (up to 60 s) for its ready line.
demarrer() {
  "$PROGRAMME" >"$TRAVAIL/sortie" 2>"$TRAVAIL/erreurs" &
  PID=$!
  for _ in $(seq 600); do
    grep -q "^TessaronAdmin prêt$" "$TRAVAIL/sortie" && return 0
    kill -0 "$PID" 2>/dev/null || echec "arrêté avant d'être prêt"
    sleep 0.1
  done
  echec "pas prêt en 60 s"
}

# Waits for the program's end (up to 30 s); its status in STATUT.
attendre_fin() {
  for _ in $(seq 300); do
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PID" 2>/dev/null && echec "toujours en marche 30 s après la demande de fin"
  wait "$PID"
  STATUT=$?
  PID=
}

sans_ligne_d_erreur() {
  ! grep -q "^TessaronAdmin:" "$TRAVAIL/erreurs" || echec "$1: erreur signalée"
}

demarrer
kill -TERM "$PID"
attendre_fin
[ "$STATUT" -eq 0 ] || echec "SIGTERM : statut $STATUT"
sans_ligne_d_erreur SIGTERM
echo "SIGTERM : fin propre"

demarrer
"$FERMER" "$PID" >/dev/null || echec "aucune fenêtre affichée"
attendre_fin
[ "$STATUT" -eq 0 ] || echec "fermeture : statut $STATUT"
sans_ligne_d_erreur fermeture
echo "fermeture de la fenêtre : fin propre"

[ -d "$TESSARON_HOME" ] || echec "aucune racine de données"
if grep -rlF -- "$SECRET" "$TESSARON_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" 2>/dev/null; then
  echec "le mot de passe est écrit dans un fichier"
fi

# Start-up failures: one line naming the cause, status 1.
echoue() {  # NAME EXPECTED-TEXT COMMAND...
  local nom=$1 attendu=$2
  shift 2
  "$@" >"$TRAVAIL/sortie" 2>"$TRAVAIL/erreurs"
  local s=$?
  [ "$s" -eq 1 ] || echec "$nom : statut $s"
  [ "$(grep -c "^TessaronAdmin: " "$TRAVAIL/erreurs")" -eq 1 ] || echec "$nom : pas une ligne d'erreur"
  grep -q "^TessaronAdmin: .*$attendu" "$TRAVAIL/erreurs" || echec "$nom : cause attendue « $attendu »"
  ! grep -q "prêt" "$TRAVAIL/sortie" || echec "$nom : dit prêt"
  echo "$nom : $(grep "^TessaronAdmin: " "$TRAVAIL/erreurs")"
}
echoue "sans affichage" "DISPLAY=:999" env DISPLAY=:999 "$PROGRAMME"
touch "$TRAVAIL/fichier"
echoue "racine de données impossible" "$TRAVAIL/fichier" env TESSARON_HOME="$TRAVAIL/fichier/donnees" "$PROGRAMME"
