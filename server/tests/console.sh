#!/usr/bin/env bash
# The console says what each command did, or why it could not in one line
# on standard error with a failure status: first without any server, then
# against a server of its own data root (loopback, free ports), whose users
# it creates, lists and gives passwords, and as whom it logs in over TCP.
#
# console.sh TESSARON TESSARONCONSOLE
set -u
t=$1
c=$2
d=$(mktemp -d /tmp/cs.XXXXXX)
export TESSARON_HOME="$d"
unset TESSARON_MOT_DE_PASSE_UTILISATEUR TESSARON_MOT_DE_PASSE_SPR
instance="$d/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Essai"
serveur=
fin() {
  [ -n "$serveur" ] && kill -9 "$serveur" 2>/dev/null
  rm -rf "$d"
}
trap fin EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# cas STATUT SORTIE ERREUR [VAR=VALEUR...] -- ARGUMENTS...: the console run
# with those arguments (and that environment, standard input empty) ends
# with STATUT, its first line of standard output is SORTIE and its first
# line of standard error ERREUR (each a grep pattern; empty: nothing
# written there).
cas() {
  local statut=$1 sortie=$2 erreur=$3 s
  shift 3
  local env=()
  while [ "$1" != "--" ]; do env+=("$1"); shift; done
  shift
  env "${env[@]}" "$c" "$@" </dev/null >"$d/out" 2>"$d/err"
  s=$?
  [ "$s" -eq "$statut" ] || echec "$* : statut $s au lieu de $statut ($(cat "$d/out" "$d/err"))"
  for f in out:"$sortie" err:"$erreur"; do
    local fichier=$d/${f%%:*} motif=${f#*:}
    if [ -z "$motif" ]; then
      [ -s "$fichier" ] && echec "$* : ${f%%:*} inattendu : $(cat "$fichier")"
    else
      head -n 1 "$fichier" | grep -q -- "$motif" || echec "$* : ${f%%:*} « $(cat "$fichier") » sans « $motif »"
    fi
  done
  [ "$(wc -l <"$d/err")" -le 1 ] || [ "$statut" -eq 2 ] || echec "$* : plus d'une ligne d'erreur : $(cat "$d/err")"
}

# Without a server.
cas 2 "" "^TessaronConsole: aucune commande$" --
cas 2 "" "^TessaronConsole: commande inconnue : frobnicate$" -- frobnicate
cas 2 "" "^TessaronConsole: arguments incorrects pour ecouter$" -- ecouter zero
cas 2 "" "^TessaronConsole: arguments incorrects pour creer-utilisateur$" -- creer-utilisateur a b c
cas 2 "" "^TessaronConsole: arguments incorrects pour connecter$" -- connecter 127.0.0.1 49500
grep -q "^usage: TessaronConsole serveurs" "$d/err" || echec "usage : $(cat "$d/err")"
cas 0 "^Aucun serveur administrable (dossier de données : " "" -- serveurs
cas 0 "^Aucun service installé" "" -- services
cas 1 "" "^TessaronConsole: Aucune annonce de serveur en 1 s$" -- ecouter 1
cas 1 "" "^TessaronConsole: Aucun serveur prêt en 1 s" -- attendre 1
cas 1 "" "^TessaronConsole: Aucun serveur administrable sur ce poste" -- utilisateurs
cas 1 "" "^TessaronConsole: Aucun serveur administrable sur ce poste" TESSARON_MOT_DE_PASSE_UTILISATEUR=x -- creer-utilisateur lea
cas 1 "" "^TessaronConsole: Serveur inconnu : X " -- utilisateurs X
cas 1 "" "^TessaronConsole: Port incorrect : 70000 (de 1 à 65535)$" -- connecter 127.0.0.1 70000 lea
cas 1 "" "^TessaronConsole: Aucun mot de passe pour lea (variable TESSARON_MOT_DE_PASSE_UTILISATEUR ou entrée standard)$" \
  -- connecter 127.0.0.1 1 lea

# A server of this data root.
libre() {
  python3 -c 'import socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_STREAM if sys.argv[1] == "tcp" else socket.SOCK_DGRAM)
s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' "$1"
}
tcp=$(libre tcp)
udp=$(libre udp)
(umask 077 && mkdir -p "$instance")
cat >"$d/HKEY_LOCAL_MACHINE.xml" <<'FIN'
<?xml version="1.0" encoding="UTF-8"?>
<Registre><Cle Nom="Software"><Cle Nom="Tessaron"><Cle Nom="Options">
<Valeur Nom="autoriserlancementserveursansservicent" Type="REG_DWORD" Donnee="1" />
</Cle></Cle></Cle></Registre>
FIN
chmod 600 "$d/HKEY_LOCAL_MACHINE.xml"
cat >"$instance/config.xcfg" <<FIN
<?xml version="1.0" encoding="UTF-8"?>
<ROOT><ParametresConnexionServeur VERSION="1"><PortTCP>$tcp</PortTCP><PortUDP>$udp</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute></ParametresConnexionServeur></ROOT>
FIN
"$t" -Serveur Essai >"$d/serveur.log" 2>&1 &
serveur=$!
"$c" attendre 120 >"$d/out" 2>&1 || echec "serveur : $(cat "$d/out" "$d/serveur.log")"
grep -q "^Serveur .* prêt$" "$d/out" || echec "attendre : $(cat "$d/out")"

P=TESSARON_MOT_DE_PASSE_UTILISATEUR
cas 0 "^SPR	superviseur	" "" -- utilisateurs
# A new server names its own data server: its users get the console's group.
cas 0 "^Utilisateur lea créé sur .* (numéro [0-9]*, groupe Utilisateurs)$" "" $P=Secret-1 -- creer-utilisateur lea
cas 1 "" "^TessaronConsole: Le login LEA est déjà celui d'un utilisateur$" $P=autre -- creer-utilisateur LEA
cas 1 "" "^TessaronConsole: Le mot de passe de l'utilisateur paul est vide$" $P= -- creer-utilisateur paul
cas 1 "" "^TessaronConsole: Aucun utilisateur n'a le login paul$" $P=x -- mot-de-passe paul
cas 1 "" "^TessaronConsole: Le mot de passe de SPR ne se change pas par ce service$" $P=x -- mot-de-passe SPR
# No supervisor password yet: the server hands the session key without a
# login, whatever the console was given.
cas 0 "^SPR	superviseur	" "" TESSARON_MOT_DE_PASSE_SPR=faux -- utilisateurs
"$c" utilisateurs | grep -q "^lea	utilisateur	" || echec "lea non listée : $("$c" utilisateurs)"
"$c" utilisateurs | grep -q "^paul" && echec "paul listé"

# The password from standard input, as a terminal-less script gives it.
printf 'Secret-2\n' | "$c" creer-utilisateur paul >"$d/out" 2>&1 || echec "paul par l'entrée standard : $(cat "$d/out")"
cas 0 "^Connecté à 127.0.0.1:$tcp en tant que paul ; base servie : Tessaron.kiv (liste de services {" "" \
  $P=Secret-2 -- connecter 127.0.0.1 "$tcp" paul
# A password changed: the old one no longer logs in, the new one does.
cas 0 "^Connecté à 127.0.0.1:$tcp en tant que lea" "" $P=Secret-1 -- connecter 127.0.0.1 "$tcp" lea
cas 0 "^Mot de passe de lea changé sur " "" $P=Secret-3 -- mot-de-passe lea
cas 1 "" "^TessaronConsole: " $P=Secret-1 -- connecter 127.0.0.1 "$tcp" lea
cas 0 "^Connecté à 127.0.0.1:$tcp en tant que lea" "" $P=Secret-3 -- connecter 127.0.0.1 "$tcp" lea
cas 1 "" "^TessaronConsole: " $P=x -- connecter 127.0.0.1 "$tcp" inconnu
grep -rqs -e "Secret-[123]" "$d" --include='*.log' --include='*.xml' --include='*.xcfg' && echec "mot de passe écrit en clair"

# The users base kept them: after a restart, paul still logs in.
cas 0 "^Arrêt demandé à " "" -- stopper
wait "$serveur" || echec "arrêt du serveur : $(cat "$d/serveur.log")"
serveur=
"$t" -Serveur Essai >"$d/serveur.log" 2>&1 &
serveur=$!
"$c" attendre 120 >/dev/null 2>&1 || echec "second démarrage : $(cat "$d/serveur.log")"
cas 0 "^Connecté à 127.0.0.1:$tcp en tant que paul" "" $P=Secret-2 -- connecter 127.0.0.1 "$tcp" paul

# The supervisor's password: set once, the console logs in with it only.
N=TESSARON_NOUVEAU_MOT_DE_PASSE_SPR
cas 1 "" "^TessaronConsole: Le mot de passe doit comprendre au moins 8 caractères$" $N=court -- mot-de-passe-spr
cas 0 "^Mot de passe du superviseur changé sur " "" $N=Superviseur-1 -- mot-de-passe-spr
cas 1 "" "^TessaronConsole: Authentification refusée" -- utilisateurs
cas 0 "^SPR	superviseur	" "" TESSARON_MOT_DE_PASSE_SPR=Superviseur-1 -- utilisateurs
cas 1 "" "^TessaronConsole: Authentification refusée" TESSARON_MOT_DE_PASSE_SPR=superviseur-1 -- utilisateurs
grep -rqs -e "Superviseur-1" "$d" --include='*.log' --include='*.xml' --include='*.xcfg' && echec "mot de passe SPR écrit en clair"
cas 0 "^Arrêt demandé à " "" TESSARON_MOT_DE_PASSE_SPR=Superviseur-1 -- stopper
wait "$serveur" || echec "second arrêt"
serveur=
exit 0
