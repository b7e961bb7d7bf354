#!/usr/bin/env python3
"""Fails on any include that goes up the layers.

The layers are the folders of the README's layout table, lowest first; a
file belongs to the deepest of them that holds it. The rules:
  - a library's code includes only its own layer and the layers below, never
    test code;
  - test code (a folder's tests/) includes its own layer and below, their
    tests/, and the shared fixtures of essais/;
  - essais/, bench/, fuzz/ and integration/ are test code above every layer;
    nothing but test code includes them.
Includes are read from C++ sources and headers ('#include "..."') and from
service declarations ('include "..."', 'uses "..."' in .itf files); a header
generated from a declaration is named after it.

  scripts/couches.py [--racine DIR] [--graphe]
Prints each upward include as 'file:line: ...' and exits 1 when there is one.
With --graphe it also prints, per layer, the files and lines of its library
code (tests apart) and its share of all library code, then the includes
between layers (library code only), as 'layer -> layer: count'.
"""
import argparse
import pathlib
import re
import sys

# Test code above every layer: it may include any layer.
DOSSIERS_ESSAI = ("essais", "bench", "fuzz", "integration")
EXTENSIONS = (".h", ".cpp", ".itf")
INCLUSION = re.compile(r'^\s*(?:#\s*include|include|uses)\s+"([^"]+)"')


def couches(racine):
    """The folders of the README's layout table, lowest first."""
    texte = (racine / "README.md").read_text(encoding="utf-8")
    section = texte.split("## Layout", 1)[1]
    ordre = []
    for ligne in section.splitlines():
        if not ligne.startswith("| `"):
            continue
        premiere_cellule = ligne.split("|")[1]
        for dossier in re.findall(r"`([^`]+)/`", premiere_cellule):
            if dossier not in DOSSIERS_ESSAI and dossier not in ("tools",):
                ordre.append(dossier)
    return ordre


def situer(chemin, ordre):
    """(layer index or None, is test code) of a path relative to the root."""
    parties = chemin.split("/")
    if parties[0] in DOSSIERS_ESSAI:
        return len(ordre), True
    meilleur = None
    for rang, dossier in enumerate(ordre):
        if chemin.startswith(dossier + "/") and (meilleur is None or len(dossier) > len(ordre[meilleur])):
            meilleur = rang
    if meilleur is None:
        return None, False
    reste = chemin[len(ordre[meilleur]) + 1:]
    return meilleur, reste.startswith("tests/") or "/tests/" in reste


def fichiers(racine):
    for chemin in sorted(racine.rglob("*")):
        relatif = chemin.relative_to(racine)
        if relatif.parts[0].startswith(("build", ".")) or chemin.suffix not in EXTENSIONS:
            continue
        yield relatif.as_posix(), chemin


def existe(racine, inclus):
    if (racine / inclus).exists():
        return True
    # A header generated from a service declaration.
    return inclus.endswith(".h") and (racine / (inclus[:-2] + ".itf")).exists()


def verifier(racine):
    ordre = couches(racine)
    fautes = []
    for relatif, chemin in fichiers(racine):
        rang, essai = situer(relatif, ordre)
        if rang is None:
            continue
        for numero, ligne in enumerate(chemin.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUSION.match(ligne)
            if not m:
                continue
            inclus = m.group(1)
            if not existe(racine, inclus):
                continue  # not a path of the project (a system or generated header)
            rang_inclus, essai_inclus = situer(inclus, ordre)
            if rang_inclus is None:
                continue
            lieu = f"{relatif}:{numero}: {inclus}"
            if essai_inclus and not essai:
                fautes.append(f"{lieu}: library code includes test code")
            elif rang_inclus > rang and not (essai and inclus.split("/")[0] == "essais"):
                fautes.append(f"{lieu}: includes from {ordre[rang_inclus] if rang_inclus < len(ordre) else inclus.split('/')[0]}/, "
                              f"above {ordre[rang] if rang < len(ordre) else relatif.split('/')[0]}/")
    return ordre, fautes


def graphe(racine, ordre):
    """Sizes of the layers' library code and the includes between layers."""
    tailles = {}
    aretes = {}
    for relatif, chemin in fichiers(racine):
        rang, essai = situer(relatif, ordre)
        if rang is None or essai or rang >= len(ordre):
            continue
        lignes = chemin.read_text(encoding="utf-8", errors="replace").splitlines()
        n, l = tailles.get(rang, (0, 0))
        tailles[rang] = (n + 1, l + len(lignes))
        for ligne in lignes:
            m = INCLUSION.match(ligne)
            if not m or not existe(racine, m.group(1)):
                continue
            rang_inclus, _ = situer(m.group(1), ordre)
            if rang_inclus is not None and rang_inclus != rang and rang_inclus < len(ordre):
                aretes[(rang, rang_inclus)] = aretes.get((rang, rang_inclus), 0) + 1
    total = sum(l for _, l in tailles.values()) or 1
    print("library code by layer (files, lines, share):")
    for rang, dossier in enumerate(ordre):
        n, l = tailles.get(rang, (0, 0))
        print(f"  {dossier + '/':28} {n:5d} {l:7d} {100 * l / total:5.1f} %")
    print("includes between layers:")
    for (de, vers), nombre in sorted(aretes.items()):
        print(f"  {ordre[de]}/ -> {ordre[vers]}/: {nombre}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--racine", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--graphe", action="store_true",
                        help="also print the layers' sizes and the includes between them")
    args = parser.parse_args()
    ordre, fautes = verifier(args.racine)
    if args.graphe:
        graphe(args.racine, ordre)
    for f in fautes:
        print(f)
    if fautes:
        print(f"layering: {len(fautes)} upward include(s)")
        return 1
    print(f"layering: {len(ordre)} layers, no upward include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
