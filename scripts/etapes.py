#!/usr/bin/env python3
"""Fails on a bare step-number comment in library code.

A step of a long operation is a named function (network/CvServeurLogin.cpp:
a decision written as a sequence of calls to named steps), not a numbered
comment inside a body; an order documented above a function is said in
words. A bare step number is a line comment that opens with a number, an
optional letter and a dot, or several of them: '// 2.', '// 3a.', '// 3.1.',
'// 2, 3.', '// 3-4.', '// 2. Reserve the rooms' (the same in a '/* ... */'
block: ' * 2. ...'). A number that goes on
('// 0.5 of a place', '// 2.1 is') is no step, nor one of three digits or
more (a status code ending a sentence that wrapped: '// 503. With ...'), nor
one that opens a line continuing the sentence of the comment line before
('... before week' then '// 1. Week places ...').

Every C++ source and header of the tree is checked, except test code (tests/
folders, essais/, bench/, fuzz/, integration/) and the build tools (tools/).
EN_ATTENTE names the units still to be rewritten, each with its reason: an
entry whose unit holds no step number any more fails, so that the list only
shrinks.

  scripts/etapes.py [--racine DIR]
Prints each site as 'file:line: text' and exits 1 when there is one.
"""
import argparse
import pathlib
import re
import sys

DOSSIERS_HORS = ("essais", "bench", "fuzz", "integration", "tools")
EXTENSIONS = (".h", ".cpp")
# A comment line whose sentence goes on to the next line.
COMMENTAIRE_OUVERT = re.compile(r"^(?://|/?\*+)\s*\S.*[^.:;)\]}!?\s]\s*$")
ETAPE = re.compile(r"^\s*(?://|/?\*+)\s*\d{1,2}[a-z]?(?:(?:\.|, ?|-)\d{1,2}[a-z]?)*\.(?:\s|$)")

# Units whose step numbers are still to become named steps: path -> reason.
EN_ATTENTE = {}


def verifiee(relatif):
    """The file is library code."""
    parties = relatif.split("/")
    return not (parties[0] in DOSSIERS_HORS or "tests" in parties[:-1])


def fichiers(racine):
    for chemin in sorted(racine.rglob("*")):
        relatif = chemin.relative_to(racine)
        if relatif.parts[0].startswith(("build", ".")) or chemin.suffix not in EXTENSIONS:
            continue
        if chemin.is_file() and verifiee(relatif.as_posix()):
            yield relatif.as_posix(), chemin


def sites(texte):
    """(line, text) of each bare step number of a unit. A number that opens
    a comment line right after a comment line left open (ending in neither
    '.', ':', ';' nor a bracket) continues its sentence: 'before week' then
    '// 1. Week places'."""
    lignes = texte.splitlines()
    trouves = []
    for n, ligne in enumerate(lignes, 1):
        if not ETAPE.match(ligne):
            continue
        avant = lignes[n - 2].strip() if n > 1 else ""
        if COMMENTAIRE_OUVERT.match(avant):
            continue
        trouves.append((n, ligne.strip()))
    return trouves


def verifier(racine, en_attente=None):
    """The faults of the tree: step numbers outside the pending units, and
    pending entries with nothing left."""
    en_attente = EN_ATTENTE if en_attente is None else en_attente
    fautes, servies = [], set()
    for relatif, chemin in fichiers(racine):
        trouves = sites(chemin.read_text(encoding="utf-8", errors="replace"))
        if relatif in en_attente:
            if trouves:
                servies.add(relatif)
            continue
        fautes += [f"{relatif}:{n}: {t}: a bare step number (name the step as a function, "
                   f"or say the order in words)" for n, t in trouves]
    for relatif, raison in sorted(en_attente.items()):
        if not raison.strip():
            fautes.append(f"pending: {relatif}: the entry gives no reason")
        elif relatif not in servies:
            fautes.append(f"pending: {relatif}: no step number left (or no such library unit): "
                          f"take it off the list")
    return fautes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--racine", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    args = parser.parse_args()
    fautes = verifier(args.racine)
    for f in fautes:
        print(f)
    if fautes:
        print(f"steps: {len(fautes)} fault(s)")
        return 1
    print(f"steps: no bare step-number comment in library code ({len(EN_ATTENTE)} unit(s) pending)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
