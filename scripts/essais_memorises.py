#!/usr/bin/env python3
"""Skips the CTest entries that already passed on the very same inputs.

Each entry gets a key: its name, its command and properties (the clone's and
the build's folders written as placeholders), the identity of every file they
name (an ELF program's build ID, which the linker computes from the program's
bytes; any other file's SHA-256), the tracked files that are neither C++
sources nor prose (data, fixtures, scripts, interfaces), the sanitizers'
settings and the installed packages. An entry that is not a unit test program of the build
(scripts, whole-system tests) also depends on every tracked file and on every
program of the build but the libraries' test programs. A key that passed less than three days ago is skipped,
but for the entries labelled "toujours" (the starts of the programs a user starts), which every run runs: the
record proves the bytes unchanged, not the machine the clone runs on.

  choisir  computes the keys of the build's entries, keeps them in the build
           folder and prints a CTest exclusion pattern (empty: skip nothing);
  retenir  records the keys of the entries a CTest JUnit report gives as
           passed;
  choisir-fuzz, retenir-fuzz  likewise for the fuzz targets of scripts/fuzz.sh:
           a target's key is its name, its program's identity, its seeds, the
           fuzzing's settings and what every key holds; choisir-fuzz prints
           the lines of the targets list to run.

Passes are recorded only from a run that cannot differ from one in a fresh
clone: a build folder configured by this run and a clone without untracked
files outside the build folders. TESSARON_TOUS_LES_ESSAIS=1 runs every entry.
The record lives beside the compiler cache (TESSARON_ESSAIS_MEMORISES sets
another folder).
"""
import argparse
import hashlib
import json
import os
import pathlib
import re
import struct
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

VERSION = "1"
DUREE_DE_VIE = 3 * 24 * 3600
EXTENSIONS_COMPILEES = (".cpp", ".h", ".hpp", ".cc", ".cxx", ".hxx")
# Prose no test program reads (the scripts that check it see every file).
EXTENSIONS_PROSE = (".md",)
VARIABLES = ("ASAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS", "LSAN_OPTIONS")
FICHIER_CLES = "essais-memorises.json"
FICHIER_CLES_FUZZ = "fuzz-memorises.json"
# The label of the entries that run whatever the record holds.
ETIQUETTE_TOUJOURS = "toujours"


def dossier_memoire():
    if os.environ.get("TESSARON_ESSAIS_MEMORISES"):
        return pathlib.Path(os.environ["TESSARON_ESSAIS_MEMORISES"])
    cache = os.environ.get("CCACHE_DIR") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "ccache")
    return pathlib.Path(cache) / "tessaron-essais"


def empreinte_contenu(chemin):
    h = hashlib.sha256()
    with open(chemin, "rb") as f:
        for bloc in iter(lambda: f.read(1 << 20), b""):
            h.update(bloc)
    return h.hexdigest()


def identifiant_construction(chemin):
    """The GNU build ID of a 64-bit little-endian ELF file, or None."""
    try:
        with open(chemin, "rb") as f:
            tete = f.read(64)
            if len(tete) < 64 or tete[:4] != b"\x7fELF" or tete[4] != 2 or tete[5] != 1:
                return None
            e_phoff, = struct.unpack_from("<Q", tete, 32)
            e_phentsize, e_phnum = struct.unpack_from("<HH", tete, 54)
            f.seek(e_phoff)
            entetes = f.read(e_phentsize * e_phnum)
            for i in range(e_phnum):
                p_type, _, p_offset, _, _, p_filesz = struct.unpack_from("<IIQQQQ", entetes, i * e_phentsize)
                if p_type != 4:  # PT_NOTE
                    continue
                f.seek(p_offset)
                notes = f.read(p_filesz)
                j = 0
                while j + 12 <= len(notes):
                    namesz, descsz, genre = struct.unpack_from("<III", notes, j)
                    nom = notes[j + 12:j + 12 + namesz]
                    debut = j + 12 + ((namesz + 3) & ~3)
                    if genre == 3 and nom.rstrip(b"\0") == b"GNU":
                        return notes[debut:debut + descsz].hex()
                    j = debut + ((descsz + 3) & ~3)
    except OSError:
        return None
    return None


def identite_fichier(chemin):
    ident = identifiant_construction(chemin)
    return "elf:" + ident if ident else "sha256:" + empreinte_contenu(chemin)


class Arbre:
    """The clone's tracked files, as git sees them plus the changes of the working tree."""

    def __init__(self, sources):
        self.sources = sources
        sortie = subprocess.run(["git", "-C", str(sources), "ls-files", "-s", "-z"],
                                check=True, capture_output=True).stdout
        self.fichiers = {}
        for ligne in sortie.split(b"\0"):
            if ligne:
                meta, chemin = ligne.split(b"\t", 1)
                self.fichiers[chemin.decode()] = meta.split()[1].decode()
        etat = subprocess.run(["git", "-C", str(sources), "status", "--porcelain=v1", "-z",
                               "--untracked-files=all", "--ignored=matching"],
                              check=True, capture_output=True).stdout
        self.hors_suivi = []
        for entree in etat.split(b"\0"):
            if len(entree) < 4:
                continue
            code, chemin = entree[:2].decode(), entree[3:].decode()
            if code in ("??", "!!"):
                self.hors_suivi.append(chemin)
            elif chemin in self.fichiers:
                p = sources / chemin
                self.fichiers[chemin] = empreinte_contenu(p) if p.is_file() else "supprime"

    def empreinte(self, avec_sources):
        h = hashlib.sha256()
        for chemin in sorted(self.fichiers):
            if avec_sources or not chemin.endswith(EXTENSIONS_COMPILEES + EXTENSIONS_PROSE):
                h.update(f"{chemin}\0{self.fichiers[chemin]}\n".encode())
        return h.hexdigest()


def programmes_construits(construction):
    """The build's programs but the libraries' test programs, which each entry
    of theirs names (some hold the clone's path: another clone would change
    every whole-system entry's key)."""
    h = hashlib.sha256()
    for racine, dossiers, fichiers in os.walk(construction):
        dossiers[:] = sorted(d for d in dossiers if d != "CMakeFiles")
        for nom in sorted(fichiers):
            p = os.path.join(racine, nom)
            if (os.access(p, os.X_OK) and os.path.isfile(p) and not os.path.islink(p)
                    and not est_programme_de_tests(nom)):
                h.update(f"{os.path.relpath(p, construction)}\0{identite_fichier(p)}\n".encode())
    return h.hexdigest()


def paquets():
    try:
        return empreinte_contenu("/var/lib/dpkg/status")
    except OSError:
        return "sans-dpkg"


def chemins_nommes(valeur):
    for morceau in re.split(r"[=:;,\s]", valeur):
        if morceau.startswith("/") and os.path.isfile(morceau):
            yield morceau


def neutre(valeur, sources, construction):
    # The build folder lies in the clone: replaced first.
    return valeur.replace(str(construction), "<construction>").replace(str(sources), "<sources>")


def est_programme_de_tests(nom):
    return nom.endswith("_tests") and nom != "integration_tests"


def est_programme_unitaire(commande, construction):
    if not commande:
        return False
    programme = pathlib.Path(commande[0])
    return est_programme_de_tests(programme.name) and construction in programme.parents


def empreinte_commune(arbre):
    """What every key holds: the installed packages, the tracked files that
    are neither C++ sources nor prose, the sanitizers' settings."""
    commun = hashlib.sha256()
    commun.update(f"{VERSION}\n{paquets()}\n{arbre.empreinte(False)}\n{sys.version}\n".encode())
    for v in VARIABLES:
        commun.update(f"{v}={os.environ.get(v, '')}\n".encode())
    return commun


def empreinte_dossier(dossier):
    h = hashlib.sha256()
    racine = pathlib.Path(dossier)
    for p in sorted(q for q in racine.rglob("*") if q.is_file()):
        h.update(f"{p.relative_to(racine).as_posix()}\0{empreinte_contenu(p)}\n".encode())
    return h.hexdigest()


def cles(entrees, sources, construction, arbre):
    commun = empreinte_commune(arbre)
    tout = None
    resultat = {}
    for t in entrees:
        commande = t.get("command") or []
        proprietes = {p["name"]: p["value"] for p in t.get("properties", [])}
        h = hashlib.sha256(commun.hexdigest().encode())
        h.update(neutre(json.dumps([t["name"], commande, proprietes], sort_keys=True),
                        sources, construction).encode())
        nommes = list(commande)
        for v in proprietes.get("ENVIRONMENT", []):
            nommes.append(v)
        for valeur in nommes:
            for chemin in chemins_nommes(valeur):
                h.update(f"{neutre(chemin, sources, construction)}\0{identite_fichier(chemin)}\n".encode())
        if not est_programme_unitaire(commande, construction):
            if tout is None:
                tout = arbre.empreinte(True) + programmes_construits(construction)
            h.update(tout.encode())
        resultat[t["name"]] = h.hexdigest()
    return resultat


def motif_exclusion(noms):
    if not noms:
        return ""
    echappe = ["".join(c if c.isalnum() or c in "_-" else f"[{c}]" for c in n) for n in sorted(noms)]
    return "^(" + "|".join(echappe) + ")$"


def choisir(args):
    construction = pathlib.Path(args.construction).resolve()
    sources = pathlib.Path(args.sources).resolve()
    entrees = json.loads(subprocess.run(["ctest", "--show-only=json-v1"], cwd=construction, check=True,
                                        capture_output=True, text=True).stdout)["tests"]
    if args.motif:
        entrees = [t for t in entrees if re.search(args.motif, t["name"])]
    try:
        arbre = Arbre(sources)
    except (OSError, subprocess.CalledProcessError):
        print("tests: not a git clone, every entry runs", file=sys.stderr)
        return 0
    # Build folders (/build*/, ignored) aside, a fresh clone holds only tracked files.
    propre = all(p.split("/", 1)[0].startswith("build") for p in arbre.hors_suivi)
    table = cles(entrees, sources, construction, arbre)
    (construction / FICHIER_CLES).write_text(json.dumps(
        {"retenir": bool(args.neuve and propre), "cles": table}, indent=1))
    if os.environ.get("TESSARON_TOUS_LES_ESSAIS") == "1":
        print(f"tests: all {len(table)} entries run (TESSARON_TOUS_LES_ESSAIS=1)", file=sys.stderr)
        return 0
    toujours = {t["name"] for t in entrees if ETIQUETTE_TOUJOURS in etiquettes(t)}
    sautes = [n for n in sautes_recemment(table) if n not in toujours]
    print(f"tests: {len(sautes)} of {len(table)} entries passed on these very programs and files "
          f"less than 3 days ago: not run; {len(toujours)} run in every run", file=sys.stderr)
    print(motif_exclusion(sautes))
    return 0


def etiquettes(entree):
    for p in entree.get("properties", []):
        if p["name"] == "LABELS":
            return p["value"]
    return []


def sautes_recemment(table):
    """The names of the table whose key passed less than three days ago."""
    memoire = dossier_memoire()
    maintenant = time.time()
    sautes = []
    for nom, cle in table.items():
        try:
            if maintenant - (memoire / cle).stat().st_mtime < DUREE_DE_VIE:
                sautes.append(nom)
        except OSError:
            pass
    return sautes


def choisir_fuzz(args):
    construction = pathlib.Path(args.construction).resolve()
    sources = pathlib.Path(args.sources).resolve()
    lignes = [l for l in pathlib.Path(args.cibles).read_text().splitlines() if l.strip()]
    for ligne in lignes:
        if len(ligne.split()) != 3:
            print(f"fuzz: {args.cibles}: not a line of name, program and seeds folder: {ligne!r}",
                  file=sys.stderr)
            return 1
    try:
        arbre = Arbre(sources)
    except (OSError, subprocess.CalledProcessError):
        print("fuzz: not a git clone, every target runs", file=sys.stderr)
        print("\n".join(lignes))
        return 0
    propre = all(p.split("/", 1)[0].startswith("build") for p in arbre.hors_suivi)
    commun = empreinte_commune(arbre).hexdigest()
    table = {}
    for ligne in lignes:
        nom, programme, corpus = ligne.split()
        h = hashlib.sha256(f"fuzz\n{commun}\n{args.reglages}\n{nom}\n".encode())
        h.update(f"{identite_fichier(programme)}\n{empreinte_dossier(corpus)}\n".encode())
        table[nom] = h.hexdigest()
    (construction / FICHIER_CLES_FUZZ).write_text(json.dumps(
        {"retenir": bool(args.neuve and propre), "cles": table}, indent=1))
    sautes = set()
    if os.environ.get("TESSARON_TOUS_LES_ESSAIS") == "1":
        print(f"fuzz: all {len(table)} targets run (TESSARON_TOUS_LES_ESSAIS=1)", file=sys.stderr)
    else:
        sautes = set(sautes_recemment(table))
        print(f"fuzz: {len(sautes)} of {len(table)} targets passed on these very programs, seeds and "
              f"settings less than 3 days ago: not run", file=sys.stderr)
    for ligne in lignes:
        if ligne.split()[0] not in sautes:
            print(ligne)
    return 0


def cles_a_retenir(construction, fichier, quoi):
    try:
        donnees = json.loads((construction / fichier).read_text())
    except (OSError, ValueError):
        return None
    if not donnees.get("retenir"):
        print(f"{quoi}: passes not recorded (build folder not fresh, or files outside git in the clone)",
              file=sys.stderr)
        return None
    return donnees["cles"]


def preparer_memoire():
    memoire = dossier_memoire()
    memoire.mkdir(parents=True, exist_ok=True)
    maintenant = time.time()
    for ancienne in memoire.iterdir():
        try:
            if maintenant - ancienne.stat().st_mtime > 2 * DUREE_DE_VIE:
                ancienne.unlink()
        except OSError:
            pass
    return memoire


def retenir_fuzz(args):
    table = cles_a_retenir(pathlib.Path(args.construction).resolve(), FICHIER_CLES_FUZZ, "fuzz")
    if table is None:
        return 0
    try:
        noms = set(pathlib.Path(args.reussies).read_text().split())
    except OSError:
        noms = set()
    memoire = preparer_memoire()
    retenues = 0
    for nom in sorted(noms & table.keys()):
        (memoire / table[nom]).write_text(nom + "\n")
        retenues += 1
    print(f"fuzz: {retenues} passes recorded in {memoire}", file=sys.stderr)
    return 0


def retenir(args):
    construction = pathlib.Path(args.construction).resolve()
    table = cles_a_retenir(construction, FICHIER_CLES, "tests")
    if table is None:
        return 0
    try:
        rapport = ET.parse(args.junit).getroot()
    except (OSError, ET.ParseError):
        return 0
    memoire = preparer_memoire()
    retenues = 0
    for cas in rapport.iter("testcase"):
        nom = cas.get("name")
        if (cas.get("status") == "run" and cas.find("failure") is None and cas.find("error") is None
                and cas.find("skipped") is None and nom in table):
            (memoire / table[nom]).write_text(nom + "\n")
            retenues += 1
    print(f"tests: {retenues} passes recorded in {memoire}", file=sys.stderr)
    return 0


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sous = p.add_subparsers(dest="action", required=True)
    c = sous.add_parser("choisir")
    c.add_argument("--construction", required=True)
    c.add_argument("--sources", default=str(pathlib.Path(__file__).resolve().parent.parent))
    c.add_argument("--motif", default="", help="only the entries whose name matches")
    c.add_argument("--neuve", action="store_true", help="the build folder was configured by this run")
    r = sous.add_parser("retenir")
    r.add_argument("--construction", required=True)
    r.add_argument("--junit", required=True)
    cf = sous.add_parser("choisir-fuzz")
    cf.add_argument("--construction", required=True)
    cf.add_argument("--sources", default=str(pathlib.Path(__file__).resolve().parent.parent))
    cf.add_argument("--cibles", required=True, help="lines: name, program, seeds folder")
    cf.add_argument("--reglages", default="", help="the fuzzing's settings (time, input size...)")
    cf.add_argument("--neuve", action="store_true", help="the build folder was configured by this run")
    rf = sous.add_parser("retenir-fuzz")
    rf.add_argument("--construction", required=True)
    rf.add_argument("--reussies", required=True, help="the names of the targets that passed")
    args = p.parse_args(argv)
    return {"choisir": choisir, "retenir": retenir, "choisir-fuzz": choisir_fuzz,
            "retenir-fuzz": retenir_fuzz}[args.action](args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
