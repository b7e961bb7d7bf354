#!/usr/bin/env python3
"""Fails on any interface GUID declared twice in the source tree.

Interfaces are declared in service declarations (.itf, read as the
generator reads them) and by hand in C++ headers and sources
(TS_INTERFACE(Name, "{GUID}") and the macros built on it, such as
TS_INTERFACE_PARAMETRE). GUIDs are compared without regard to case. Hidden
folders and build trees (folders named build* at the root, or holding a
CMakeCache.txt) are not read.

Usage: verifier_guids.py [--racine DIR]
Prints each GUID declared twice as 'file:line: ...' naming the other place,
and exits 1 when there is one.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True  # nothing written to the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generer_interfaces import ErreurDeclaration, Lecteur  # noqa: E402

DECLARATION_CPP = re.compile(
    r'\bTS_INTERFACE\w*\(\s*(\w+)\s*,\s*"(\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-'
    r'[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\})"')


def fichiers(racine):
    """Relative paths of the .itf, .h and .cpp files of the tree, sorted."""
    trouves = []
    for dossier, sous_dossiers, noms in os.walk(racine):
        relatif = os.path.relpath(dossier, racine)
        if relatif != "." and "CMakeCache.txt" in noms:
            sous_dossiers[:] = []
            continue
        sous_dossiers[:] = [d for d in sous_dossiers
                            if not d.startswith(".") and not (relatif == "." and d.startswith("build"))]
        for nom in noms:
            if nom.endswith((".itf", ".h", ".cpp")):
                trouves.append(os.path.normpath(os.path.join(relatif, nom)).replace(os.sep, "/"))
    return sorted(trouves)


def declarations(racine, relatif):
    """(interface, GUID, line) of each interface the file declares."""
    with open(os.path.join(racine, relatif), encoding="utf-8", errors="replace") as f:
        texte = f.read()
    if relatif.endswith(".itf"):
        _, _, interfaces = Lecteur(relatif, texte).fichier_()
        return [(i.nom, i.guid, i.ligne) for i in interfaces]
    trouvees = []
    for m in DECLARATION_CPP.finditer(texte):
        debut_ligne = texte.rfind("\n", 0, m.start()) + 1
        if "//" in texte[debut_ligne:m.start()]:
            continue  # in a comment
        trouvees.append((m.group(1), m.group(2), texte.count("\n", 0, m.start()) + 1))
    return trouvees


def verifier(racine):
    """The faults found: GUIDs declared twice and unreadable declarations."""
    fautes = []
    vus = {}  # GUID in capitals -> (place, interface)
    for relatif in fichiers(racine):
        try:
            trouvees = declarations(racine, relatif)
        except ErreurDeclaration as e:
            fautes.append(str(e))
            continue
        for nom, guid, ligne in trouvees:
            lieu = f"{relatif}:{ligne}"
            cle = guid.upper()
            if cle in vus:
                autre_lieu, autre_nom = vus[cle]
                fautes.append(f"{lieu}: GUID {cle} de {nom} déjà déclaré par {autre_nom} ({autre_lieu})")
            else:
                vus[cle] = (lieu, nom)
    return fautes


def main(arguments):
    a = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    a.add_argument("--racine", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    o = a.parse_args(arguments)
    fautes = verifier(os.path.abspath(o.racine))
    for f in fautes:
        print(f, file=sys.stderr)
    return 1 if fautes else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
