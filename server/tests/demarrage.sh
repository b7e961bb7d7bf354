#!/bin/sh
# The server's command line, run on a data root of its own: outside the
# service manager it refuses to start; installation blocks are checked before
# anything is written; "INSTALLATION_HB" installs the instance and writes its
# web-administration port. Allowed to run outside the manager, the server
# announces itself to a listening console, which logs in, reads and sets its
# labels, reads its journal and stops it; a second server of the same
# instance fails meanwhile, naming the first one's process.
# "INSTALLATION_SERVICEWINDOWS" installs it and has the manager start it.
set -u
t="$1"
s="$2"
c="$3"
d=$(mktemp -d)
export TESSARON_HOME="$d"
ident=  # the service of the instance "Lycee-1": read once installed
instance="$d/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-1"
serveur=
ecoute=
fin() {
  for p in $serveur $ecoute; do kill -9 "$p" 2>/dev/null; done
  for f in "$d"/services/*/pid "$d"/services/*/serveur; do
    [ -f "$f" ] && kill -9 "$(cat "$f")" 2>/dev/null
  done
  rm -rf "$d"
}
attendre() {  # attendre SECONDES COMMANDE...: until the command succeeds
  n=$(($1 * 10)); shift
  while [ "$n" -gt 0 ]; do "$@" && return 0; sleep 0.1; n=$((n - 1)); done
  return 1
}
trap fin EXIT
echec() { echo "ÉCHEC : $*" >&2; exit 1; }

# Outside the manager, without the option: the reason and a failure status.
"$t" 2>"$d/erreur" && echec "lancement hors service"
head -n 1 "$d/erreur" | grep -qx 'Lancement impossible' || echec "message hors service : $(cat "$d/erreur")"

# Malformed blocks and names: the message, and nothing written.
for cas in 'CIHB1;GAIH_Installation;Lycee-1;localhost;8081|Chaîne de caractères tronquée' \
           'CIHB2;GAIH_Installation;Lycee-1;localhost;8081;|Paramètre incorrect' \
           'CIHB1;GAIH_Installation;../x;localhost;8081;|Paramètre incorrect'; do
  bloc=${cas%|*}
  "$t" INSTALLATION_HB "$bloc" 2>"$d/erreur" && echec "bloc accepté : $bloc"
  grep -qx "Tessaron: ${cas#*|}" "$d/erreur" || echec "message du bloc $bloc : $(cat "$d/erreur")"
done
"$t" INSTALLATION_SERVICEWINDOWS -Serveur ../x 2>/dev/null && echec "nom d'instance accepté"
[ -e "$d/services" ] || [ -e "$d/Corvalis" ] || [ -e "$d/x" ] && echec "écrit malgré un refus"

# Installation with its port.
"$t" INSTALLATION_HB 'CIHB1;GAIH_Installation;Lycee-1;localhost;8082;' || echec installation
# The name's checksum, then the data root's.
ident=$("$s" lister | cut -f1)
case $ident in Tessaron240BC4822AD-[0-9A-F]*Service) ;; *) echec "identifiant : $ident" ;; esac
"$s" lister | grep -q "^$ident	Arrêté	Automatique	Corva - KIV Serveur240  (BC4822AD)\$" || echec "lister : $("$s" lister)"
grep -q '<PORTTCP>8082</PORTTCP>' "$instance/config.xcfg" || echec "port"
grep -q '<ADMINISTRABLE>1</ADMINISTRABLE>' "$instance/config.xcfg" || echec administrable
"$t" INSTALLATION_HB 'CIHB1;GAIH_Desinstallation;Lycee-1;;;' || echec desinstallation
[ -z "$("$s" lister)" ] || echec "désinstallé"

# Allowed to run outside the manager (key store of the data root).
"$t" INSTALLATION_HB 'CIHB1;GAIH_Installation;Lycee-1;;;' || echec "installation sans port"
cat >"$d/HKEY_LOCAL_MACHINE.xml" <<'FIN'
<?xml version="1.0" encoding="UTF-8"?>
<Registre><Cle Nom="Software"><Cle Nom="Tessaron"><Cle Nom="Options">
<Valeur Nom="autoriserlancementserveursansservicent" Type="REG_DWORD" Donnee="1" />
</Cle></Cle></Cle></Registre>
FIN
chmod 600 "$d/HKEY_LOCAL_MACHINE.xml"
# Loopback and ports of the system's choosing: runs side by side never meet.
sed -i 's#</ROOT>#<ParametresConnexionServeur VERSION="1"><PortTCP>0</PortTCP><PortUDP>0</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute></ParametresConnexionServeur></ROOT>#' \
  "$instance/config.xcfg"
grep -q '<AdresseEcoute>127.0.0.1</AdresseEcoute>' "$instance/config.xcfg" || echec "réglages de connexion"
# The server announces itself once, at its start: only to a console already
# listening on its pipe (a new socket in the data root's pipe folder).
tubes=$(ls "$d/tubes" 2>/dev/null | wc -l)
"$c" ecouter 120 >"$d/annonce" 2>&1 &
ecoute=$!
attendre 60 sh -c '[ "$(ls "$1/tubes" 2>/dev/null | wc -l)" -gt "$2" ]' sh "$d" "$tubes" ||
  echec "console à l'écoute : $(cat "$d/annonce")"
"$t" -Serveur Lycee-1 >"$d/serveur.out" 2>"$d/serveur.err" &
serveur=$!
attendre 120 grep -qx annonce "$d/annonce" || echec "annonce : $(cat "$d/annonce" "$d/serveur.err")"
wait "$ecoute" || echec "console à l'écoute"
ecoute=
# No start-up base recorded: the default base is created and recorded.
attendre 60 grep -q '<NomBase>.*/Bases/Tessaron.kiv</NomBase>' "$instance/config.xcfg" ||
  echec "base par défaut : $(cat "$d/serveur.err")"
[ "$(head -c 4 "$instance/Bases/Tessaron.kiv" | od -An -tx1 | tr -d ' \n')" = 53160103 ] ||
  echec "fichier de la base par défaut"
# Named by the instance; the service identifier last.
"$c" serveurs | grep -q "^Lycee-1	24.0.5.17	KIV		$ident\$" || echec "liste des serveurs : $("$c" serveurs)"
[ "$("$c" libelles Lycee-1)" = "$(printf 'KIV\t')" ] || echec "serveur désigné par son instance"
[ "$("$c" libelles "$ident")" = "$(printf 'KIV\t')" ] || echec "libellés par défaut"
[ "$("$c" libelles "$ident" "Lycée JM" "Salle B")" = "$(printf 'Lycée JM\tSalle B')" ] || echec "libellés"
grep -q '<NOM>Lycée JM</NOM><DESCRIPTIF>Salle B</DESCRIPTIF>' "$instance/config.xcfg" || echec "réglages"
grep -qx 'Description=Service du Serveur KiV (Lycée JM - Salle B)' "$d/services/$ident/instance" ||
  echec "description du service"
"$c" serveurs | grep -q "	Lycée JM	Salle B	$ident\$" || echec "liste après les libellés"
# The administration journal read back: the start is in it, the other
# categories are not.
"$c" journal "$ident" HIST >"$d/journal" 2>"$d/journal.err" || echec "journal : $(cat "$d/journal.err")"
grep -q '<MESSAGE>Redémarrage du serveur</MESSAGE>' "$d/journal" || echec "journal lu : $(cat "$d/journal")"
grep -q '<CATEGORIE>TRACE</CATEGORIE>' "$d/journal" && echec "journal filtré : $(cat "$d/journal")"
# The supervisor has no password yet: the key is handed without a login.
TESSARON_MOT_DE_PASSE_SPR=faux "$c" libelles "$ident" >/dev/null 2>&1 || echec "clé refusée sans mot de passe SPR"
# A second server of the same instance: a failure status, one line on
# standard error naming the first one's process and nothing on standard
# output, the stop reason reported to its manager (exit code 1002, stopped);
# the first one goes on serving.
TESSARON_STATUT_SERVICE="$d/statut-second" "$t" -Serveur Lycee-1 -svc >"$d/second" 2>"$d/second.err" &&
  echec "second serveur : statut 0"
[ -s "$d/second" ] && echec "second serveur, sortie : $(cat "$d/second")"
[ "$(wc -l <"$d/second.err")" -eq 1 ] &&
  grep -q "est déjà servie par le processus $serveur\$" "$d/second.err" ||
  echec "second serveur : $(cat "$d/second.err")"
[ "$(awk '{print $2, $5}' "$d/statut-second")" = "1 1002" ] ||
  echec "raison d'arrêt du second serveur : $(cat "$d/statut-second")"
[ "$("$c" libelles "$ident")" = "$(printf 'Lycée JM\tSalle B')" ] || echec "premier serveur après le second"
if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
  setpriv --reuid=4242 --regid=4242 --clear-groups "$c" libelles "$ident" 2>/dev/null &&
    echec "console hors des administrateurs acceptée"
fi
[ "$("$c" stopper "$ident")" = "Arrêt demandé à Lycee-1" ] || echec stopper
wait "$serveur"
rc=$?
serveur=
[ "$rc" -eq 0 ] || echec "statut de sortie du serveur : $rc ($(cat "$d/serveur.err"))"
# Its last line gives the reason of the stop.
[ "$(tail -n 1 "$d/serveur.out")" = "Arrêt du serveur (demandé par l'administration à distance)" ] ||
  echec "ligne d'arrêt : $(cat "$d/serveur.out")"
rm -f "$d/HKEY_LOCAL_MACHINE.xml"
"$s" supprimer "$ident" || echec "supprimer"

# Installed, then started by the manager: its supervisor reports a state.
# (The server itself runs as the service account, which root's folders of
# this data root do not admit: whether it runs is not checked here.)
"$t" INSTALLATION_SERVICEWINDOWS -Serveur Lycee-1 || echec "installation et démarrage"
[ -s "$d/services/$ident/execution/statut" ] || echec "démarrage demandé"
"$s" arreter "$ident" >/dev/null 2>&1
# The stop is asked, not awaited: the instance stays busy until its
# supervisor has ended, which "supprimer" refuses (EBUSY) meanwhile.
for _ in $(seq 100); do
  "$s" supprimer "$ident" 2>"$d/supprimer.err" && break
  grep -q "Device or resource busy" "$d/supprimer.err" || echec "supprimer : $(cat "$d/supprimer.err")"
  sleep 0.1
done
[ -d "$d/services/$ident" ] && [ -f "$d/services/$ident/instance" ] && echec "supprimer : $(cat "$d/supprimer.err")"
exit 0
