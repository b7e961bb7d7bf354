#!/usr/bin/env python3
"""Where a build's compile time goes, read from ninja's records of a build
folder: the seconds of each library and program (the sum of its units), the
most expensive units, and the headers that cost most across units (the number
of units that include each, weighted by its size).

    python3 scripts/cout_construction.py build-ci [build-gcc ...] [--premiers N]

The times are those of each unit's last compile: after a cold build
(CCACHE_DISABLE=1, or an empty cache) they are its compile times; after a
warm one, the cache's. Exit status 2 when a folder holds no ninja records.
"""
import argparse
import collections
import os
import re
import subprocess
import sys

CIBLE = re.compile(r"CMakeFiles/([^/]+)\.dir/")


def lire_journal(dossier):
    """{output: seconds} of the last run of each object file in .ninja_log."""
    chemin = os.path.join(dossier, ".ninja_log")
    durees = {}
    with open(chemin, encoding="utf-8", errors="replace") as f:
        for ligne in f:
            if ligne.startswith("#"):
                continue
            champs = ligne.rstrip("\n").split("\t")
            if len(champs) < 4 or not champs[3].endswith(".o"):
                continue
            durees[champs[3]] = (int(champs[1]) - int(champs[0])) / 1000.0
    # The log keeps outputs of earlier layouts (sources since batched or
    # removed): keep those of the current build graph only.
    cibles = subprocess.run(["ninja", "-C", dossier, "-t", "targets", "all"], check=True,
                            capture_output=True, text=True).stdout
    actuelles = {l.rsplit(": ", 1)[0] for l in cibles.splitlines()}
    return {o: s for o, s in durees.items() if o in actuelles}


def lire_dependances(dossier):
    """{output: [headers]} from ninja's dependency records."""
    sortie = subprocess.run(["ninja", "-C", dossier, "-t", "deps"], check=True,
                            capture_output=True, text=True).stdout
    deps = {}
    courant = None
    for ligne in sortie.splitlines():
        if not ligne.startswith(" ") and ": #deps" in ligne:
            courant = ligne.split(": #deps")[0]
            deps[courant] = []
        elif courant and ligne.strip():
            d = ligne.strip()
            if not d.endswith((".cpp", ".cc", ".c", ".txt")):
                deps[courant].append(d)
    return deps


def taille(dossier, chemin):
    try:
        return os.path.getsize(os.path.join(dossier, chemin))
    except OSError:
        return 0


def rapport(dossier, premiers):
    durees = lire_journal(dossier)
    if not durees:
        print(f"{dossier}: no compile recorded", file=sys.stderr)
        return False
    total = sum(durees.values())
    print(f"== {dossier}: {len(durees)} units, {total:.0f} compile seconds")
    par_cible = collections.Counter()
    for sortie, s in durees.items():
        m = CIBLE.search(sortie)
        par_cible[m.group(1) if m else "(other)"] += s
    print("  by library or program:")
    for cible, s in par_cible.most_common(premiers * 2):
        print(f"    {s:8.0f} s  {100 * s / total:5.1f} %  {cible}")
    print(f"  the {premiers} most expensive units:")
    for sortie, s in sorted(durees.items(), key=lambda x: -x[1])[:premiers]:
        print(f"    {s:8.1f} s  {sortie}")
    try:
        deps = lire_dependances(dossier)
    except (OSError, subprocess.CalledProcessError) as e:
        print(f"  (no dependency records: {e})")
        return True
    inclusions = collections.Counter()
    for sortie in durees:
        for d in deps.get(sortie, ()):
            inclusions[d] += 1
    poids = {d: n * taille(dossier, d) for d, n in inclusions.items()}
    for titre, garder in (("project", lambda d: not d.startswith("/")),
                          ("system and third-party", lambda d: d.startswith("/"))):
        print(f"  {titre} headers by units including them x size:")
        choisis = sorted((d for d in poids if garder(d)), key=lambda d: -poids[d])
        for d in choisis[:premiers]:
            print(f"    {poids[d] / 1e6:8.1f} MB  {inclusions[d]:5d} units  {d}")
    return True


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("dossiers", nargs="+")
    p.add_argument("--premiers", type=int, default=10)
    a = p.parse_args()
    ok = True
    for d in a.dossiers:
        if not os.path.isfile(os.path.join(d, ".ninja_log")):
            print(f"{d}: no .ninja_log (not a ninja build folder)", file=sys.stderr)
            ok = False
            continue
        ok = rapport(d, a.premiers) and ok
    return 0 if ok else 2


if __name__ == "__main__":
    sys.exit(main())
