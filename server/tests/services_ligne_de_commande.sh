#!/bin/sh
# The command line of the service manager, run on a data root of its own:
# install, list, the unit text, a refused name, delete, and usage errors.
set -u
p="$1"
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
export TESSARON_HOME="$d"
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

"$p" installer Lycee-1 "Lycée Jean Moulin" /opt/tessaron/Tessaron -Serveur Lycee-1 || echec installer
[ "$("$p" lister)" = "$(printf 'Lycee-1\tArrêté\tAutomatique\tCorva - Lycée Jean Moulin')" ] || echec lister
"$p" unite Lycee-1 | grep -qx 'ExecStart="/opt/tessaron/Tessaron" "-Serveur" "Lycee-1" "-svc"' || echec unite
"$p" unite Lycee-1 notify | grep -qx 'Type=notify' || echec "unite notify"
"$p" installer ../x T /opt/tessaron/Tessaron 2>/dev/null && echec "nom refusé"
[ -e "$d/x" ] || [ -e "$d/services/../x" ] && echec "dossier créé"
"$p" etat Lycee-1 >/dev/null || echec etat
"$p" supprimer Lycee-1 || echec supprimer
[ -z "$("$p" lister)" ] || echec "liste vide"
"$p" etat Lycee-1 2>/dev/null && echec "etat d'une instance supprimée"
"$p" 2>/dev/null; [ $? -eq 2 ] || echec usage
"$p" demarrer 2>/dev/null; [ $? -eq 2 ] || echec "usage sans nom"
exit 0
