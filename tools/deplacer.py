#!/usr/bin/env python3
"""Moves units of the tree and rewrites every path that names them.

Each move is 'old new', a file or a folder from the root; a folder moves
with everything under it. The files are moved with 'git mv' (so that
'git log --follow' finds their past), then every text file of the tree
(build and hidden folders left out) has each moved path replaced where it
stands as a whole path: includes ('#include', and 'include'/'uses' of
service declarations), CMake lists, READMEs, scripts. A service
declaration 'X.itf' also renames the header generated from it, 'X.h'.
In the files it changed, each run of '#include "..."' lines that holds no
blank line is sorted again, as the code keeps them.

  tools/deplacer.py [--racine DIR] [--liste FILE] [--essai] [old new ...]
--liste reads the moves from FILE, one 'old new' a line ('#' starts a
comment). --essai prints what would change and changes nothing.
--chemins-seulement takes moves already made (the new paths exist) and
only rewrites the old paths still named in the tree: for files that came
from elsewhere after the move (a merged branch). Exits 1,
with one line on standard error, when a source does not exist, a
destination already does, or two moves share a destination.
"""
import argparse
import os
import pathlib
import re
import subprocess
import sys

TEXTES = (".h", ".cpp", ".inl", ".itf", ".txt", ".md", ".py", ".sh", ".cmake", ".hxx", ".json", ".xml", ".yml")
INCLUSION = re.compile(r'^\s*#\s*include\s+"[^"]+"')


class Refus(Exception):
    """A move that cannot be made: a one-line reason."""


def fichiers_suivis(racine):
    sortie = subprocess.run(["git", "-C", str(racine), "ls-files", "-z"], check=True,
                            capture_output=True).stdout.decode()
    return [f for f in sortie.split("\0") if f]


def developper(racine, deplacements, suivis):
    """[(old file, new file)] of the moves, folders expanded to their tracked files."""
    resultat = []
    for ancien, nouveau in deplacements:
        ancien, nouveau = ancien.strip("/"), nouveau.strip("/")
        chemin = racine / ancien
        if chemin.is_dir():
            dedans = [f for f in suivis if f.startswith(ancien + "/")]
            if not dedans:
                raise Refus(f"{ancien}: a folder without tracked files")
            resultat += [(f, nouveau + f[len(ancien):]) for f in dedans]
        elif chemin.is_file():
            resultat.append((ancien, nouveau))
        else:
            raise Refus(f"{ancien}: no such file or folder")
    vus = {}
    for ancien, nouveau in resultat:
        if (racine / nouveau).exists():
            raise Refus(f"{nouveau}: already exists (moving {ancien})")
        if nouveau in vus:
            raise Refus(f"{nouveau}: destination of {vus[nouveau]} and {ancien}")
        vus[nouveau] = ancien
    return resultat


def table_remplacements(paires):
    """{old path: new path}, with the headers generated from service declarations."""
    table = {}
    for ancien, nouveau in paires:
        table[ancien] = nouveau
        if ancien.endswith(".itf"):
            table[ancien[:-4] + ".h"] = nouveau[:-4] + ".h"
    return table


def motif(table):
    # Longest first, so that a path is never cut by a shorter one it starts with.
    noms = sorted(table, key=len, reverse=True)
    # A path stands alone, or after a root folder's variable ("${PROJECT_SOURCE_DIR}/").
    return re.compile(r"(?:(?<=\}/)|(?<![\w./-]))(" + "|".join(re.escape(n) for n in noms) + r")(?![\w/-])")


def trier_inclusions(texte):
    """Each run of project include lines without a blank line, sorted."""
    lignes = texte.split("\n")
    i = 0
    while i < len(lignes):
        if not INCLUSION.match(lignes[i]):
            i += 1
            continue
        j = i
        while j < len(lignes) and INCLUSION.match(lignes[j]):
            j += 1
        lignes[i:j] = sorted(lignes[i:j], key=lambda l: re.search(r'"([^"]+)"', l).group(1))
        i = j
    return "\n".join(lignes)


def reecrire(racine, table, essai):
    """Rewrites the moved paths in the tracked text files; returns the files changed."""
    expression = motif(table)
    changes = []
    for relatif in fichiers_suivis(racine):
        if not relatif.endswith(TEXTES) and os.path.basename(relatif) != "CMakeLists.txt":
            continue
        chemin = racine / relatif
        if not chemin.is_file():
            continue
        try:
            texte = chemin.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            continue
        nouveau = expression.sub(lambda m: table[m.group(1)], texte)
        if nouveau == texte:
            continue
        if relatif.endswith((".h", ".cpp", ".inl")):
            nouveau = trier_inclusions(nouveau)
        changes.append(relatif)
        if not essai:
            chemin.write_text(nouveau, encoding="utf-8")
    return changes


def deplacer(racine, paires, essai):
    for ancien, nouveau in paires:
        if essai:
            print(f"move {ancien} -> {nouveau}")
            continue
        (racine / nouveau).parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["git", "-C", str(racine), "mv", ancien, nouveau], check=True)
        # The folders the move emptied go too.
        dossier = (racine / ancien).parent
        while dossier != racine and dossier.is_dir() and not any(dossier.iterdir()):
            dossier.rmdir()
            dossier = dossier.parent


def lire_liste(fichier):
    paires = []
    for ligne in pathlib.Path(fichier).read_text(encoding="utf-8").splitlines():
        ligne = ligne.split("#", 1)[0].split()
        if not ligne:
            continue
        if len(ligne) != 2:
            raise Refus(f"{fichier}: expected 'old new', not '{' '.join(ligne)}'")
        paires.append(tuple(ligne))
    return paires


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--racine", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--liste")
    parser.add_argument("--essai", action="store_true")
    parser.add_argument("--chemins-seulement", action="store_true")
    parser.add_argument("chemins", nargs="*")
    args = parser.parse_args()
    try:
        if len(args.chemins) % 2:
            raise Refus("moves come in pairs: old new")
        paires = list(zip(args.chemins[::2], args.chemins[1::2]))
        if args.liste:
            paires += lire_liste(args.liste)
        if not paires:
            raise Refus("nothing to move")
        if args.chemins_seulement:
            for ancien, nouveau in paires:
                if not (args.racine / nouveau).exists():
                    raise Refus(f"{nouveau}: does not exist (moved from {ancien}?)")
        else:
            paires = developper(args.racine, paires, fichiers_suivis(args.racine))
        table = table_remplacements(paires)
        changes = reecrire(args.racine, table, args.essai)
        if not args.chemins_seulement:
            deplacer(args.racine, paires, args.essai)
    except Refus as e:
        print(f"deplacer: {e}", file=sys.stderr)
        return 1
    deplaces = 0 if args.chemins_seulement else len(paires)
    print(f"deplacer: {deplaces} file(s) moved, {len(changes)} file(s) rewritten")
    return 0


if __name__ == "__main__":
    sys.exit(main())
