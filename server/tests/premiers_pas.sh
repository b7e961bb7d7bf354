#!/usr/bin/env bash
# The "First steps" of the README, run as written: the fenced "sh" blocks of
# the section "## First steps" of README.md, in one bash with errors stopping
# it. They run in a folder of their own that stands for a fresh clone: its
# scripts/ is the source's, its build/server/ the folder of the programs
# built, so that its data root build/donnees starts empty. Two things differ
# from a user's run: the build commands (cmake) do nothing, the programs being
# built already, and the default ports of the text become free ones, written
# beforehand in the instance's settings. The user the steps create must log in
# over TCP.
#
# premiers_pas.sh README.md SOURCE_ROOT PROGRAMS_FOLDER
set -u
readme=$1
source_root=$2
programmes=$3
d=$(mktemp -d /tmp/pp.XXXXXX)
pgid=
fin() {
  [ -n "$pgid" ] && kill -9 -- "-$pgid" 2>/dev/null
  rm -rf "$d"
}
trap fin EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# The section's fenced "sh" blocks, in order.
section() {
  awk '/^## /{dans = ($0 == "## First steps")} dans' "$1"
}
blocs() {
  awk '/^```sh[[:space:]]*$/{dans = 1; next} /^```/{dans = 0; next} dans'
}
texte=$(section "$readme")
[ -n "$texte" ] || echec "aucune section \"## First steps\" dans $readme"
commandes=$(printf '%s\n' "$texte" | blocs)
[ -n "$commandes" ] || echec "aucun bloc sh dans la section First steps de $readme"

libre() {  # libre tcp|udp: a loopback port nobody uses now
  python3 -c 'import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM if sys.argv[1] == "tcp" else socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' "$1"
}
tcp=$(libre tcp)
udp=$(libre udp)
web=$(libre tcp)
printf '%s\n' "$commandes" | grep -q '\b49500\b' || echec "les étapes ne nomment pas le port TCP 49500"
commandes=$(printf '%s\n' "$commandes" | sed "s/\\b49500\\b/$tcp/g; s/\\b55200\\b/$udp/g; s/\\b8080\\b/$web/g")

clone="$d/clone"
mkdir -p "$clone/build"
ln -s "$source_root/scripts" "$clone/scripts"
ln -s "$programmes" "$clone/build/server"
(umask 077 && mkdir -p "$clone/build/donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Local")
cat >"$clone/build/donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Local/config.xcfg" <<FIN
<?xml version="1.0" encoding="UTF-8"?>
<ROOT><ParametresConnexionServeur VERSION="1"><PortTCP>$tcp</PortTCP><PortUDP>$udp</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute></ParametresConnexionServeur></ROOT>
FIN

# The steps, in a process group of their own (the server they start
# included), stopped whole if they fail or hang. The password comes from the
# variable the text names for scripts.
printf 'set -euo pipefail\ncmake() { echo "(construction sautée : cmake $*)"; }\n%s\n' "$commandes" >"$d/etapes.sh"
cd "$clone" || echec "dossier $clone"
env -u TESSARON_HOME -u TESSARON_PROGRAMME -u TESSARON_SANS_CONSTRUCTION -u TESSARON_MOT_DE_PASSE_SPR \
  -u TESSARON_NOUVEAU_MOT_DE_PASSE_SPR \
  TESSARON_MOT_DE_PASSE_UTILISATEUR='Premier-pas-1' \
  setsid bash "$d/etapes.sh" </dev/null >"$d/sortie" 2>&1 &
lanceur=$!
pgid=$lanceur
n=0
while kill -0 "$lanceur" 2>/dev/null; do
  n=$((n + 1))
  [ "$n" -gt 3000 ] && echec "étapes inachevées en 300 s : $(cat "$d/sortie")"
  sleep 0.1
done
wait "$lanceur"
statut=$?
sortie=$(cat "$d/sortie")
journal=$(cat "$clone/serveur.log" 2>/dev/null)
[ "$statut" -eq 0 ] || echec "étapes en échec (statut $statut) : $sortie
--- serveur.log :
$journal"
printf '%s\n' "$sortie" | grep -q "^Utilisateur lea créé" || echec "création de lea : $sortie"
printf '%s\n' "$sortie" | grep -q "^lea	utilisateur	" || echec "liste des utilisateurs : $sortie"
printf '%s\n' "$sortie" | grep -q "^Connecté à 127.0.0.1:$tcp en tant que lea ; base servie : Tessaron.kiv" ||
  echec "connexion de lea : $sortie"
printf '%s\n' "$sortie" | grep -qF "Console d'administration : http://127.0.0.1:$web/kiv/administration/serveur/" ||
  echec "adresse de la console : $sortie"
printf '%s\n' "$sortie" | grep -x -A1 "401" | grep -qx "200" || echec "console : 401 puis 200 attendus : $sortie"
grep -q "Premier-pas-1\|Console-2026" "$d/sortie" "$clone/serveur.log" && echec "mot de passe écrit"
grep -rqs "Premier-pas-1\|Console-2026" "$clone/build/donnees/Corvalis" --include='*.log' && echec "mot de passe journalisé"
[ -f "$clone/build/donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Local/Bases/Tessaron.kiv" ] ||
  echec "base absente du dossier de données"
exit 0
