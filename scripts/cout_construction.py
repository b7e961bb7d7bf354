#!/usr/bin/env python3
"""Where the test command's time goes.

From a log of the test command (its phase table, and `/usr/bin/time -v`'s
summary when it ran under it): the wall and CPU seconds of each phase, the
CPU seconds per thousand lines of the clone, and the estimated wall time on
two cores. From ninja's records of build folders: the seconds of each library
and program (the sum of its units), the most expensive units, and the headers
that cost most across units (the number of units that include each, weighted
by its size).

    python3 scripts/cout_construction.py [--journal LOG] [build-ci build-gcc ...]
                                         [--premiers N] [--racine CLONE]
    python3 scripts/cout_construction.py --lignes [--racine CLONE]

The lines counted are those of the files git tracks in the clone whose names
end in one of LIGNES_EXTENSIONS. A unit's time is that of its last compile
(ninja's wall time: the CPU time of a job when the machine was not
oversubscribed): after a cold build (CCACHE_DISABLE=1, or an empty cache) it
is its compile time; after a warm one, the cache's. Exit status 2 when a
folder holds no ninja records or the log no phase table. `--lignes` prints
the number of lines alone (the test command's phase table divides its CPU
seconds by it).
"""
import argparse
import collections
import os
import re
import subprocess
import sys

CIBLE = re.compile(r"CMakeFiles/([^/]+)\.dir/")
LIGNES_EXTENSIONS = (".cpp", ".h", ".hpp", ".hxx", ".itf", ".cmake", ".txt", ".sh", ".py")
PHASE = re.compile(r"^\s+(\S.*?)\s+(\d+) s\s+(\d+) CPU s\s*$")
# Phases of one process each: they take their own time on any number of cores.
PHASES_SERIELLES = ("dependencies", "layering", "seams")


def lire_phases(texte):
    """[(phase, wall s, CPU s)] of the test command's last phase table."""
    phases = []
    dans_table = False
    for ligne in texte.splitlines():
        if ligne.startswith("Wall and CPU time by phase:"):
            phases = []
            dans_table = True
            continue
        m = PHASE.match(ligne) if dans_table else None
        if m:
            phases.append((m.group(1), int(m.group(2)), int(m.group(3))))
        else:
            dans_table = False
    return phases


def lire_temps(texte):
    """{user, system, wall, rss_mo} of `/usr/bin/time -v`'s summary, {} without one."""
    temps = {}
    for ligne in texte.splitlines():
        cle, _, valeur = ligne.strip().rpartition(": ")
        if cle == "User time (seconds)":
            temps["user"] = float(valeur)
        elif cle == "System time (seconds)":
            temps["system"] = float(valeur)
        elif cle.startswith("Elapsed (wall clock) time"):
            secondes = 0.0
            for morceau in valeur.split(":"):
                secondes = secondes * 60 + float(morceau)
            temps["wall"] = secondes
        elif cle == "Maximum resident set size (kbytes)":
            temps["rss_mo"] = int(valeur) / 1024
    return temps


def compter_lignes(racine):
    """Lines of the files git tracks under racine whose names end in LIGNES_EXTENSIONS."""
    fichiers = subprocess.run(["git", "-C", racine, "ls-files", "-z"], check=True,
                              capture_output=True).stdout.decode("utf-8", "replace").split("\0")
    total = 0
    for f in fichiers:
        if f.endswith(LIGNES_EXTENSIONS):
            try:
                with open(os.path.join(racine, f), "rb") as t:
                    total += t.read().count(b"\n")
            except OSError:
                pass
    return total


def estimation_coeurs(phases, coeurs):
    """Seconds of the phases on that many cores: their CPU shared out, or for a
    phase of one process its own time."""
    total = 0.0
    for nom, mur, cpu in phases:
        total += max(mur, cpu) if nom in PHASES_SERIELLES else cpu / coeurs
    return total


def minutes(secondes):
    return f"{int(secondes // 60)} min {int(secondes % 60):02d} s"


def rapport_journal(chemin, racine):
    with open(chemin, encoding="utf-8", errors="replace") as f:
        texte = f.read()
    phases = lire_phases(texte)
    if not phases:
        print(f"{chemin}: no phase table", file=sys.stderr)
        return False
    temps = lire_temps(texte)
    print(f"== {chemin}")
    print("  phase                          wall s    CPU s")
    for nom, mur, cpu in phases:
        print(f"  {nom:<28} {mur:8d} {cpu:8d}")
    cpu_phases = sum(p[2] for p in phases)
    cpu = temps["user"] + temps["system"] if "user" in temps else cpu_phases
    mur = temps.get("wall", sum(p[1] for p in phases))
    print(f"  all phases: {minutes(mur)} wall, {cpu:.0f} CPU s", end="")
    if "user" in temps:
        print(f" (user {temps['user']:.0f}, system {temps['system']:.0f};"
              f" largest process {temps.get('rss_mo', 0) / 1024:.1f} GB)")
    else:
        print(" (sum of the phases)")
    lignes = compter_lignes(racine)
    if lignes:
        print(f"  {lignes / 1000:.0f} thousand lines: {1000 * cpu / lignes:.1f} CPU s per thousand lines")
    print(f"  estimated on 2 cores: {minutes(estimation_coeurs(phases, 2))}")
    return True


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


ESSAI = re.compile(r"Test\s+#\d+: (\S+) \.*\s*(?:\*\*\*)?\w+.*?\s([\d.]+) sec")


def rapport_essais(dossier, premiers):
    """The seconds of each test program in the folder's ctest.log (the test
    command's copy of ctest's output): its shards, whole run and seed replays."""
    chemin = os.path.join(dossier, "ctest.log")
    if not os.path.isfile(chemin):
        return
    par_programme = collections.Counter()
    with open(chemin, encoding="utf-8", errors="replace") as f:
        for ligne in f:
            m = ESSAI.search(ligne)
            if m:
                nom = m.group(1)
                programme = "(seed replays)" if nom.endswith(".corpus") else nom.split("/")[0]
                par_programme[programme] += float(m.group(2))
    total = sum(par_programme.values())
    if not total:
        return
    print(f"  tests: {total:.0f} s in all (ctest's wall per test)")
    for programme, s in par_programme.most_common(premiers):
        print(f"    {s:8.0f} s  {100 * s / total:5.1f} %  {programme}")


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("dossiers", nargs="*", help="build folders whose ninja records to read")
    p.add_argument("--journal", help="a log of the test command")
    p.add_argument("--racine", default=".", help="the clone whose lines are counted (.)")
    p.add_argument("--premiers", type=int, default=10)
    p.add_argument("--lignes", action="store_true", help="print the clone's lines counted, only")
    a = p.parse_args()
    if a.lignes:
        print(compter_lignes(a.racine))
        return 0
    if not a.dossiers and not a.journal:
        p.error("give a log of the test command or build folders")
    ok = True
    if a.journal:
        ok = rapport_journal(a.journal, a.racine)
    for d in a.dossiers:
        if not os.path.isfile(os.path.join(d, ".ninja_log")):
            print(f"{d}: no .ninja_log (not a ninja build folder)", file=sys.stderr)
            ok = False
            continue
        ok = rapport(d, a.premiers) and ok
        rapport_essais(d, a.premiers)
    return 0 if ok else 2


if __name__ == "__main__":
    sys.exit(main())
