#!/usr/bin/env python3
"""The pivots of the headers check: a few headers of the project that many
others include, each precompiled once so that the headers that include it
stop parsing it again.

    python3 scripts/pivots_entetes.py --racine CLONE --liste HEADERS --sortie FILE
    python3 scripts/pivots_entetes.py --somme DEPFILE --racine CLONE --construction BUILD
                                      --cle TEXT --sortie PCH.sum

HEADERS holds paths from the root of the clone, one a line. FILE gets a
line "header pivot" per header that has a pivot; the others compile over
the system headers only. A header H gets the pivot P only when compiling H over P's
precompiled form is compiling H alone:
  - P is among the headers H includes, directly or through others, by
    includes outside any #if (an include that the scan cannot resolve in the
    clone, a generated header's, leads nowhere): H would read the whole of P
    anyway;
  - nothing but includes and comments comes before H's last include, so no
    line of H is read before P that would be read before it alone.
A header that lacks an include of the project still fails: what P brings,
H includes. The pivots are chosen greedily, by the lines they spare
(the lines of every header P reads) less the lines of building them, at most
--nombre of them and none sparing less than --gain-minimum lines.
"""
import argparse
import hashlib
import os
import re
import sys

INCLUSION = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
CONDITION = re.compile(r"^\s*#\s*(if|ifdef|ifndef)\b")
FIN_CONDITION = re.compile(r"^\s*#\s*endif\b")
SANS_CODE = re.compile(r"^\s*(#\s*include\b|#\s*pragma\s+once\b|//|$)")


def lire(racine, entete):
    """(lines, [includes outside any #if], includes before any code)"""
    try:
        with open(os.path.join(racine, entete), encoding="utf-8", errors="replace") as f:
            lignes = f.read().splitlines()
    except OSError:
        return 0, [], False
    inclusions = []
    profondeur = 0
    code = False
    code_avant_inclusion = False
    dans_commentaire = False
    for ligne in lignes:
        texte = ligne.strip()
        if dans_commentaire:
            dans_commentaire = "*/" not in texte
            continue
        if texte.startswith("/*"):
            dans_commentaire = "*/" not in texte
            continue
        m = INCLUSION.match(ligne)
        if m:
            if profondeur == 0:
                inclusions.append(m.group(1))
            if code:
                code_avant_inclusion = True
        elif CONDITION.match(ligne):
            profondeur += 1
            code = True
        elif FIN_CONDITION.match(ligne):
            profondeur = max(0, profondeur - 1)
        elif not SANS_CODE.match(ligne):
            code = True
    return len(lignes), inclusions, not code_avant_inclusion


def fermetures(racine, entetes):
    """{header: set of the project headers it reads} and {header: lines}."""
    lignes, directes, propres = {}, {}, {}
    a_lire = list(entetes)
    while a_lire:
        e = a_lire.pop()
        if e in lignes:
            continue
        n, inclusions, propre = lire(racine, e)
        lignes[e] = n
        propres[e] = propre
        directes[e] = [i for i in inclusions if os.path.isfile(os.path.join(racine, i))]
        a_lire.extend(directes[e])
    ferme = {}

    def fermeture(e, pile=()):
        if e in ferme:
            return ferme[e]
        vus = {e}
        for i in directes[e]:
            if i not in vus and i not in pile:
                vus |= fermeture(i, pile + (e,))
        ferme[e] = vus
        return vus

    for e in lignes:
        fermeture(e)
    return ferme, lignes, propres


def choisir(entetes, ferme, lignes, propres, nombre, gain_minimum):
    """{header: pivot or ""}: the greedy choice of at most nombre pivots."""
    cout = {e: sum(lignes[i] for i in ferme[e]) for e in ferme}
    epargne = {h: 0 for h in entetes}
    pivot = {h: "" for h in entetes}
    eligibles = [h for h in entetes if propres[h]]
    candidats = {p for h in eligibles for p in ferme[h] if p != h}
    for _ in range(nombre):
        meilleur, gain_meilleur = None, gain_minimum
        for p in sorted(candidats):
            gain = -cout[p]
            for h in eligibles:
                if h != p and p in ferme[h] and cout[p] > epargne[h]:
                    gain += cout[p] - epargne[h]
            if gain > gain_meilleur:
                meilleur, gain_meilleur = p, gain
        if meilleur is None:
            break
        candidats.discard(meilleur)
        for h in eligibles:
            if h != meilleur and meilleur in ferme[h] and cout[meilleur] > epargne[h]:
                epargne[h] = cout[meilleur]
                pivot[h] = meilleur
    return pivot


def dependances(depfile):
    """The files of a make-style dependency file (its first target's)."""
    with open(depfile, encoding="utf-8", errors="replace") as f:
        texte = f.read().replace("\\\n", " ")
    texte = texte.split(":", 1)[1] if ":" in texte else ""
    texte = texte.split("\n", 1)[0]
    return [m.replace("\\ ", " ") for m in re.findall(r"(?:\\ |[^\s])+", texte)]


def somme(depfile, racine, construction, cle):
    """What a precompiled header is made of, whatever the clone: its key (the
    compiler and flags) and each file it read, by its path from the clone or
    the build folder and its content. ccache hashes this in its stead
    (pch_external_checksum): the header itself names the clone's paths."""
    h = hashlib.sha256(cle.encode())
    racine = os.path.realpath(racine)
    construction = os.path.realpath(construction)
    for chemin in sorted(set(dependances(depfile))):
        vrai = os.path.realpath(chemin)
        nom = vrai
        for prefixe, dossier in (("construction:", construction), ("racine:", racine)):
            if vrai.startswith(dossier + os.sep):
                nom = prefixe + os.path.relpath(vrai, dossier)
                break
        h.update(nom.encode() + b"\0")
        with open(vrai, "rb") as f:
            h.update(hashlib.sha256(f.read()).digest())
    return h.hexdigest() + "\n"


def ecrire_si_change(chemin, texte):
    try:
        with open(chemin, encoding="utf-8") as f:
            if f.read() == texte:
                return
    except OSError:
        pass
    with open(chemin, "w", encoding="utf-8") as f:
        f.write(texte)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--racine", required=True)
    p.add_argument("--sortie", required=True)
    p.add_argument("--liste")
    p.add_argument("--nombre", type=int, default=12)
    p.add_argument("--gain-minimum", type=int, default=20000)
    p.add_argument("--somme")
    p.add_argument("--construction")
    p.add_argument("--cle", default="")
    a = p.parse_args()
    if a.somme:
        # Always written: an output of the build older than its inputs would
        # be built again at every build.
        with open(a.sortie, "w", encoding="utf-8") as f:
            f.write(somme(a.somme, a.racine, a.construction or a.racine, a.cle))
        return 0
    with open(a.liste, encoding="utf-8") as f:
        entetes = [l.strip() for l in f if l.strip()]
    ferme, lignes, propres = fermetures(a.racine, entetes)
    pivot = choisir(entetes, ferme, lignes, propres, a.nombre, a.gain_minimum)
    ecrire_si_change(a.sortie, "".join(f"{h} {pivot[h]}\n" for h in entetes if pivot[h]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
