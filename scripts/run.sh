#!/usr/bin/env bash
# Installs the dependencies, builds and starts the server (gcc, optimised).
# Warnings are checked by the test command; they never stop this build. The
# build runs one compile job per core, as many as the available memory holds
# (scripts/commun.sh: up to 2.6 GB each).
#
# The server runs in the foreground, outside the service manager, with the
# option autoriserlancementserveursansservicent of the data root's key store
# on, until it is stopped (Ctrl-C or SIGTERM: exit status 0). Its data root is
# $TESSARON_HOME, else build/donnees; its instance is "-Serveur" NAME (default
# "Local"), whose settings get the listening address 127.0.0.1 when they name
# none. With no start-up base recorded, the first start creates the default
# base "Bases/Tessaron.kiv" in the instance's data folder and serves it. A
# data folder it cannot create or write, or a settings file it cannot read,
# is named in one line on standard error, with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/commun.sh
if [ -z "${TESSARON_SANS_CONSTRUCTION:-}" ]; then
  bash scripts/install-deps.sh
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARON_WERROR=OFF \
    -DTESSARON_FUZZ=OFF -DTESSARON_SANITIZE=OFF -DTESSARON_UNITE=12 >/dev/null
  cmake --build build -j "$(taches_selon_memoire)" --target Tessaron
fi
programme=${TESSARON_PROGRAMME:-./build/server/Tessaron}
export TESSARON_HOME=${TESSARON_HOME:-$PWD/build/donnees}
# Any failure on the data folder is one line naming it, never a traceback.
if ! erreur=$(LC_ALL=C mkdir -p -m 0700 -- "$TESSARON_HOME" 2>&1); then
  cause=${erreur##*: }
  [ "$cause" = "Permission denied" ] && cause="permission refusée : écriture nécessaire sur son parent"
  echo "run.sh: impossible de créer le dossier de données $TESSARON_HOME ($cause)" >&2
  exit 1
fi
nom=Local
prec=
for a in "$@"; do
  [ "$prec" = "-Serveur" ] && nom=$a
  prec=$a
done
[[ " $* " == *" -Serveur "* ]] || set -- -Serveur "$nom" "$@"
# The key store and the settings are changed through temporary files renamed
# over them; the instance name becomes one folder only.
python3 - "$TESSARON_HOME" "$nom" <<'FIN'
import os, sys, tempfile
import xml.etree.ElementTree as ET
racine, nom = sys.argv[1], sys.argv[2]
if not nom or nom in (".", "..") or any(c in nom for c in '/\\"\0'):
    sys.exit("run.sh: nom d'instance invalide : %r" % nom)

def remplacer(chemin, arbre, mode):
    dossier = os.path.dirname(chemin)
    os.makedirs(dossier, mode=0o700, exist_ok=True)
    try:
        f, t = tempfile.mkstemp(dir=dossier)
    except PermissionError as e:
        # The folder is what refused the write, not the temporary name.
        raise PermissionError(e.errno, e.strerror, dossier)
    with os.fdopen(f, "wb") as s:
        arbre.write(s, encoding="UTF-8", xml_declaration=True)
    os.chmod(t, mode)
    os.replace(t, chemin)

def lire(chemin, racine_xml):
    try:
        return ET.parse(chemin)
    except FileNotFoundError:
        return ET.ElementTree(ET.Element(racine_xml))
    except ET.ParseError as e:
        sys.exit("run.sh: fichier XML illisible %s (%s) ; il n'a pas été modifié" % (chemin, e))

def fils(e, tag, **attr):
    for x in e.findall(tag):
        if all(x.get(k, "").lower() == v.lower() for k, v in attr.items()):
            return x
    return ET.SubElement(e, tag, attr)

def preparer():
    ruche = os.path.join(racine, "HKEY_LOCAL_MACHINE.xml")
    a = lire(ruche, "Registre")
    cle = a.getroot()
    for n in ("Software", "Tessaron", "Options"):
        cle = fils(cle, "Cle", Nom=n)
    v = fils(cle, "Valeur", Nom="autoriserlancementserveursansservicent")
    if v.get("Donnee") != "1" or v.get("Type") != "REG_DWORD":
        v.set("Type", "REG_DWORD")
        v.set("Donnee", "1")
        remplacer(ruche, a, 0o600)

    config = os.path.join(racine, "Corvalis", "KIV", "SERVEUR", "VERSION 24-0 (2013)", "FR", "Serveurs", nom,
                          "config.xcfg")
    c = lire(config, "ROOT")
    p = c.getroot().find("ParametresConnexionServeur")
    adresse = p.find("AdresseEcoute") if p is not None else None
    if adresse is None or not (adresse.text or "").strip():
        if p is None:
            p = ET.SubElement(c.getroot(), "ParametresConnexionServeur", VERSION="1")
        if adresse is None:
            adresse = ET.SubElement(p, "AdresseEcoute")
        adresse.text = "127.0.0.1"
        remplacer(config, c, 0o660)

try:
    preparer()
except PermissionError as e:
    chemin = e.filename or racine
    sys.exit("run.sh: permission refusée : lecture et écriture nécessaires sur %s%s"
             % (chemin, "" if chemin == racine else " (dossier de données %s)" % racine))
except OSError as e:
    sys.exit("run.sh: %s : %s" % (e.filename or racine, e.strerror or e))
FIN
exec "$programme" "$@"
