#!/usr/bin/env python3
"""Checks the includes and the CMake dependencies against the allowed edges.

The edges are the data of scripts/couches.txt: one line per library folder,
'folder: used-folder ...', naming the library folders it may use directly. A
file belongs to the deepest library folder that holds it. The rules:
  - a library's code includes from its own folder, the folders it lists and
    everything those may use in turn (the transitive closure), never test
    code;
  - test code (a folder's tests/) includes what its library may, the tests/
    of those folders, and the shared fixtures of essais/;
  - essais/, bench/, fuzz/ and integration/ are test code above everything:
    they may include anything, and nothing but test code includes them;
  - each DEPENDS of a library target (tessaron_dossier, or tessaron_library
    in a folder's CMakeLists.txt) names a target of its own folder or of a
    folder it lists directly.
Includes are read from C++ sources and headers ('#include "..."') and from
service declarations ('include "..."', 'uses "..."' in .itf files); a header
generated from a declaration is named after it. The README's layout table
must hold the same library folders as the file, in any order; it sets no
rule. Two kinds of line say more of a folder:
  - 'planned folder: used-folder ...': a folder that the next units will
    create, with what it will use; it may be absent (its row in the
    README's table says what it will hold), and no existing folder may use
    it; once it declares a library, 'planned' must go;
  - 'flat folder: reason': a folder of one-unit-per-table files that may
    hold more than LIMITE_SOURCES direct sources; any other library folder
    over that many fails.
Each library folder's README.md names its units by file name (from the
folder, its tests/, or the root): every such name, and every file pattern
with a '*', must stand for files of the tree.

  scripts/couches.py [--racine DIR] [--graphe]
Prints each include, dependency or README row that breaks a rule as
'file:line: ...' and exits 1 when there is one. Exits 2, with one line on
standard error, when the edges themselves are wrong: a line that is not
'folder: folders', a folder with two entries, a name that has no entry, an
entry that is no library folder of the tree, a library folder of the tree
without an entry, or a cycle. With --graphe it also prints, per folder in
the file's order, the files and lines of its library code (tests apart) and
its share of all library code, then the includes between folders (library
code only), as 'folder -> folder: count'.
"""
import argparse
import os
import pathlib
import re
import sys

ARETES = "scripts/couches.txt"
# Test code above everything: it may include any folder.
DOSSIERS_ESSAI = ("essais", "bench", "fuzz", "integration")
EXTENSIONS = (".h", ".cpp", ".itf")
INCLUSION = re.compile(r'^\s*(?:#\s*include|include|uses)\s+"([^"]+)"')
DECLARATION = re.compile(r"\b(tessaron_dossier|tessaron_library)\s*\(")
JETON = re.compile(r'"[^"]*"|[()]|[^\s()"]+')
MOTS_CLES = ("SOURCES", "DEPENDS", "LIBS", "PRIVATE_LIBS")
# Direct sources (.h, .cpp, .itf) a library folder holds before it must split.
LIMITE_SOURCES = 170
# A unit's file named in a README: `Name.h`, `tests/NameTest.cpp`, `*Prev*.h`.
NOM_DANS_README = re.compile(r"`([^`\s<>]+\.(?:h|cpp|itf|inl))`")


class Invalide(Exception):
    """The edges cannot be checked against: a one-line reason."""


# The edges.

class Aretes(dict):
    """{folder: (line, [used folders])} in the file's order, with its planned
    folders and its flat folders ({folder: (line, reason)})."""

    def __init__(self):
        super().__init__()
        self.prevus = set()
        self.plats = {}


def lire_aretes(racine):
    """The edges of the file (Aretes)."""
    chemin = racine / ARETES
    try:
        texte = chemin.read_text(encoding="utf-8")
    except OSError as e:
        raise Invalide(f"{ARETES}: cannot be read ({e.strerror})") from None
    aretes = Aretes()
    plats = []
    for numero, ligne in enumerate(texte.splitlines(), 1):
        ligne = ligne.split("#", 1)[0].strip()
        if not ligne:
            continue
        genre, _, reste = ligne.partition(" ")
        if genre == "flat":
            dossier, deux_points, raison = reste.partition(":")
            dossier = dossier.strip().rstrip("/")
            if not deux_points or len(dossier.split()) != 1 or not raison.strip():
                raise Invalide(f"{ARETES}:{numero}: expected 'flat folder: reason', not '{ligne}'")
            if dossier in aretes.plats:
                raise Invalide(f"{ARETES}:{numero}: {dossier} is marked flat twice")
            aretes.plats[dossier] = (numero, raison.strip())
            continue
        prevu = genre == "planned"
        if prevu:
            ligne = reste.strip()
        dossier, deux_points, utilises = ligne.partition(":")
        dossier = dossier.strip().rstrip("/")
        if not deux_points or len(dossier.split()) != 1:
            raise Invalide(f"{ARETES}:{numero}: expected 'folder: used folders', not '{ligne}'")
        if dossier in aretes:
            raise Invalide(f"{ARETES}:{numero}: second entry of {dossier} (first at line {aretes[dossier][0]})")
        liste = [u.rstrip("/") for u in utilises.split()]
        for u in liste:
            if liste.count(u) > 1:
                raise Invalide(f"{ARETES}:{numero}: {dossier} lists {u} twice")
        aretes[dossier] = (numero, liste)
        if prevu:
            aretes.prevus.add(dossier)
    for dossier, (numero, _) in aretes.plats.items():
        if dossier not in aretes:
            raise Invalide(f"{ARETES}:{numero}: {dossier} is marked flat but has no entry")
    return aretes


def valider(aretes, bibliotheques, racine):
    """Refuses unknown names, entries that are no library, missing libraries and cycles."""
    prevus = getattr(aretes, "prevus", set())
    for dossier, (numero, liste) in aretes.items():
        if dossier in prevus:
            if dossier in bibliotheques:
                raise Invalide(f"{ARETES}:{numero}: {dossier} declares a library: it is no longer planned")
            continue
        for u in liste:
            if u in prevus:
                raise Invalide(f"{ARETES}:{numero}: {dossier} uses {u}, which is only planned")
        if not (racine / dossier).is_dir():
            raise Invalide(f"{ARETES}:{numero}: {dossier} is no folder of the tree")
        if dossier not in bibliotheques:
            raise Invalide(f"{ARETES}:{numero}: {dossier} declares no library "
                           f"(no tessaron_dossier or tessaron_library in {dossier}/CMakeLists.txt)")
        for u in liste:
            if u not in aretes:
                raise Invalide(f"{ARETES}:{numero}: {dossier} uses {u}, which has no entry")
    for dossier, cibles in bibliotheques.items():
        if dossier not in aretes:
            cible, cmake, numero, _ = cibles[0]
            raise Invalide(f"{cmake}:{numero}: {dossier} declares library {cible} "
                           f"but has no entry in {ARETES}")
    cycle = trouver_cycle(aretes)
    if cycle:
        raise Invalide(f"{ARETES}:{aretes[cycle[0]][0]}: cycle: {' -> '.join(cycle)}")


def trouver_cycle(aretes):
    """A cycle of the edges as [a, b, ..., a], or None."""
    etat = {}  # 1: on the current path, 2: done
    chemin = []

    def visiter(dossier):
        etat[dossier] = 1
        chemin.append(dossier)
        for u in aretes[dossier][1]:
            if etat.get(u) == 1:
                return chemin[chemin.index(u):] + [u]
            if u not in etat:
                cycle = visiter(u)
                if cycle:
                    return cycle
        chemin.pop()
        etat[dossier] = 2
        return None

    for dossier in aretes:
        if dossier not in etat:
            cycle = visiter(dossier)
            if cycle:
                return cycle
    return None


def fermetures(aretes):
    """{folder: the folders it may use, directly or not}; the edges have no cycle."""
    resultat = {}

    def fermeture(dossier):
        if dossier not in resultat:
            tout = set()
            for u in aretes[dossier][1]:
                tout.add(u)
                tout |= fermeture(u)
            resultat[dossier] = tout
        return resultat[dossier]

    for dossier in aretes:
        fermeture(dossier)
    return resultat


# The tree.

def parcourir(racine):
    """(path from the root, path) of every file, build and hidden folders left out."""
    for dossier, sous, noms in os.walk(racine):
        relatif = pathlib.Path(dossier).relative_to(racine)
        if relatif == pathlib.Path("."):
            sous[:] = [s for s in sous if not s.startswith(("build", "."))]
        sous.sort()
        for nom in sorted(noms):
            yield (relatif / nom).as_posix(), pathlib.Path(dossier) / nom


def fichiers(racine):
    for relatif, chemin in parcourir(racine):
        if chemin.suffix in EXTENSIONS:
            yield relatif, chemin


def declarations(texte):
    """(function, target, line, [(dependency, line)]) of each library declared in a CMakeLists.txt."""
    # Comments out, line breaks kept.
    texte = "\n".join(re.sub(r'#(?=(?:[^"]*"[^"]*")*[^"]*$).*', "", ligne) for ligne in texte.split("\n"))
    for m in DECLARATION.finditer(texte):
        profondeur = 1
        jetons = []
        for j in JETON.finditer(texte, m.end()):
            if j.group() == "(":
                profondeur += 1
            elif j.group() == ")":
                profondeur -= 1
                if profondeur == 0:
                    break
            jetons.append((j.group(), texte.count("\n", 0, j.start()) + 1))
        if not jetons:
            continue
        dependances = []
        mot = None
        for jeton, numero in jetons[1:]:
            if jeton in MOTS_CLES:
                mot = jeton
            elif mot == "DEPENDS":
                dependances.append((jeton, numero))
        yield m.group(1), jetons[0][0], texte.count("\n", 0, m.start()) + 1, dependances


def bibliotheques(racine):
    """{folder: [(target, CMakeLists.txt, line, [(dependency, line)])]} of the tree's libraries."""
    resultat = {}
    for relatif, chemin in parcourir(racine):
        if not relatif.endswith("/CMakeLists.txt"):
            continue  # the root's defines the functions
        dossier = relatif[:-len("/CMakeLists.txt")]
        if dossier.split("/")[0] in DOSSIERS_ESSAI:
            continue
        for _, cible, numero, dependances in declarations(chemin.read_text(encoding="utf-8")):
            resultat.setdefault(dossier, []).append((cible, relatif, numero, dependances))
    return resultat


def situer(chemin, dossiers):
    """(folder or None, is test code) of a path from the root."""
    premier = chemin.split("/")[0]
    if premier in DOSSIERS_ESSAI:
        return premier, True
    meilleur = None
    for dossier in dossiers:
        if chemin.startswith(dossier + "/") and (meilleur is None or len(dossier) > len(meilleur)):
            meilleur = dossier
    if meilleur is None:
        return None, False
    reste = chemin[len(meilleur) + 1:]
    return meilleur, reste.startswith("tests/") or "/tests/" in reste


def existe(racine, inclus):
    if (racine / inclus).exists():
        return True
    # A header generated from a service declaration.
    return inclus.endswith(".h") and (racine / (inclus[:-2] + ".itf")).exists()


def inclusions(racine, chemin):
    """(line, included path) of each include of a project file."""
    for numero, ligne in enumerate(chemin.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        m = INCLUSION.match(ligne)
        if m and existe(racine, m.group(1)):
            yield numero, m.group(1)


# The checks.

def faute_inclusion(source, inclus, dossiers, fermeture):
    """Why SOURCE may not include INCLUS, or None."""
    de, essai = situer(source, dossiers)
    vers, essai_inclus = situer(inclus, dossiers)
    if de is None or vers is None or de in DOSSIERS_ESSAI:
        return None
    if essai_inclus and not essai:
        return "library code includes test code"
    if vers in DOSSIERS_ESSAI:
        return None if vers == "essais" else f"the tests of {de} include {vers}/, which is above them"
    if vers != de and vers not in fermeture[de]:
        return f"{de} may not use {vers} ({ARETES})"
    return None


def verifier_inclusions(racine, dossiers, fermeture):
    fautes = []
    for relatif, chemin in fichiers(racine):
        if situer(relatif, dossiers)[0] is None:
            continue
        for numero, inclus in inclusions(racine, chemin):
            raison = faute_inclusion(relatif, inclus, dossiers, fermeture)
            if raison:
                fautes.append(f"{relatif}:{numero}: includes {inclus}: {raison}")
    return fautes


def verifier_cmake(aretes, libs):
    cible_dossier = {cible: dossier for dossier, cibles in libs.items() for cible, *_ in cibles}
    fautes = []
    for dossier, cibles in libs.items():
        permis = {dossier, *aretes[dossier][1]}
        for cible, cmake, _, dependances in cibles:
            for dependance, numero in dependances:
                vers = cible_dossier.get(dependance)
                if vers is None:
                    fautes.append(f"{cmake}:{numero}: {cible} DEPENDS {dependance}: no library target of the tree")
                elif vers not in permis:
                    fautes.append(f"{cmake}:{numero}: {cible} DEPENDS {dependance}: "
                                  f"{dossier} does not list {vers} ({ARETES})")
    return fautes


def lignes_readme(racine):
    """(line of the '## Layout' heading, [(line, folder)] of its table), or None without it."""
    try:
        lignes = (racine / "README.md").read_text(encoding="utf-8").splitlines()
    except OSError:
        return None
    titre = None
    rangees = []
    for numero, ligne in enumerate(lignes, 1):
        if titre is None:
            if ligne.strip() == "## Layout":
                titre = numero
            continue
        if ligne.startswith("## "):
            break
        if ligne.startswith("| `"):
            for dossier in re.findall(r"`([^`]+)/`", ligne.split("|")[1]):
                rangees.append((numero, dossier))
    return None if titre is None else (titre, rangees)


def verifier_readme(racine, aretes, libs):
    lu = lignes_readme(racine)
    if lu is None:
        return ["README.md:1: no '## Layout' section to hold the library folders"]
    titre, rangees = lu
    fautes = []
    presents = {dossier for _, dossier in rangees}
    for numero, dossier in rangees:
        if dossier in aretes or dossier in DOSSIERS_ESSAI:
            continue
        if (racine / dossier).is_dir() and dossier not in libs:
            continue  # a folder of other files (tools/)
        fautes.append(f"README.md:{numero}: {dossier}/ is in the layout table but has no entry in {ARETES}")
    for dossier in aretes:
        if dossier not in presents:
            fautes.append(f"README.md:{titre}: {dossier}/ of {ARETES} has no row in the layout table")
    return fautes


def sources_directes(racine, dossier):
    chemin = racine / dossier
    if not chemin.is_dir():
        return 0
    return sum(1 for f in chemin.iterdir() if f.is_file() and f.suffix in EXTENSIONS)


def verifier_tailles(racine, aretes):
    """A library folder over LIMITE_SOURCES direct sources fails unless it is marked flat."""
    fautes = []
    plats = getattr(aretes, "plats", {})
    for dossier, (numero, _) in aretes.items():
        n = sources_directes(racine, dossier)
        if n > LIMITE_SOURCES and dossier not in plats:
            fautes.append(f"{ARETES}:{numero}: {dossier} holds {n} direct sources, over {LIMITE_SOURCES}: "
                          f"split it by subject, or mark it 'flat {dossier}: reason' if it is a folder of "
                          f"one-unit-per-table files")
    return fautes


def nom_existe(racine, dossier, nom):
    """Whether a unit's name in DOSSIER's README stands for files of the tree."""
    bases = [racine / dossier, racine / dossier / "tests", racine]
    if "*" in nom:
        return any(any(b.glob(nom)) for b in bases if b.is_dir())
    for b in bases:
        if (b / nom).is_file():
            return True
        # A header generated from a service declaration.
        if nom.endswith(".h") and (b / (nom[:-2] + ".itf")).is_file():
            return True
    return False


def verifier_noms_readme(racine, aretes):
    """Each library folder's README names only units that exist."""
    fautes = []
    prevus = getattr(aretes, "prevus", set())
    for dossier in aretes:
        readme = racine / dossier / "README.md"
        if dossier in prevus or not readme.is_file():
            continue
        for numero, ligne in enumerate(readme.read_text(encoding="utf-8").splitlines(), 1):
            for nom in NOM_DANS_README.findall(ligne):
                if not nom_existe(racine, dossier, nom):
                    fautes.append(f"{dossier}/README.md:{numero}: names {nom}, which is no file of "
                                  f"{dossier}/ (nor of its tests/) nor a path from the root")
    return fautes


# The subject map.

SUJETS = "school/sujets.txt"
TABLES_BASE = "school/base/TablesBaseSco.h"
TABLE_DE_LA_BASE = re.compile(r"^\s*X\((\w+)", re.M)
# The layers split by subject: (folder, what stands there, how its unit of a table is found).
DEFINITION_TABLE = re.compile(r"^(?:class|struct)\s+(?:\w+\s+)?TXi(\w+)\s*(?:final\s*)?[:{]|^TS_TABLE_SCO\w*\((\w+)", re.M)
# A stored form's declaration: DeclarerTable(u"NAME", &TXiT::...), r.ClasseTable = &TXiT::...,
# TS_DECLARATION_...(T, ...), RelationPR<TNet..., TXiT>(u"NAME"...).
DECLARATION_FORME = re.compile(
    r'\(\s*u"[A-Z0-9_]+",\s*&?TXi(\w+)::ClasseStatique\(\)|ClasseTable\s*=\s*&TXi(\w+)::ClasseStatique'
    r'|^TS_DECLARATION_\w*\((\w+),|,\s*TXi(\w+)>\(u"', re.M)


def lire_sujets(racine):
    """(subjects in order, {table: (line, subject, service folder or None)}, failures)."""
    fautes = []
    try:
        texte = (racine / SUJETS).read_text(encoding="utf-8")
    except OSError as e:
        raise Invalide(f"{SUJETS}: cannot be read ({e.strerror})") from None
    sujets = None
    lignes = {}
    for numero, ligne in enumerate(texte.splitlines(), 1):
        ligne = ligne.split("#", 1)[0].strip()
        if not ligne:
            continue
        if ligne.startswith("sujets:"):
            sujets = ligne.split(":", 1)[1].split()
            continue
        mots = ligne.split()
        if len(mots) not in (2, 3):
            raise Invalide(f"{SUJETS}:{numero}: expected 'Table subject [service folder]', not '{ligne}'")
        table = mots[0]
        if table in lignes:
            fautes.append(f"{SUJETS}:{numero}: second row of {table} (first at line {lignes[table][0]})")
            continue
        lignes[table] = (numero, mots[1], mots[2].rstrip("/") if len(mots) == 3 else None)
    if sujets is None:
        raise Invalide(f"{SUJETS}: no 'sujets:' line naming the subjects")
    for table, (numero, sujet, _) in lignes.items():
        if sujet not in sujets:
            fautes.append(f"{SUJETS}:{numero}: {table}: {sujet} is none of the subjects ({' '.join(sujets)})")
    return sujets, lignes, fautes


def unites_de_table(racine, couche, extraire):
    """{table: [path of each unit of the layer's folder (tests apart) that stands for it]}."""
    resultat = {}
    dossier = racine / couche
    if not dossier.is_dir():
        return resultat
    for chemin in sorted(dossier.rglob("*")):
        relatif = chemin.relative_to(racine).as_posix()
        if not chemin.is_file() or "/tests/" in relatif:
            continue
        for table in extraire(chemin):
            resultat.setdefault(table, []).append(relatif)
    return resultat


def par_nom(prefixe, suffixe):
    def extraire(chemin):
        nom = chemin.name
        if nom.startswith(prefixe) and nom.endswith(suffixe):
            return [nom[len(prefixe):len(nom) - len(suffixe)]]
        return []
    return extraire


def par_motif(motif, suffixes):
    def extraire(chemin):
        if chemin.suffix not in suffixes:
            return []
        texte = chemin.read_text(encoding="utf-8", errors="replace")
        return sorted({next(g for g in m.groups() if g) for m in motif.finditer(texte)})
    return extraire


COUCHES_SUJETS = [
    ("school/model", "the table", par_motif(DEFINITION_TABLE, (".h",))),
    ("school/queries", "the queries", par_nom("Requetes", ".h")),
    ("school/interfaces", "the service declaration", par_nom("ServiceSco_", ".itf")),
    ("school/forms", "the stored form", par_motif(DECLARATION_FORME, (".cpp",))),
]


def verifier_sujets(racine):
    """Each table of the base has one row of the subject map, and its units stand in its subject's folders."""
    if not (racine / SUJETS).is_file():
        return []
    sujets, lignes, fautes = lire_sujets(racine)
    try:
        tables = TABLE_DE_LA_BASE.findall((racine / TABLES_BASE).read_text(encoding="utf-8"))
    except OSError as e:
        raise Invalide(f"{TABLES_BASE}: cannot be read ({e.strerror})") from None
    for table in tables:
        if table not in lignes:
            fautes.append(f"{SUJETS}: {table} of {TABLES_BASE} has no row")
    for table, (numero, _, _) in lignes.items():
        if table not in tables:
            fautes.append(f"{SUJETS}:{numero}: {table} is no table of {TABLES_BASE}")
    for couche, quoi, extraire in COUCHES_SUJETS:
        for table, chemins in unites_de_table(racine, couche, extraire).items():
            if table not in lignes:
                continue
            sujet = lignes[table][1]
            attendu = f"{couche}/{sujet}"
            for chemin in chemins:
                if pathlib.PurePosixPath(chemin).parent.as_posix() != attendu:
                    fautes.append(f"{chemin}: {quoi} of {table} (subject {sujet}) stands in "
                                  f"{pathlib.PurePosixPath(chemin).parent.as_posix()}/, expected {attendu}/")
    # The service and verifier of a table whose row names their folder.
    services = {}
    for prefixe, suffixe in (("ImplServiceSco_", ".h"), ("ImplServiceSco_", ".cpp"), ("VerificateurSco_", ".cpp")):
        for table, chemins in unites_de_table(racine, "school", par_nom(prefixe, suffixe)).items():
            services.setdefault(table, []).extend(chemins)
    for table, chemins in services.items():
        if table not in lignes or lignes[table][2] is None:
            continue
        dossier = lignes[table][2]
        for chemin in chemins:
            if pathlib.PurePosixPath(chemin).parent.as_posix() != dossier:
                fautes.append(f"{chemin}: the service unit of {table} stands in "
                              f"{pathlib.PurePosixPath(chemin).parent.as_posix()}/, expected {dossier}/ ({SUJETS})")
    return fautes


def verifier(racine):
    """(folders in the file's order, failures); raises Invalide when the edges are wrong."""
    aretes = lire_aretes(racine)
    libs = bibliotheques(racine)
    valider(aretes, libs, racine)
    dossiers = list(aretes)
    fautes = verifier_inclusions(racine, dossiers, fermetures(aretes))
    fautes += verifier_cmake(aretes, libs)
    fautes += verifier_readme(racine, aretes, libs)
    fautes += verifier_tailles(racine, aretes)
    fautes += verifier_noms_readme(racine, aretes)
    fautes += verifier_sujets(racine)
    return dossiers, fautes


def graphe(racine, dossiers):
    """Sizes of the folders' library code and the includes between folders."""
    tailles = {}
    aretes = {}
    for relatif, chemin in fichiers(racine):
        dossier, essai = situer(relatif, dossiers)
        if dossier is None or essai:
            continue
        n, l = tailles.get(dossier, (0, 0))
        tailles[dossier] = (n + 1, l + len(chemin.read_text(encoding="utf-8", errors="replace").splitlines()))
        for _, inclus in inclusions(racine, chemin):
            vers, essai_inclus = situer(inclus, dossiers)
            if vers is not None and vers != dossier and not essai_inclus:
                aretes[(dossier, vers)] = aretes.get((dossier, vers), 0) + 1
    total = sum(l for _, l in tailles.values()) or 1
    print("library code by folder (files, lines, share):")
    for dossier in dossiers:
        n, l = tailles.get(dossier, (0, 0))
        print(f"  {dossier + '/':28} {n:5d} {l:7d} {100 * l / total:5.1f} %")
    print("includes between folders:")
    rang = {dossier: i for i, dossier in enumerate(dossiers)}
    for (de, vers), nombre in sorted(aretes.items(), key=lambda a: (rang[a[0][0]], rang[a[0][1]])):
        print(f"  {de}/ -> {vers}/: {nombre}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--racine", default=pathlib.Path(__file__).resolve().parent.parent, type=pathlib.Path)
    parser.add_argument("--graphe", action="store_true",
                        help="also print the folders' sizes and the includes between them")
    args = parser.parse_args()
    try:
        dossiers, fautes = verifier(args.racine)
    except Invalide as e:
        print(f"couches: {e}", file=sys.stderr)
        return 2
    if args.graphe:
        graphe(args.racine, dossiers)
    for f in fautes:
        print(f)
    if fautes:
        print(f"layering: {len(fautes)} failure(s) against {ARETES}")
        return 1
    prevus = len(lire_aretes(args.racine).prevus)
    print(f"layering: {len(dossiers) - prevus} libraries ({prevus} more planned), "
          f"includes and dependencies within {ARETES}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
